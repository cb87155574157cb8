#include "voice.hpp"

#include <cmath>
#include <numbers>

#include "oscillators.hpp"

namespace wayfarrow::synth {
namespace {

// One source behind one call, whatever the waveform.
class Source {
 public:
  explicit Source(const Instrument& instrument)
      : waveform_(instrument.waveform), square_(instrument.duty), noise_(instrument.short_noise) {}

  double next(double hz) {
    switch (waveform_) {
      case Waveform::SQUARE: return square_.next(hz);
      case Waveform::TRIANGLE: return triangle_.next(hz);
      case Waveform::NOISE: return noise_.next(hz);
    }
    return 0.0;
  }

 private:
  Waveform waveform_;
  SquareOscillator square_;
  TriangleOscillator triangle_;
  NoiseOscillator noise_;
};

}  // namespace

std::vector<double> render_note(const Instrument& instrument, const NoteSound& note) {
  const double length_s = instrument.envelope.length_s(note.gate_s);
  const auto count = static_cast<std::size_t>(std::ceil(length_s * SAMPLE_RATE_HZ));
  std::vector<double> samples(count);

  // One-pole low-pass, y += a (x - y), with a = w / (1 + w): no library maths, and a
  // gentle 6 dB per octave, enough to take the buzz off a square's edges.
  const double w = 2.0 * std::numbers::pi * instrument.lowpass_hz / SAMPLE_RATE_HZ;
  const double smoothing = instrument.lowpass_hz > 0.0 ? w / (1.0 + w) : 1.0;
  double filtered = 0.0;

  Source source(instrument);
  const double gain = instrument.volume * note.velocity;
  for (std::size_t i = 0; i < count; ++i) {
    const double t_s = static_cast<double>(i) / SAMPLE_RATE_HZ;
    double hz = note.hz;
    if (note.slide_to_hz > 0.0 && note.gate_s > 0.0) {
      const double through = t_s < note.gate_s ? t_s / note.gate_s : 1.0;
      hz += (note.slide_to_hz - note.hz) * through;
    }
    const double raw = source.next(hz) * instrument.envelope.level(t_s, note.gate_s);
    filtered += smoothing * (raw - filtered);
    samples[i] = filtered * gain;
  }
  return samples;
}

}  // namespace wayfarrow::synth
