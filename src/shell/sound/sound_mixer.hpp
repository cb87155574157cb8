#pragma once
// The mixer that runs in SDL's audio callback: it adds the cues that are playing to the
// trail tune, applies the volume and mute, and saturates the sum into 16-bit samples.
// It takes new cues from a lock-free ring the main thread fills, the tune from the ring
// the sound thread fills, and the level from atomics the main thread sets, so the
// callback never waits on a lock, a file or an allocation.
//
// The level moves smoothly: the volume and mute over about 20 ms, the tune's share (full
// on the trail, quieter under an event, none at the journey's end) over half a second,
// so no change clicks. An empty tune ring (a slow disk, no tune) plays the cues alone.
//
// Pure C++, no SDL. mix() runs on the audio thread only; the controls and the cue ring's
// producer side belong to the main thread.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/config/player_settings.hpp"
#include "core/sound/sound_cue.hpp"
#include "shell/sound/cue_bank.hpp"
#include "shell/sound/spsc_ring.hpp"
#include "shell/sound/tune_stream.hpp"

namespace wayfarrow::ui {

// Cues on their way to the callback, by their index in SoundCue.
using CueRing = SpscRing<std::uint8_t, 64>;

// What the main thread sets and the callback follows.
struct MixerControls {
  std::atomic<bool> muted{false};
  std::atomic<int> volume{config::DEFAULT_SOUND_VOLUME};
  // The tune's share of its full level, in percent.
  std::atomic<int> tune_percent{100};
};

// What the mixer has done, for tests and the benchmark (read from any thread).
struct MixerCounts {
  std::atomic<std::uint64_t> samples{0};
  std::array<std::atomic<std::uint32_t>, sound::SOUND_CUE_COUNT> cues_started{};
  // The largest magnitude among the samples of the last callback.
  std::atomic<int> last_peak{0};
};

class SoundMixer {
 public:
  static constexpr std::size_t VOICES = 8;
  // The tune at full share sits this far below the cues.
  static constexpr float TUNE_LEVEL = 0.35F;

  // Everything given outlives the mixer; `bank` no longer changes.
  SoundMixer(const CueBank& bank, TuneRing& tune, CueRing& cues, const MixerControls& controls, MixerCounts& counts);

  // Fills `out` with the next `count` samples.
  void mix(std::int16_t* out, std::size_t count);

 private:
  struct Voice {
    const std::vector<std::int16_t>* samples = nullptr;  // none: the voice is free
    std::size_t position = 0;
  };

  void start_cues();

  const CueBank& bank_;
  TuneRing& tune_;
  CueRing& cues_;
  const MixerControls& controls_;
  MixerCounts& counts_;
  std::array<Voice, VOICES> voices_{};
  float gain_ = 0.0F;       // the volume now, 0 to 1
  float tune_share_ = 0.0F;  // the tune's share now, 0 to 1
  std::array<std::int16_t, 1024> tune_block_{};
};

// The gain of a volume step: the square of its share of the full volume, which the ear
// hears as even steps.
constexpr float volume_gain(int volume) {
  const float share = static_cast<float>(volume) / static_cast<float>(config::MAX_SOUND_VOLUME);
  return share * share;
}

}  // namespace wayfarrow::ui
