#pragma once
// The three sound sources of the old home consoles, one sample at a time at the game's
// rate of 44,100 a second: a square (pulse) wave with a choice of duty, a triangle wave
// and noise from a linear-feedback shift register. Each starts at phase zero, takes the
// frequency anew on every sample (so a note can slide) and returns values around -1..1.
// Plain arithmetic only: the same calls give the same samples in every build. Pure.

#include <cstdint>

namespace wayfarrow::synth {

// Samples a second of everything the generator writes.
inline constexpr double SAMPLE_RATE_HZ = 44100.0;

// A square wave that is high for `duty` of each cycle (0.125, 0.25 and 0.5 are the old
// pulse channels' thin, hollow and full tones). Its mean is taken off, so a thin pulse
// does not thump when its envelope opens, and each edge is rounded over about one
// sample (PolyBLEP) so high notes do not fold back into the audible range as whistles.
class SquareOscillator {
 public:
  // `duty` is clamped to 0.01..0.99.
  explicit SquareOscillator(double duty);

  // The next sample at `frequency_hz`: 2 - 2 * duty high and -2 * duty low.
  double next(double frequency_hz);

 private:
  double duty_;
  double phase_ = 0.0;  // 0..1 through the cycle
};

// A triangle wave from -1 up to 1 and back, starting at -1: the soft bass of the consoles.
class TriangleOscillator {
 public:
  double next(double frequency_hz);

 private:
  double phase_ = 0.0;
};

// Noise from a 15-bit shift register clocked `clock_hz` times a second and held between
// clocks: hiss when clocked fast, rumble when slow. The long mode (feedback from bits 0
// and 1) repeats only every 32,767 clocks; the short mode (bits 0 and 6) every 93, a
// buzzing, metallic noise.
class NoiseOscillator {
 public:
  // A register seeded with mixed bits, so a note's noise is balanced from its first
  // clock (a register seeded with 1 gives hundreds of clocks of mostly one sign first).
  static constexpr std::uint16_t DEFAULT_SEED = 0x2D5B;

  // `seed` is taken to 15 bits; 0, which would stay 0 for ever, becomes 1.
  explicit NoiseOscillator(bool short_mode, std::uint16_t seed = DEFAULT_SEED);

  // The next sample, +1 or -1.
  double next(double clock_hz);

  // Shifts the register once; next() does this `clock_hz` times a second.
  void clock();

  // The register's 15 bits (never all zero).
  std::uint16_t state() const { return register_; }

 private:
  bool short_mode_;
  std::uint16_t register_;
  double phase_ = 0.0;
};

}  // namespace wayfarrow::synth
