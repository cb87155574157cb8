/*
 * Checks envelope levels against hand-worked points on straight-line attack, decay, sustain and
 * release segments, with one table row per point, and checks that a note's length is its gate plus
 * its release.
 */
#include "envelope.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using wayfarrow::synth::Envelope;

TEST(EnvelopeTest, RisesSettlesAndDiesAwayInStraightLines) {
  const Envelope adsr{.attack_s = 0.01, .decay_s = 0.1, .sustain = 0.5, .release_s = 0.2};
  const Envelope organ{.attack_s = 0.01, .decay_s = 0.0, .sustain = 1.0, .release_s = 0.05};
  const Envelope pluck{.attack_s = 0.002, .decay_s = 0.05, .sustain = 0.0, .release_s = 0.01};
  struct Case {
    std::string name;
    Envelope envelope;
    double t_s;
    double gate_s;
    double level;
  };
  // Worked rows for adsr: at 0.06 s the note is 0.05 s into its 0.1 s decay, half way from 1 to
  // 0.5, so 0.75. A note let go at 0.004 s holds 0.4 and releases from there over 0.2 s, reaching
  // 0.2 at 0.104 s.
  const Case cases[] = {
      {"before the note", adsr, -0.001, 1.0, 0.0},
      {"start of the attack", adsr, 0.0, 1.0, 0.0},
      {"half way up", adsr, 0.005, 1.0, 0.5},
      {"top of the attack", adsr, 0.01, 1.0, 1.0},
      {"half way down the decay", adsr, 0.06, 1.0, 0.75},
      {"sustained", adsr, 0.5, 1.0, 0.5},
      {"key let go", adsr, 1.0, 1.0, 0.5},
      {"half the release", adsr, 1.1, 1.0, 0.25},
      {"release over", adsr, 1.2, 1.0, 0.0},
      {"long after", adsr, 5.0, 1.0, 0.0},
      {"let go in the attack: releases from where it got", adsr, 0.004, 0.004, 0.4},
      {"that release half done", adsr, 0.104, 0.004, 0.2},
      {"no decay holds full", organ, 0.3, 0.5, 1.0},
      {"a pluck dies while held", pluck, 0.06, 0.5, 0.0},
      {"zero-length gate", adsr, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.envelope.level(c.t_s, c.gate_s), c.level, 1e-9);
  }
  // The note is gated for 1.0 s and then takes its 0.2 s release, so it ends at 1.2 s.
  EXPECT_DOUBLE_EQ(adsr.length_s(1.0), 1.2);
}

}  // namespace
