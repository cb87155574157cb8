#pragma once
// Measures the tests take of 16-bit sounds: length in seconds, peak and loudness in
// decibels below full scale.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace wayfarrow::synth::testing {

inline double seconds(const std::vector<std::int16_t>& samples) { return static_cast<double>(samples.size()) / 44100.0; }

inline int peak_sample(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

inline double dbfs(double level) { return 20.0 * std::log10(std::max(level, 1e-9) / 32767.0); }

inline double peak_dbfs(const std::vector<std::int16_t>& samples) { return dbfs(peak_sample(samples)); }

inline double rms_dbfs(const std::vector<std::int16_t>& samples) {
  double sum = 0.0;
  for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return dbfs(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

}  // namespace wayfarrow::synth::testing
