#pragma once
// The game's sound, as the shell sees it: play a cue, set the level, set the tune's
// share. Everything slow happens on a sound thread of its own, started by the
// constructor, which returns at once: it reads the cue files, opens the trail tune,
// starts SDL's audio and opens the device, then keeps the tune's ring topped up. So no
// frame, the first included, waits for a disk or a sound server.
//
// The main thread's calls only store into atomics or put a byte into a lock-free ring
// (a few atomic operations, no lock, no SDL call); a cue asked for before the device
// plays, or without its file, is simply not heard.
//
// Never a failure: no sound files, SDL's dummy driver, no audio driver or a device that
// cannot open leave the game silent with one console line saying why
// ("Sound: off (...)"); a missing or unusable file among others is named in one line
// and the rest still play.
//
// Stopping (at quit, or destruction) asks the thread to close the device and waits for
// it at most STOP_GRACE. A thread still stuck in a driver that never answered is left
// behind: its state is kept for the rest of the process (a device it opens later, or
// leaves to SDL_Quit, mixes from it until SDL closes it), and the audio gate keeps SDL
// from being shut under it, so the game still quits promptly.
//
// Main thread only, apart from the thread it runs.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/sound/sound_cue.hpp"
#include "shell/sound/sound_mixer.hpp"

namespace wayfarrow::ui {

struct SoundOptions {
  // The folder that holds the sound files.
  std::filesystem::path folder;
  // Open SDL's dummy driver too, which mixes for no one (the benchmark, the tests).
  bool play_on_dummy_driver = false;
  // Open this device rather than the default one (tests).
  std::optional<std::string> device_name;
  // Runs on the sound thread just before the device is opened (tests: a driver that
  // hangs).
  std::function<void()> before_open;
};

class SoundPlayer {
 public:
  static constexpr std::chrono::milliseconds STOP_GRACE{250};

  explicit SoundPlayer(SoundOptions options);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void play(sound::SoundCue cue);
  void set_level(bool muted, int volume);
  // The tune's share of its full level, 0 to 100.
  void set_tune_percent(int percent);

  // True while the device plays.
  bool playing() const;
  // True once the thread has ended (silent, or stopped).
  bool ended() const;

  // Stops the sound; false when the thread was left behind after STOP_GRACE.
  bool stop(std::chrono::milliseconds grace = STOP_GRACE);

  const MixerCounts& counts() const;

 private:
  struct Shared;
  static void run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace wayfarrow::ui
