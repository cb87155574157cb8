#pragma once
// A note's loudness over time: it rises in `attack`, falls in `decay` to the `sustain`
// level while the key is held, and dies away in `release` once it is let go. Straight
// lines between the points, like the volume steps of the old sound chips, but smooth, so
// no note starts or stops with a click. Pure.

namespace wayfarrow::synth {

struct Envelope {
  double attack_s = 0.005;
  double decay_s = 0.0;
  double sustain = 1.0;  // 0..1
  double release_s = 0.03;

  // The level, 0..1, `t_s` seconds after the note began, for a key held `gate_s` seconds.
  // Let go before the attack ends, the release starts from the level reached.
  double level(double t_s, double gate_s) const;

  // How long the note sounds in all: the gate plus the release.
  double length_s(double gate_s) const { return gate_s + release_s; }
};

}  // namespace wayfarrow::synth
