/*
 * Keeps the one engine and its mutex together in a function-local static, built on first use and
 * seeded once from std::random_device; each function locks that mutex for its whole draw or
 * reseed, so calls from different threads never overlap. A count of 5 gives an index from 0 to 4.
 */
#include "core/base/random.hpp"

#include <mutex>
#include <random>

namespace wayfarrow::base {

namespace {

struct SharedGenerator {
  std::mutex mutex;
  std::mt19937_64 engine{std::random_device{}()};
};

SharedGenerator& generator() {
  static SharedGenerator shared;
  return shared;
}

}  // namespace

void seed_random(std::uint64_t seed) {
  auto& g = generator();
  const std::lock_guard lock(g.mutex);
  g.engine.seed(seed);
}

int random_int(int low, int high) {
  auto& g = generator();
  const std::lock_guard lock(g.mutex);
  return std::uniform_int_distribution<int>(low, high)(g.engine);
}

double random_unit() {
  auto& g = generator();
  const std::lock_guard lock(g.mutex);
  return std::uniform_real_distribution<double>(0.0, 1.0)(g.engine);
}

std::size_t random_index(std::size_t count) {
  auto& g = generator();
  const std::lock_guard lock(g.mutex);
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(g.engine);
}

}  // namespace wayfarrow::base
