/*
 * Checks the Canvas drawing calls, mostly on a 10 by 8 black canvas: clipping of shapes that run
 * off the edge, lines that match in both directions, the polygon's pixel-centre rule, and scale_up
 * and crop with the sizes they reject.
 */
#include "canvas.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "palette.hpp"

namespace {

using wayfarrow::assets::BLACK;
using wayfarrow::assets::Canvas;
using wayfarrow::assets::GOLD;
using wayfarrow::assets::Point;
using wayfarrow::assets::RED;
using wayfarrow::assets::Rgb;

int count_colour(const Canvas& canvas, Rgb colour) {
  int count = 0;
  // Counts exact colour matches over every pixel, so a test can check both the painted total and
  // the untouched total.
  for (const Rgb pixel : canvas.pixels()) count += pixel == colour ? 1 : 0;
  return count;
}

TEST(Canvas, ShapesHangingOverTheEdgeAreClippedAndDrawTheirVisiblePart) {
  // Painters draw trees and clouds that reach past the frame; only what is on the
  // canvas may change, and nothing may write outside the buffer.
  struct Case {
    std::string name;
    std::function<void(Canvas&)> draw;
    int visible;  // pixels that end up coloured
  };
  // Worked counts: the rect at -3,-2 of 5 by 4 covers x 0..1 and y 0..1, 4 pixels; the hline clips
  // to the row's 10, the vline to the column's 8, and the line from x 5 to 25 to x 5..9, 5 pixels.
  const Case cases[] = {
      {"rect over the top-left corner", [](Canvas& c) { c.fill_rect(-3, -2, 5, 4, RED); }, 2 * 2},
      {"rect wholly outside", [](Canvas& c) { c.fill_rect(20, 20, 4, 4, RED); }, 0},
      {"rect with negative size", [](Canvas& c) { c.fill_rect(3, 3, -2, 4, RED); }, 0},
      {"hline across the whole row and beyond", [](Canvas& c) { c.hline(-50, 50, 3, RED); }, 10},
      {"vline given bottom first", [](Canvas& c) { c.vline(2, 20, -20, RED); }, 8},
      {"circle centred off the right edge", [](Canvas& c) { c.fill_circle(11, 4, 2, RED); }, 3},
      {"line leaving through a side", [](Canvas& c) { c.line(5, 4, 25, 4, RED); }, 5},
      {"pixel off the canvas", [](Canvas& c) { c.set(-1, 0, RED); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(10, 8, BLACK);
    c.draw(canvas);
    EXPECT_EQ(count_colour(canvas, RED), c.visible);
    // The black count shows that no pixel outside the shape changed.
    EXPECT_EQ(count_colour(canvas, BLACK), 10 * 8 - c.visible);
  }
}

TEST(Canvas, LinesAreTheSamePixelsInEitherDirection) {
  // A shallow, a rising, a steep and a flat line, each drawn once from each end.
  const std::array<std::array<int, 4>, 4> lines{{{0, 0, 9, 3}, {1, 7, 8, 0}, {4, 0, 5, 7}, {0, 5, 9, 5}}};
  for (const auto& l : lines) {
    SCOPED_TRACE(std::to_string(l[0]) + "," + std::to_string(l[1]) + " to " + std::to_string(l[2]) + "," +
                 std::to_string(l[3]));
    Canvas forward(10, 8, BLACK);
    Canvas backward(10, 8, BLACK);
    forward.line(l[0], l[1], l[2], l[3], GOLD);
    backward.line(l[2], l[3], l[0], l[1], GOLD);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.at(l[0], l[1]), GOLD);
    EXPECT_EQ(forward.at(l[2], l[3]), GOLD);
  }
}

TEST(Canvas, PolygonFillsThePixelsWhoseCentresLieInside) {
  Canvas canvas(10, 8, BLACK);
  const std::array<Point, 4> square{{{2, 2}, {6, 2}, {6, 5}, {2, 5}}};
  canvas.fill_polygon(square, GOLD);
  // The pixel centres at x + 0.5, y + 0.5 lie inside for x 2..5 and y 2..4, giving 4 × 3 = 12, so
  // the right and bottom edges stay black.
  EXPECT_EQ(count_colour(canvas, GOLD), 4 * 3);
  EXPECT_EQ(canvas.at(2, 2), GOLD);
  EXPECT_EQ(canvas.at(5, 4), GOLD);
  EXPECT_EQ(canvas.at(6, 4), BLACK);
  EXPECT_EQ(canvas.at(5, 5), BLACK);

  Canvas untouched(10, 8, BLACK);
  // Two points enclose no area, so nothing is filled.
  const std::array<Point, 2> too_few{{{0, 0}, {9, 7}}};
  untouched.fill_polygon(too_few, GOLD);
  EXPECT_EQ(count_colour(untouched, GOLD), 0);
}

TEST(Canvas, ScaleUpRepeatsEveryPixelAsABlockAndCropKeepsTheTopLeft) {
  Canvas small(3, 2, BLACK);
  small.set(0, 0, RED);
  small.set(2, 1, GOLD);
  const Canvas big = wayfarrow::assets::scale_up(small, 4);
  ASSERT_EQ(big.width(), 12);
  ASSERT_EQ(big.height(), 8);
  for (int y = 0; y < big.height(); ++y) {
    // Each big pixel maps back by integer division: big 5,6 reads small 1,1.
    for (int x = 0; x < big.width(); ++x) EXPECT_EQ(big.at(x, y), small.at(x / 4, y / 4)) << x << "," << y;
  }
  const Canvas part = wayfarrow::assets::crop(big, 11, 7);
  EXPECT_EQ(part.width(), 11);
  EXPECT_EQ(part.height(), 7);
  // The crop keeps the top-left 11 by 7, so its corner 10,6 still falls in the block of small 2,1.
  EXPECT_EQ(part.at(0, 0), RED);
  EXPECT_EQ(part.at(10, 6), GOLD);
  // A zero scale factor and a zero-sized canvas both throw.
  EXPECT_THROW(wayfarrow::assets::scale_up(small, 0), std::invalid_argument);
  EXPECT_THROW(Canvas(0, 5), std::invalid_argument);
}

}  // namespace
