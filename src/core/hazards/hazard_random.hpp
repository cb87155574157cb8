#pragma once
// The generator of the trail's hazards: the day's weather and who falls ill. It is the
// journey's own, apart from the shared one (base/random.hpp) that rolls the miles and
// the events, so turning the hazards off leaves every other draw of a seeded journey
// where it was. Main thread only: the controller owns it.

#include <cstdint>
#include <random>

namespace wayfarrow::hazards {

class HazardRandom {
 public:
  explicit HazardRandom(std::uint64_t seed = 0) : engine_(seed) {}

  void reseed(std::uint64_t seed) { engine_.seed(seed); }

  // A uniform whole number from `low` to `high`, both included (`low` when high < low).
  int between(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
  }

  // True with a chance of `per_million` in a million (never below 0, always at 1e6).
  bool chance_per_million(std::int64_t per_million) {
    if (per_million <= 0) return false;
    if (per_million >= 1'000'000) return true;
    return std::uniform_int_distribution<std::int64_t>(0, 999'999)(engine_) < per_million;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace wayfarrow::hazards
