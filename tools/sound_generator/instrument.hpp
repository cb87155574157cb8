#pragma once
// An instrument: which source plays, how it is shaped and how loud it is in the mix.
// The scores of the cues and the trail tune name one per part. Pure data.

#include "envelope.hpp"

namespace wayfarrow::synth {

enum class Waveform {
  SQUARE,    // a pulse wave of a given duty
  TRIANGLE,  // the soft bass
  NOISE,     // the shift-register noise; a note's pitch is its clock rate
};

struct Instrument {
  Waveform waveform = Waveform::SQUARE;
  double duty = 0.5;         // squares only
  bool short_noise = false;  // noise only: the metallic short register
  Envelope envelope;
  // The share of a written note's length that the key is held (0.9: slightly detached).
  double gate = 0.9;
  // A gentle one-pole low-pass above this frequency; 0 leaves the tone as it is.
  double lowpass_hz = 0.0;
  // The part's loudness in the mix, 0..1.
  double volume = 1.0;
};

}  // namespace wayfarrow::synth
