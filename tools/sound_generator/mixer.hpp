#pragma once
// The mix: notes are added into one buffer of samples. A one-shot mix grows to hold
// whatever is added; a looping mix has a fixed length and whatever runs past its end
// wraps round into its start, so a note held over the seam goes on sounding after it and
// the loop joins with no click. The finished mix is scaled to 16-bit samples at a chosen
// peak level. Pure.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wayfarrow::synth {

class Mix {
 public:
  // A one-shot mix, empty until something is added.
  Mix() = default;

  // A looping mix of exactly `length` samples (at least 1).
  static Mix loop(std::size_t length);

  // Adds `sound` with its first sample at `start`.
  void add(std::span<const double> sound, std::size_t start);

  std::span<const double> samples() const { return samples_; }
  bool loops() const { return loops_; }

  // The largest magnitude of any sample.
  double peak() const;

  // The mix as 16-bit samples, scaled so that its loudest sample is `peak_dbfs` decibels
  // below full scale (32,767). A silent mix stays silent.
  std::vector<std::int16_t> to_pcm16(double peak_dbfs) const;

 private:
  std::vector<double> samples_;
  bool loops_ = false;
};

// The sample value `dbfs` decibels below full scale (32,767), e.g. -6 gives about 16,422.
double full_scale_fraction(double dbfs);

}  // namespace wayfarrow::synth
