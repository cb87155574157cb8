/*
 * Covers the mapping from window pixels back to canvas pixels, and the lookups that turn a canvas
 * point into a choice index or a hint key. fit_canvas scales the 1600 x 1000 canvas into the
 * window, with bars on the spare sides; window_to_canvas undoes that and gives nothing on the bars
 * or outside the window. choice_at and button_at return the panel or box that holds the point, and
 * nothing in the gaps between them.
 */
#include "core/layout/hit_test.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace wayfarrow::ui {
namespace {

using runner::Key;

constexpr Size CANVAS{1600, 1000};

TEST(HitTest, WindowPointsGoBackToTheCanvasThroughTheScaling) {
  struct Case {
    const char* what;
    Size window;
    Point window_point;
    std::optional<Point> canvas_point;
  };
  // At 1224 x 765 the scale is 0.765, so 612 maps to 800. At 1800 x 1000 the height limits the
  // scale to 1, leaving 100-pixel bars on each side. At 1224 x 900 the image is 765 high, with 67
  // pixels of bar above it. At scale 2, 3199 maps to 1599, rounding down. Right and bottom edges
  // are exclusive.
  const Case cases[] = {
      {"scale 1: top left", {1600, 1000}, {0, 0}, Point{0, 0}},
      {"scale 1: bottom right", {1600, 1000}, {1599, 999}, Point{1599, 999}},
      {"scale 1: past the right edge", {1600, 1000}, {1600, 10}, std::nullopt},
      {"scale 1: above the window", {1600, 1000}, {10, -1}, std::nullopt},
      {"1224 x 765, no bars: the middle", {1224, 765}, {612, 382}, Point{800, 500}},
      {"1224 x 765: the last pixel", {1224, 765}, {1223, 764}, Point{1599, 999}},
      {"whole scale 2", {3200, 2000}, {3199, 1}, Point{1599, 0}},
      {"bars at the sides: on the left bar", {1800, 1000}, {50, 500}, std::nullopt},
      {"bars at the sides: on the right bar", {1800, 1000}, {1700, 500}, std::nullopt},
      {"bars at the sides: the image's first column", {1800, 1000}, {100, 0}, Point{0, 0}},
      {"bars at the sides: the image's middle", {1800, 1000}, {900, 500}, Point{800, 500}},
      {"bars above and below: on the top bar", {1224, 900}, {612, 30}, std::nullopt},
      {"bars above and below: on the bottom bar", {1224, 900}, {612, 850}, std::nullopt},
      {"bars above and below: the image's middle", {1224, 900}, {612, 67 + 382}, Point{800, 500}},
      {"a window of no size", {0, 0}, {0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(window_to_canvas(fit_canvas(CANVAS, c.window), CANVAS, c.window_point), c.canvas_point);
  }
}

TEST(HitTest, ChoicesAreTheirPanels) {
  struct Case {
    std::size_t choices;
    Point point;
    std::optional<int> choice;
  };
  // Three choices: one column of panels at y 455, 537 and 619, 70 high, x 40 to 1559.
  // Four: two columns 745 wide, rows at 415 and 497; the right column from x 815.
  const Case cases[] = {
      {3, {40, 455}, 0},           {3, {1559, 524}, 0},    {3, {800, 525}, std::nullopt},  // the gap
      {3, {800, 537}, 1},          {3, {800, 650}, 2},     {3, {39, 500}, std::nullopt},
      {3, {800, 700}, std::nullopt},  // below the last panel: the key hint
      {3, {800, 400}, std::nullopt},  // the header
      {4, {100, 420}, 0},          {4, {100, 500}, 1},     {4, {900, 420}, 2},
      {4, {900, 500}, 3},          {4, {800, 420}, std::nullopt},  // between the columns
      {5, {900, 540 + 10}, std::nullopt},  // the right column's empty third row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.choices << " choices at (" << c.point.x << ", " << c.point.y << ")");
    // The 1000 passed to choice_at is the canvas height; together with the last block, it shows
    // that rows lying wholly below it are not hit.
    EXPECT_EQ(choice_at(event_screen_layout(1600, 1000, c.choices), 1000, c.point), c.choice);
  }
  // A panel laid out below the canvas is not there to be clicked.
  EventScreenLayout tall = event_screen_layout(1600, 1000, 3);
  // Row 0 now spans 990 to 1059, and row 1 starts at 1072, entirely below the canvas.
  tall.first_row_y = 990;
  EXPECT_EQ(choice_at(tall, 1000, Point{100, 995}), 0);
  EXPECT_EQ(choice_at(tall, 1000, Point{100, 1075}), std::nullopt);
}

TEST(HitTest, PiecesOfACentredLineFollowEachOther) {
  // "[R] Restart", "  •  ", "[Q] Quit": 100, 40 and 80 wide, centred on (800, 700).
  const std::array<int, 3> widths{100, 40, 80};
  // The pieces total 220, so the line starts at 800 - 110 = 690. The height of 46 centred on 700
  // puts the top at 677. Each piece starts where the previous one ends.
  const std::vector<Rect> boxes = centred_piece_boxes(Point{800, 700}, widths, 46);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (Rect{690, 677, 100, 46}));
  EXPECT_EQ(boxes[1], (Rect{790, 677, 40, 46}));
  EXPECT_EQ(boxes[2], (Rect{830, 677, 80, 46}));

  // Only the first and third pieces are buttons, so the middle piece answers to nothing.
  const std::vector<HintButton> buttons{{boxes[0], Key::R}, {boxes[2], Key::Q}};
  EXPECT_EQ(button_at(buttons, Point{690, 677}), Key::R);
  // (789, 722) is the last pixel of the R box; 910 and 723 are the first pixels past the boxes.
  EXPECT_EQ(button_at(buttons, Point{789, 722}), Key::R);
  EXPECT_EQ(button_at(buttons, Point{800, 700}), std::nullopt) << "the bullet is no button";
  EXPECT_EQ(button_at(buttons, Point{909, 700}), Key::Q);
  EXPECT_EQ(button_at(buttons, Point{910, 700}), std::nullopt);
  EXPECT_EQ(button_at(buttons, Point{700, 723}), std::nullopt);
}

}  // namespace
}  // namespace wayfarrow::ui
