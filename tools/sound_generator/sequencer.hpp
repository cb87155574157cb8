#pragma once
// Plays a score into a mix: each note is rendered by the voice and added at its start,
// which is its beat times the samples a beat (rounded to the sample). Pure.

#include <cstddef>

#include "mixer.hpp"
#include "score.hpp"

namespace wayfarrow::synth {

enum class Timeline {
  ONE_SHOT,  // the mix lasts until the last note's release has ended
  LOOP,      // exactly the score's bars; what sounds past the end wraps into the start
};

// The first sample of `beat` at the score's tempo.
std::size_t sample_at_beat(const Score& score, double beat);

// A loop's length in samples: its whole bars.
std::size_t loop_length(const Score& score);

Mix render_score(const Score& score, Timeline timeline);

}  // namespace wayfarrow::synth
