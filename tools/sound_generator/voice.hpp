#pragma once
// Plays one note on one instrument: a fresh oscillator at phase zero, its pitch gliding
// when the note slides, shaped by the envelope, softened by the instrument's low-pass and
// scaled by the part's volume and the note's velocity. Each note is rendered on its own,
// from silence to silence, so notes can be laid anywhere in a mix, also across a loop's
// seam, without a jump. Pure.

#include <vector>

#include "instrument.hpp"

namespace wayfarrow::synth {

struct NoteSound {
  double gate_s = 0.1;       // how long the key is held
  double hz = 440.0;
  double slide_to_hz = 0.0;  // 0: no glide
  double velocity = 1.0;
};

// The note's samples, from its start to the end of its release.
std::vector<double> render_note(const Instrument& instrument, const NoteSound& note);

}  // namespace wayfarrow::synth
