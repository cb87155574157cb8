/*
 * Tests the shared random generator. seed_random makes later draws repeatable, random_int covers
 * both ends of its closed range, random_unit stays in [0, 1), and random_index(n) stays below n
 * while two threads draw at once.
 */
#include "core/base/random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

using namespace wayfarrow::base;

TEST(Random, SeedMakesDrawsRepeatable) {
  seed_random(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random_int(1, 20));
  seed_random(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random_int(1, 20), first[static_cast<std::size_t>(i)]);
}

// The seed is fixed, so the result does not vary between runs; seeing all 7 values in 2000 draws
// shows both 12 and 18 can be drawn.
TEST(Random, IntDrawsCoverTheClosedRangeAndNothingElse) {
  seed_random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random_int(12, 18);
    ASSERT_GE(v, 12);
    ASSERT_LE(v, 18);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, UnitDrawsStayInHalfOpenInterval) {
  seed_random(3);
  for (int i = 0; i < 2000; ++i) {
    const double u = random_unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

// The worker and the main thread draw at the same time. A failed ASSERT inside the lambda returns
// only from the lambda, not from the test.
TEST(Random, DrawsFromTwoThreadsAreSafe) {
  // Runs under ThreadSanitizer in CI; a data race in the shared generator fails there.
  auto draw = [] {
    for (int i = 0; i < 5000; ++i) {
      const auto idx = random_index(7);
      ASSERT_LT(idx, 7u);
    }
  };
  std::thread worker(draw);
  draw();
  worker.join();
}

}  // namespace
