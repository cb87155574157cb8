/*
 * Each mix call first starts the cues waiting in the ring, then fills the output block by block:
 * tune samples from the ring, with silence where it runs short, scaled by the tune's share, plus
 * every active voice, all times the gain, rounded and saturated to 16 bits. Gain and share persist
 * between calls and move one step per sample toward the controls' targets.
 */
#include "shell/sound/sound_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace wayfarrow::ui {

namespace {

// Per-sample steps of the smoothed levels: about 20 ms for the volume, half a second for
// the tune's share, at 44,100 samples a second.
constexpr float GAIN_STEP = 1.0F / 882.0F;
constexpr float SHARE_STEP = 1.0F / 22050.0F;

// Moves by at most step without passing target; from 0 toward 1 with GAIN_STEP, the gain reaches 1
// after 882 samples.
float toward(float now, float target, float step) {
  if (now < target) return std::min(now + step, target);
  if (now > target) return std::max(now - step, target);
  return now;
}

}  // namespace

SoundMixer::SoundMixer(const CueBank& bank, TuneRing& tune, CueRing& cues, const MixerControls& controls,
                       MixerCounts& counts)
    : bank_(bank), tune_(tune), cues_(cues), controls_(controls), counts_(counts) {}

void SoundMixer::start_cues() {
  while (const std::optional<std::uint8_t> cue = cues_.pop()) {
    // An unknown index or a cue with no samples is dropped without taking a voice.
    if (*cue >= sound::SOUND_CUE_COUNT) continue;
    const std::vector<std::int16_t>& samples = bank_.samples[*cue];
    if (samples.empty()) continue;
    // A free voice, else the one that has played longest.
    Voice* voice = &voices_[0];
    for (Voice& candidate : voices_) {
      if (candidate.samples == nullptr) {
        voice = &candidate;
        break;
      }
      if (candidate.position > voice->position) voice = &candidate;
    }
    *voice = Voice{&samples, 0};
    counts_.cues_started[*cue].fetch_add(1, std::memory_order_relaxed);
  }
}

void SoundMixer::mix(std::int16_t* out, std::size_t count) {
  start_cues();
  const bool muted = controls_.muted.load(std::memory_order_relaxed);
  const float target_gain = muted ? 0.0F : volume_gain(controls_.volume.load(std::memory_order_relaxed));
  const float target_share =
      std::clamp(static_cast<float>(controls_.tune_percent.load(std::memory_order_relaxed)) / 100.0F, 0.0F, 1.0F);
  int peak = 0;
  std::size_t done = 0;
  while (done < count) {
    // Blocks are at most the 1024-sample scratch buffer, so any count is mixed in pieces.
    const std::size_t block = std::min(tune_block_.size(), count - done);
    // The tune always moves on, heard or not, so the sound thread keeps reading.
    const std::size_t got = tune_.pop_some(tune_block_.data(), block);
    std::fill(tune_block_.begin() + static_cast<std::ptrdiff_t>(got),
              tune_block_.begin() + static_cast<std::ptrdiff_t>(block), std::int16_t{0});
    for (std::size_t i = 0; i < block; ++i) {
      gain_ = toward(gain_, target_gain, GAIN_STEP);
      tune_share_ = toward(tune_share_, target_share, SHARE_STEP);
      float sum = static_cast<float>(tune_block_[i]) * TUNE_LEVEL * tune_share_;
      for (Voice& voice : voices_) {
        if (voice.samples == nullptr) continue;
        sum += static_cast<float>((*voice.samples)[voice.position]);
        // A voice frees itself on its last sample, so position never indexes past its samples.
        if (++voice.position == voice.samples->size()) voice = Voice{};
      }
      // Clamping before the cast saturates loud overlapping voices instead of wrapping them.
      const float scaled = std::clamp(sum * gain_, -32768.0F, 32767.0F);
      const auto sample = static_cast<std::int16_t>(std::lrint(scaled));
      out[done + i] = sample;
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    done += block;
  }
  counts_.last_peak.store(peak, std::memory_order_relaxed);
  counts_.samples.fetch_add(count, std::memory_order_relaxed);
}

}  // namespace wayfarrow::ui
