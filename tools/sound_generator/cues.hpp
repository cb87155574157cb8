#pragma once
// The game's cues, each a short score and the level it is written at: a travel
// day's wheels and oxen, the call of an event falling due, the click of a choice, a
// check's rising or falling answer, the small fanfare of a landmark, the longer
// figures of victory and defeat, and the hunt's rifle shot with the thud of a hit or the
// whine of a miss after it. Pure.

#include <cstdint>
#include <vector>

#include "core/sound/sound_cue.hpp"
#include "score.hpp"

namespace wayfarrow::synth {

struct CueSound {
  Score score;
  // The loudest sample's level in decibels below full scale; never above -3.
  double peak_dbfs = -6.0;
};

CueSound cue_sound(sound::SoundCue cue);

// The cue as 16-bit samples at its level, from its first note to its last release.
std::vector<std::int16_t> render_cue(sound::SoundCue cue);

}  // namespace wayfarrow::synth
