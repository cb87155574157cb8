/*
 * Sums rendered notes into one buffer of doubles, then normalises it to 16-bit samples; loop()
 * makes the fixed-length wrapping kind, the default constructor the growing kind, and add() keeps
 * each kind's rule.
 */
#include "mixer.hpp"

#include <algorithm>
#include <cmath>

namespace wayfarrow::synth {

Mix Mix::loop(std::size_t length) {
  Mix mix;
  // A length of 0 becomes 1, so the modulo in add() never divides by zero.
  mix.samples_.assign(std::max<std::size_t>(length, 1), 0.0);
  mix.loops_ = true;
  return mix;
}

void Mix::add(std::span<const double> sound, std::size_t start) {
  if (loops_) {
    const std::size_t length = samples_.size();
    // Wraps the start as well as the run: with a length of 10, a 4-sample sound at 23 lands on
    // 3..6, and one at 8 lands on 8, 9, 0 and 1.
    std::size_t at = start % length;
    for (const double value : sound) {
      samples_[at] += value;
      if (++at == length) at = 0;
    }
    return;
  }
  if (samples_.size() < start + sound.size()) samples_.resize(start + sound.size(), 0.0);
  for (std::size_t i = 0; i < sound.size(); ++i) samples_[start + i] += sound[i];
}

double Mix::peak() const {
  double peak = 0.0;
  for (const double value : samples_) peak = std::max(peak, std::abs(value));
  return peak;
}

double full_scale_fraction(double dbfs) { return std::pow(10.0, dbfs / 20.0); }

std::vector<std::int16_t> Mix::to_pcm16(double peak_dbfs) const {
  std::vector<std::int16_t> pcm(samples_.size(), 0);
  const double loudest = peak();
  if (loudest <= 0.0) return pcm;
  // A positive dBFS is capped at full scale; at -12 the loudest sample becomes about 8,231.
  const double scale = 32767.0 * std::min(full_scale_fraction(peak_dbfs), 1.0) / loudest;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const double value = std::clamp(std::round(samples_[i] * scale), -32767.0, 32767.0);
    pcm[i] = static_cast<std::int16_t>(value);
  }
  return pcm;
}

}  // namespace wayfarrow::synth
