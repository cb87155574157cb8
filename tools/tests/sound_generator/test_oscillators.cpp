/*
 * Renders one second of each oscillator and checks its shape, pitch and level. Pitch is counted as
 * rising zero crossings, and offset as the mean. The noise register is clocked directly to measure
 * its period. pitch_hz is checked against equal-temperament frequencies and against names it must
 * reject.
 */
#include "oscillators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pitch.hpp"

namespace {

using wayfarrow::synth::NoiseOscillator;
using wayfarrow::synth::pitch_hz;
using wayfarrow::synth::SquareOscillator;
using wayfarrow::synth::TriangleOscillator;

// At 44,100 samples a second, the rising crossings in one_second's output count about one per
// cycle, which is the pitch in Hz.
constexpr int ONE_SECOND = 44100;

// The oscillator is taken by value, so each call steps its own copy.
template <class Oscillator>
std::vector<double> one_second(Oscillator oscillator, double hz) {
  std::vector<double> samples(ONE_SECOND);
  for (double& sample : samples) sample = oscillator.next(hz);
  return samples;
}

// Upward crossings of zero: one per cycle of a periodic wave.
int rising_crossings(const std::vector<double>& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) count += (samples[i - 1] < 0.0 && samples[i] >= 0.0) ? 1 : 0;
  return count;
}

double mean(const std::vector<double>& samples) {
  double sum = 0.0;
  for (const double sample : samples) sum += sample;
  return sum / static_cast<double>(samples.size());
}

TEST(SquareOscillatorTest, HighForItsDutyWithNoOffsetAtTheRightPitch) {
  struct Case {
    double duty;
    double hz;
  };
  // A zero mean needs a high level of 2 - 2·duty and a low level of -2·duty. At duty 0.25 that is
  // 1.5 for a quarter of each cycle and -0.5 for three quarters, which averages 0.
  for (const Case& c : {Case{0.125, 441.0}, Case{0.25, 441.0}, Case{0.5, 441.0}, Case{0.5, 1000.0}, Case{0.25, 98.0}}) {
    SCOPED_TRACE("duty " + std::to_string(c.duty) + " at " + std::to_string(c.hz) + " Hz");
    const auto samples = one_second(SquareOscillator(c.duty), c.hz);
    const auto high = std::count_if(samples.begin(), samples.end(), [](double s) { return s > 0.0; });
    EXPECT_NEAR(static_cast<double>(high) / ONE_SECOND, c.duty, 0.02);
    EXPECT_NEAR(mean(samples), 0.0, 0.01);  // no offset to thump when a note starts
    // The tolerance of 1 allows for a cycle cut off at either end of the second.
    EXPECT_NEAR(rising_crossings(samples), c.hz, 1.0);
    // The high and low levels differ by 2, the edges' rounding aside.
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 2.0 - 2.0 * c.duty + 1e-9);
    EXPECT_GE(*std::min_element(samples.begin(), samples.end()), -2.0 * c.duty - 1e-9);
  }
}

TEST(SquareOscillatorTest, EdgesAreRoundedOverASample) {
  // Without the rounding every edge is one jump of 2; with it no step is more than about 1.5.
  const auto samples = one_second(SquareOscillator(0.5), 1234.5);
  double largest = 0.0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  EXPECT_LT(largest, 1.6);
  // The lower bound fails a wave whose edges are spread over many samples.
  EXPECT_GT(largest, 0.5);
}

TEST(TriangleOscillatorTest, RampsBetweenMinusOneAndOneAtThePitch) {
  for (const double hz : {55.0, 220.0, 880.0}) {
    SCOPED_TRACE(hz);
    const auto samples = one_second(TriangleOscillator(), hz);
    // The ramp starts at its bottom.
    EXPECT_DOUBLE_EQ(samples.front(), -1.0);
    // One sample's step is 4·hz/44100, because the ramp covers 4 per cycle: up 2 and down 2. At
    // 220 Hz that is about 0.02. The peak may land up to one step short of 1.
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 1.0, 4.0 * hz / ONE_SECOND);
    EXPECT_GE(*std::min_element(samples.begin(), samples.end()), -1.0);
    EXPECT_NEAR(rising_crossings(samples), hz, 1.0);
    // A ramp: no step larger than a slope's worth.
    for (std::size_t i = 1; i < samples.size(); ++i) {
      ASSERT_LE(std::abs(samples[i] - samples[i - 1]), 4.0 * hz / ONE_SECOND + 1e-9) << "at sample " << i;
    }
  }
}

TEST(NoiseOscillatorTest, RegisterRepeatsAfterItsKnownPeriod) {
  // The 15-bit register's two modes: every non-zero state in one cycle (2^15 - 1), and
  // the short mode's cycle of 93 from the state 1.
  struct Case {
    bool short_mode;
    std::uint16_t seed;
    int period;
  };
  // The seed of 0 is expected to run the full long cycle. The loop asserts that the state is never
  // 0.
  for (const Case& c : {Case{false, NoiseOscillator::DEFAULT_SEED, 32767}, Case{false, 1, 32767},
                        Case{true, 1, 93}, Case{false, 0, 32767}}) {
    SCOPED_TRACE(std::string(c.short_mode ? "short" : "long") + " from " + std::to_string(c.seed));
    NoiseOscillator noise(c.short_mode, c.seed);
    const std::uint16_t start = noise.state();
    int clocks = 0;
    do {
      noise.clock();
      ++clocks;
      ASSERT_NE(noise.state(), 0);
      // Every state must fit in 15 bits.
      ASSERT_LT(noise.state(), 1U << 15);
    } while (noise.state() != start && clocks <= 40000);
    EXPECT_EQ(clocks, c.period);
  }
}

TEST(NoiseOscillatorTest, HoldsEachValueUntilItsClockAndIsBalanced) {
  for (const double clock_hz : {700.0, 6000.0}) {
    SCOPED_TRACE(clock_hz);
    const auto samples = one_second(NoiseOscillator(false), clock_hz);
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1] ? 1 : 0;
    // A held value can change at most once per clock.
    EXPECT_LE(changes, clock_hz);
    EXPECT_GT(changes, clock_hz / 4);  // a random ±1 changes about half the time
    EXPECT_NEAR(mean(samples), 0.0, 0.1);
    // Every noise sample is exactly +1 or -1.
    for (const double sample : samples) ASSERT_EQ(std::abs(sample), 1.0);
  }
}

TEST(PitchTest, NamesGiveEqualTemperamentFromA440) {
  // These are compile-time checks, so pitch_hz must be usable in constant expressions.
  static_assert(pitch_hz("A4") == 440.0);
  static_assert(pitch_hz("A5") == 880.0);
  struct Case {
    const char* name;
    double hz;
  };
  // Enharmonic names must agree: C#4 and Db4, B#3 and C4, and Cb4 against B3's frequency.
  for (const Case& c : {Case{"A4", 440.0}, Case{"A2", 110.0}, Case{"C4", 261.6256}, Case{"C#4", 277.1826},
                        Case{"Db4", 277.1826}, Case{"G2", 97.9989}, Case{"F#4", 369.9944}, Case{"E5", 659.2551},
                        Case{"B#3", 261.6256}, Case{"Cb4", 246.9417}, Case{"C0", 16.3516}, Case{"B8", 7902.1328}}) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(pitch_hz(c.name), c.hz, 1e-3);
  }
  // Rejected names include a missing octave, a letter outside A to G, octave 9, two accidentals, a
  // lower-case letter, a two-digit octave and the rest sign "-".
  for (const char* bad : {"", "A", "H4", "A9", "A#b4", "a4", "A44", "-"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW((void)pitch_hz(bad), std::invalid_argument);
  }
}

}  // namespace
