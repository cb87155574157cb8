#include "envelope.hpp"

#include <algorithm>

namespace wayfarrow::synth {
namespace {

// The level while the key is still held, `t_s` after the note began.
double held_level(const Envelope& envelope, double t_s) {
  if (t_s < envelope.attack_s) return t_s / envelope.attack_s;
  const double into_decay = t_s - envelope.attack_s;
  if (into_decay < envelope.decay_s) return 1.0 - (1.0 - envelope.sustain) * into_decay / envelope.decay_s;
  return envelope.sustain;
}

}  // namespace

double Envelope::level(double t_s, double gate_s) const {
  if (t_s < 0.0) return 0.0;
  if (t_s < gate_s) return std::clamp(held_level(*this, t_s), 0.0, 1.0);
  const double into_release = t_s - gate_s;
  if (into_release >= release_s) return 0.0;
  const double from = std::clamp(held_level(*this, gate_s), 0.0, 1.0);
  return from * (1.0 - into_release / release_s);
}

}  // namespace wayfarrow::synth
