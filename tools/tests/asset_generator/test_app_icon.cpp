#include "app_icon.hpp"

#include <gtest/gtest.h>

#include "palette.hpp"

namespace {

using namespace wayfarrow::assets;

constexpr int LAST = ICON_CANVAS_SIZE - 1;

int count(const Canvas& canvas, Rgb colour, int left, int top, int width, int height) {
  int found = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) found += canvas.at(x, y) == colour ? 1 : 0;
  }
  return found;
}

TEST(AppIcon, RoundedFrameWithClearCorners) {
  const Canvas icon = paint_app_icon();
  ASSERT_EQ(icon.width(), ICON_CANVAS_SIZE);
  ASSERT_EQ(icon.height(), ICON_CANVAS_SIZE);
  for (const Point corner : {Point{0, 0}, Point{LAST, 0}, Point{0, LAST}, Point{LAST, LAST}, Point{2, 2}}) {
    SCOPED_TRACE(std::to_string(corner.x) + "," + std::to_string(corner.y));
    EXPECT_EQ(icon.at(corner.x, corner.y), ICON_CLEAR);
  }
  // The frame runs along the middle of every side, two pixels thick.
  for (const Point edge : {Point{32, 0}, Point{32, 1}, Point{0, 32}, Point{LAST, 32}, Point{32, LAST}}) {
    SCOPED_TRACE(std::to_string(edge.x) + "," + std::to_string(edge.y));
    EXPECT_EQ(icon.at(edge.x, edge.y), DARK_BROWN);
  }
  // The clear corners mirror each other, and nothing inside the frame is clear.
  for (int y = 0; y < ICON_CANVAS_SIZE; ++y) {
    for (int x = 0; x < ICON_CANVAS_SIZE; ++x) {
      const bool clear = icon.at(x, y) == ICON_CLEAR;
      ASSERT_EQ(clear, icon.at(LAST - x, y) == ICON_CLEAR) << x << "," << y;
      ASSERT_EQ(clear, icon.at(x, LAST - y) == ICON_CLEAR) << x << "," << y;
    }
  }
  EXPECT_EQ(count(icon, ICON_CLEAR, 10, 0, ICON_CANVAS_SIZE - 20, ICON_CANVAS_SIZE), 0);
  EXPECT_EQ(count(icon, ICON_CLEAR, 0, 10, ICON_CANVAS_SIZE, ICON_CANVAS_SIZE - 20), 0);
}

TEST(AppIcon, WagonUnderSunsetAndPeaks) {
  const Canvas icon = paint_app_icon();
  // The bonnet's off-white canvas in the middle of the icon, the wheels' dark rims
  // under it, the setting sun and snow caps above the horizon, prairie below.
  EXPECT_GT(count(icon, OFF_WHITE, 24, 28, 24, 14), 60);
  EXPECT_GT(count(icon, BRIGHT_YELLOW, 2, 2, 60, 38), 40);
  EXPECT_GT(count(icon, DARK_BLUE, 2, 2, 60, 10), 300) << "the evening sky at the top";
  EXPECT_GT(count(icon, PLAINS_GREEN, 2, 44, 60, 18), 150);
  EXPECT_GT(count(icon, DESERT_TAN, 2, 50, 60, 6), 60) << "the trail under the wagon";
}

TEST(AppIcon, PaintsTheSamePixelsEveryTime) { EXPECT_EQ(paint_app_icon(), paint_app_icon()); }

}  // namespace
