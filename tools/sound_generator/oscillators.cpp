/*
 * Computes square, triangle and shift-register noise samples one call at a time, each object
 * keeping its own phase between calls; poly_blep rounds the square's two edges and advance wraps
 * the phase back into 0..1.
 */
#include "oscillators.hpp"

#include <algorithm>

namespace wayfarrow::synth {
namespace {

// The correction that rounds a jump of 2 at phase 0 of a cycle advancing `step` a
// sample: the two-sample polynomial band-limited step.
double poly_blep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    // Just before an edge t runs -1..0 and the correction rises from 0 to 1; just after it (above)
    // it runs from -1 up to 0, so the jump is spread over two samples.
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double advance(double phase, double step) {
  phase += step;
  while (phase >= 1.0) phase -= 1.0;
  return phase;
}

}  // namespace

SquareOscillator::SquareOscillator(double duty) : duty_(std::clamp(duty, 0.01, 0.99)) {}

double SquareOscillator::next(double frequency_hz) {
  // Capping the step at 0.5 keeps the two edge windows of poly_blep apart and lets advance() wrap
  // with a single subtraction.
  const double step = std::min(frequency_hz / SAMPLE_RATE_HZ, 0.5);
  double value = phase_ < duty_ ? 1.0 : -1.0;
  value += poly_blep(phase_, step);  // the rising edge at phase 0
  // Shifts the phase so the falling edge at `duty` sits at 0 for poly_blep; with duty 0.25, phase
  // 0.25 gives 0.
  double falling = phase_ + 1.0 - duty_;
  if (falling >= 1.0) falling -= 1.0;
  value -= poly_blep(falling, step);  // the falling edge at phase `duty`
  phase_ = advance(phase_, step);
  // Takes off the mean, 2 * duty - 1, which is -0.5 for duty 0.25.
  return value - (2.0 * duty_ - 1.0);
}

double TriangleOscillator::next(double frequency_hz) {
  // Phase 0 gives -1, 0.5 gives 1 and 0.75 gives 0.
  const double value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
  phase_ = advance(phase_, std::min(frequency_hz / SAMPLE_RATE_HZ, 0.5));
  return value;
}

NoiseOscillator::NoiseOscillator(bool short_mode, std::uint16_t seed)
    : short_mode_(short_mode), register_(static_cast<std::uint16_t>(seed & 0x7FFFU)) {
  if (register_ == 0) register_ = 1;
}

void NoiseOscillator::clock() {
  const unsigned tap = short_mode_ ? 6U : 1U;
  // XORs bit 0 with bit 6 (short) or bit 1 (long) and feeds the result in at bit 14.
  const unsigned feedback = (register_ ^ (register_ >> tap)) & 1U;
  register_ = static_cast<std::uint16_t>((register_ >> 1) | (feedback << 14));
}

double NoiseOscillator::next(double clock_hz) {
  phase_ += clock_hz / SAMPLE_RATE_HZ;
  // At 6,000 Hz the phase gains about 0.136 a sample, so the register shifts about once every 7.35
  // samples; a rate above 44,100 shifts it more than once in one sample.
  while (phase_ >= 1.0) {
    phase_ -= 1.0;
    clock();
  }
  return (register_ & 1U) != 0 ? -1.0 : 1.0;
}

}  // namespace wayfarrow::synth
