/*
 * Tests uncovered_area, which splits an area into rectangles covering exactly the pixels that none
 * of the covered rectangles reach. expect_exact_cover checks each result against the area's
 * bounds, then walks every pixel, counting how many results contain it. Named cases cover holes,
 * overlaps, touching, out-of-area and empty rectangles; seeded random sets add many more.
 */
#include "core/layout/uncovered_area.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace wayfarrow::ui {
namespace {

// Half-open on both axes, so a rectangle of zero or negative width or height contains no pixel,
// and touching rectangles share none.
bool contains(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Checks pixel by pixel: every pixel of the area outside the covered rectangles lies in
// exactly one result rectangle, and no result rectangle reaches a covered pixel or
// leaves the area.
void expect_exact_cover(Rect area, const std::vector<Rect>& covered) {
  const std::vector<Rect> parts = uncovered_area(area, covered);
  for (const Rect& part : parts) {
    EXPECT_GT(part.w, 0);
    EXPECT_GT(part.h, 0);
    EXPECT_GE(part.x, area.x);
    EXPECT_GE(part.y, area.y);
    EXPECT_LE(part.x + part.w, area.x + area.w);
    EXPECT_LE(part.y + part.h, area.y + area.h);
  }
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      bool is_covered = false;
      for (const Rect& r : covered) is_covered = is_covered || contains(r, x, y);
      int hits = 0;
      for (const Rect& part : parts) hits += contains(part, x, y) ? 1 : 0;
      // A covered pixel must be in no part, any other in exactly one: this catches gaps, overlaps
      // between parts and parts spilling onto panels at once. ASSERT stops at the first bad pixel
      // rather than flooding the log.
      ASSERT_EQ(hits, is_covered ? 0 : 1) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(UncoveredArea, CoversExactlyWhatTheRectanglesLeave) {
  struct Case {
    const char* name;
    Rect area;
    std::vector<Rect> covered;
  };
  const std::vector<Case> cases = {
      {"nothing covered", {0, 0, 20, 10}, {}},
      {"all covered", {0, 0, 20, 10}, {{0, 0, 20, 10}}},
      {"covered and more", {0, 0, 20, 10}, {{-5, -5, 40, 40}}},
      {"a hole in the middle", {0, 0, 20, 10}, {{5, 3, 10, 4}}},
      {"overlapping panels", {0, 0, 30, 20}, {{2, 2, 10, 10}, {8, 5, 10, 10}, {1, 14, 28, 4}}},
      {"touching panels", {0, 0, 30, 20}, {{0, 0, 15, 20}, {15, 0, 15, 10}}},
      {"sticking out on every side", {3, 4, 20, 12}, {{-2, 6, 8, 3}, {20, 0, 10, 30}, {10, -3, 2, 30}}},
      {"empty and negative sizes", {0, 0, 10, 10}, {{2, 2, 0, 5}, {3, 3, 5, -2}}},
      {"outside the area", {10, 10, 10, 10}, {{0, 0, 10, 10}, {20, 20, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_exact_cover(c.area, c.covered);
  }
}

TEST(UncoveredArea, RandomPanelSets) {
  // A fixed seed makes every round the same on each run, so a failing round number can be
  // replayed.
  std::mt19937 random(14);
  // Positions from -6 to 40 around a 36 x 28 area let panels stick out on any side or lie wholly
  // outside; extents from -2 include empty and negative sizes.
  std::uniform_int_distribution<int> position(-6, 40);
  std::uniform_int_distribution<int> extent(-2, 25);
  std::uniform_int_distribution<int> count(0, 7);
  for (int round = 0; round < 200; ++round) {
    std::vector<Rect> covered;
    for (int i = count(random); i > 0; --i) {
      covered.push_back(Rect{position(random), position(random), extent(random), extent(random)});
    }
    SCOPED_TRACE(round);
    expect_exact_cover(Rect{0, 0, 36, 28}, covered);
  }
}

TEST(UncoveredArea, AnEmptyAreaHasNothingLeft) {
  // A zero width or a negative height yields no parts even with nothing covered.
  EXPECT_TRUE(uncovered_area(Rect{0, 0, 0, 10}, {}).empty());
  EXPECT_TRUE(uncovered_area(Rect{0, 0, 10, -1}, {}).empty());
}

}  // namespace
}  // namespace wayfarrow::ui
