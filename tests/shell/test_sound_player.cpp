// The game's sound on SDL's dummy driver, which mixes as a real device would and plays
// to no one: cues reach the mixer, the level follows, and every way the sound can fail
// leaves it silent with one console line and the caller never waiting. A driver that
// hangs while opening keeps SDL from being shut under it and does not hold a stop.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "shell/gamepads.hpp"
#include "shell/sdl/sdl_session.hpp"
#include "shell/sound/audio_gate.hpp"
#include "shell/sound/sound_player.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/temp_dir.hpp"
#include "support/wav_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using namespace std::chrono_literals;
using sound::SoundCue;

// A stop's bound in tests: the sound thread ends within a few milliseconds, but a loaded
// machine may not run it for a while.
constexpr std::chrono::milliseconds STOP_BOUND = 10s;

// Waits up to ten seconds for `done`.
template <typename Done>
bool eventually(Done done) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// A sound folder with every cue (a loud tone) and a quiet tune.
void write_sounds(const std::filesystem::path& folder) {
  for (const std::string_view file : sound::SOUND_CUE_FILES) {
    testing::write_wav(folder / std::string(file), testing::tone(4410, 20000));
  }
  testing::write_wav(folder / std::string(sound::TRAIL_TUNE_FILE), testing::tone(44100, 3000));
}

std::vector<std::string> sound_lines(const testing::ConsoleCapture& console) {
  std::vector<std::string> lines;
  for (const std::string& line : console.lines()) {
    if (line.rfind("Sound:", 0) == 0) lines.push_back(line);
  }
  return lines;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.set("dummy");
    write_sounds(folder_.path());
  }

  SoundOptions options() const {
    SoundOptions o;
    o.folder = folder_.path();
    o.play_on_dummy_driver = true;
    return o;
  }

  testing::EnvGuard driver_{"SDL_AUDIODRIVER"};
  testing::TempDir folder_;
  testing::ConsoleCapture console_;
};

TEST_F(SoundPlayerTest, CuesReachTheMixerAndTheLevelFollows) {
  SoundPlayer player(options());
  ASSERT_TRUE(eventually([&] { return player.playing(); }));
  player.set_level(false, config::MAX_SOUND_VOLUME);
  player.play(SoundCue::LANDMARK_REACHED);
  const auto& started = player.counts().cues_started;
  ASSERT_TRUE(eventually([&] { return started[static_cast<std::size_t>(SoundCue::LANDMARK_REACHED)] == 1; }));
  EXPECT_TRUE(eventually([&] { return player.counts().last_peak > 15000; })) << "the cue is heard";
  for (std::size_t i = 0; i < started.size(); ++i) {
    if (i != static_cast<std::size_t>(SoundCue::LANDMARK_REACHED)) {
      EXPECT_EQ(started[i], 0u);
    }
  }
  // Muted, nothing is heard, not even the tune.
  player.set_level(true, config::MAX_SOUND_VOLUME);
  EXPECT_TRUE(eventually([&] { return player.counts().last_peak == 0; }));
  player.play(SoundCue::VICTORY);
  ASSERT_TRUE(eventually([&] { return started[static_cast<std::size_t>(SoundCue::VICTORY)] == 1; }));
  const auto mixed = player.counts().samples.load();
  EXPECT_TRUE(eventually([&] { return player.counts().samples > mixed + 4410; }));
  EXPECT_EQ(player.counts().last_peak, 0);
  EXPECT_TRUE(sound_lines(console_).empty()) << "all is well: nothing to say";
  EXPECT_TRUE(player.stop(STOP_BOUND));
  EXPECT_TRUE(player.ended());
  EXPECT_EQ(sdl_audio_callers(), 0);
}

// Each failure: silent, one line, and the player's calls still return at once.
TEST_F(SoundPlayerTest, EveryFailureLeavesItSilentWithOneLine) {
  struct Case {
    const char* what;
    std::function<void(SoundOptions&, const std::filesystem::path&, testing::EnvGuard&)> arrange;
    std::string line_start;
    bool plays;
  };
  const Case cases[] = {
      {"no sound files",
       [](SoundOptions&, const std::filesystem::path& folder, testing::EnvGuard&) {
         std::filesystem::remove_all(folder);
       },
       "Sound: off (no usable sound files in ", false},
      {"every file broken",
       [](SoundOptions&, const std::filesystem::path& folder, testing::EnvGuard&) {
         for (const auto& entry : std::filesystem::directory_iterator(folder)) {
           testing::write_bytes(entry.path(), "RIFF....WAVE");
         }
       },
       "Sound: off (no usable sound files in ", false},
      {"the dummy driver, not asked for",
       [](SoundOptions& o, const std::filesystem::path&, testing::EnvGuard&) { o.play_on_dummy_driver = false; },
       "Sound: off (the audio driver is dummy)", false},
      {"no such audio driver",
       [](SoundOptions&, const std::filesystem::path&, testing::EnvGuard& driver) { driver.set("nosuchdriver"); },
       "Sound: off (no audio driver: ", false},
      {"a device that cannot open",
       [](SoundOptions& o, const std::filesystem::path&, testing::EnvGuard&) { o.device_name = "no such device"; },
       "Sound: off (cannot open the audio device: ", false},
      {"one broken cue among good ones",
       [](SoundOptions&, const std::filesystem::path& folder, testing::EnvGuard&) {
         testing::write_bytes(folder / "defeat.wav", "not a sound");
       },
       "Sound: on without defeat.wav (not a WAVE file)", true},
      {"a broken tune",
       [](SoundOptions&, const std::filesystem::path& folder, testing::EnvGuard&) {
         testing::write_wav(folder / std::string(sound::TRAIL_TUNE_FILE), testing::tone(10, 1),
                            testing::WavFormat{.rate = 8000});
       },
       "Sound: on without trail_tune.wav (not 16-bit mono PCM at 44100 Hz)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_sounds(folder_.path());
    SoundOptions o = options();
    c.arrange(o, folder_.path(), driver_);
    console_.clear();
    SoundPlayer player(o);
    // The main thread's calls never wait, whatever the sound thread is doing.
    player.set_level(false, 5);
    player.play(SoundCue::TRAVEL_DAY);
    if (c.plays) {
      ASSERT_TRUE(eventually([&] { return player.playing(); }));
    } else {
      ASSERT_TRUE(eventually([&] { return player.ended(); }));
      EXPECT_FALSE(player.playing());
    }
    ASSERT_TRUE(eventually([&] { return !sound_lines(console_).empty(); }));
    EXPECT_TRUE(player.stop(STOP_BOUND));
    const auto lines = sound_lines(console_);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.line_start, 0), 0u) << lines[0];
    driver_.set("dummy");
    if (!std::filesystem::exists(folder_.path())) std::filesystem::create_directory(folder_.path());
  }
  EXPECT_EQ(sdl_audio_callers(), 0);
}

// A driver that never answers while the device opens: nothing the main thread does
// waits for it, a stop gives up after its grace, and SDL is not shut under it.
TEST_F(SoundPlayerTest, AHangingDriverHoldsNeitherTheCallerNorTheStop) {
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
  SoundOptions o = options();
  o.before_open = [&] {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
  };
  {
    SoundPlayer player(o);
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return entered; }));
    }
    player.play(SoundCue::EVENT_DUE);
    player.set_level(true, 3);
    player.set_tune_percent(40);
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.stop(20ms)) << "left behind";
    EXPECT_EQ(sdl_audio_callers(), 1);
    EXPECT_FALSE(close_sdl_audio()) << "SDL must stay up while the driver is inside";
  }
  // Let the driver answer: the thread left behind sees the stop and closes what it
  // opened.
  {
    const std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  EXPECT_TRUE(eventually([] { return sdl_audio_callers() == 0; }));
  ASSERT_TRUE(close_sdl_audio());
  reopen_sdl_audio();
}

// The main thread's own subsystem switches are made alone in the audio gate or not at
// all: never beside a sound thread's call, never while SDL is being shut.
TEST(AudioGate, TheMainThreadsSwitchIsMadeAloneOrNotAtAll) {
  ASSERT_TRUE(enter_sdl_alone());
  EXPECT_FALSE(enter_sdl_alone());
  EXPECT_FALSE(close_sdl_audio()) << "SDL is not shut under a switch";
  // A sound thread's call waits for the switch to end.
  std::atomic<bool> entered{false};
  std::thread sound([&] {
    if (enter_sdl_audio()) {
      entered = true;
      leave_sdl_audio();
    }
  });
  EXPECT_FALSE(entered);
  leave_sdl_alone();
  sound.join();
  EXPECT_TRUE(entered);

  ASSERT_TRUE(enter_sdl_audio());
  EXPECT_FALSE(enter_sdl_alone()) << "a sound thread is inside";
  leave_sdl_audio();
  ASSERT_TRUE(close_sdl_audio());
  EXPECT_FALSE(enter_sdl_alone()) << "SDL is being shut";
  reopen_sdl_audio();
  ASSERT_TRUE(enter_sdl_alone());
  leave_sdl_alone();
}

// Quitting the way the game does (sound, then pads, then SDL) while the sound thread is
// held inside the driver's open until the quit has returned: the quit goes through, SDL
// and the pads' subsystem are left to the process's end, and the thread left behind
// later opens, plays and closes its device on a state that is still there (the
// AddressSanitizer build checks the reads of its callback).
TEST_F(SoundPlayerTest, AQuitWithTheSoundThreadHeldInTheDriverLeavesItSafe) {
  testing::EnvGuard video{"SDL_VIDEODRIVER"};
  video.set("dummy");
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
  // Shared with the thread left behind, which outlives this test's frame otherwise.
  auto hold = std::make_shared<std::function<void()>>([&] {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
  });
  SoundOptions o = options();
  o.before_open = [hold] { (*hold)(); };
  {
    auto session = std::make_unique<SdlSession>();
    auto pads = std::make_unique<Gamepads>();
    auto player = std::make_unique<SoundPlayer>(o);
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return entered; }));
    }
    player->play(SoundCue::VICTORY);
    EXPECT_FALSE(player->stop(20ms)) << "left behind";
    player.reset();
    pads.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "not switched off beside the sound thread";
    session.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL stays up while the driver is inside";
  }
  {
    const std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  // The thread left behind opens the device, finds the stop and closes what it opened.
  EXPECT_TRUE(eventually([] { return sdl_audio_callers() == 0 && SDL_WasInit(SDL_INIT_AUDIO) == 0; }));
  // What the quit left running goes now, as the process's end would take it.
  ASSERT_TRUE(eventually([] { return close_sdl_audio(); }));
  SDL_Quit();
  reopen_sdl_audio();
}

}  // namespace
}  // namespace wayfarrow::ui
