#pragma once
// The trail tune: sixteen bars of a plain folk air in G major at an easy walking pace,
// a soft square lead over a triangle bass that steps between root and fifth, and a light
// tick of noise on every beat for the wheels. It is rendered as a loop: whatever sounds
// past the last bar wraps into the first, so the file runs on into its own start with
// no click. Quiet, since it plays under everything else. Pure.

#include <cstdint>
#include <vector>

#include "score.hpp"

namespace wayfarrow::synth {

inline constexpr double TRAIL_TUNE_TEMPO_BPM = 100.0;
inline constexpr int TRAIL_TUNE_BEATS_PER_BAR = 4;
inline constexpr int TRAIL_TUNE_BARS = 16;
// The loudest sample's level, in decibels below full scale.
inline constexpr double TRAIL_TUNE_PEAK_DBFS = -12.0;

Score trail_tune_score();

// One turn of the loop as 16-bit samples: exactly TRAIL_TUNE_BARS bars.
std::vector<std::int16_t> render_trail_tune();

}  // namespace wayfarrow::synth
