/*
 * Pins event_screen_layout for a 1600 x 1000 canvas: a vertical stack of title, narrative, choice
 * header and choice rows that moves with the number of rows, and a second column once there are
 * more than three choices. choice_panel(i) gives the rectangle of choice i and fills the left
 * column before the right. Each test builds the layout afresh from width, height and choice count.
 */
#include "core/layout/event_screen_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace wayfarrow::ui {
namespace {

TEST(EventScreenLayout, FloorDivisionRoundsDown) {
  // Plain C++ division gives -5 for -11 / 2; floor_div rounds toward negative infinity, whatever
  // the divisor's sign.
  EXPECT_EQ(floor_div(-11, 2), -6);
  EXPECT_EQ(floor_div(-10, 2), -5);
  EXPECT_EQ(floor_div(11, 2), 5);
  EXPECT_EQ(floor_div(-1, 2), -1);
  EXPECT_EQ(floor_div(0, 2), 0);
  EXPECT_EQ(floor_div(11, -2), -6);
}

TEST(EventScreenLayout, VerticalBlockByChoiceCount) {
  struct Case {
    std::size_t n;
    int columns;
    int start;
    int narrative;
    int header;
    std::vector<int> row_tops;
    int hint_y;
  };
  // Each extra row raises start by 40. The narrative sits 80 below start, the header 220 below the
  // narrative, and the first row 80 below the header. Rows are 82 apart (70 high plus a 12 gap),
  // and the hint is 92 below the last row's top; for three choices, 619 + 92 = 711.
  const Case cases[] = {
      {2, 1, 115, 195, 415, {495, 577}, 669},
      {3, 1, 75, 155, 375, {455, 537, 619}, 711},
      {4, 2, 35, 115, 335, {415, 497}, 589},
      {5, 2, -5, 75, 295, {375, 457, 539}, 631},
      // Counted by choices, six and seven would start at -45 and -85, with most of the
      // title panel above the window: they are counted by rows (three and four).
      {6, 2, 75, 155, 375, {455, 537, 619}, 711},
      {7, 2, 35, 115, 335, {415, 497, 579, 661}, 753},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const EventScreenLayout l = event_screen_layout(1600, 1000, c.n);
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.start_y, c.start);
    EXPECT_EQ(l.title_panel, (Rect{400, c.start, 800, 60}));
    EXPECT_EQ(l.title_centre, (Point{800, c.start + 25}));
    EXPECT_EQ(l.narrative_panel, (Rect{40, c.narrative, 1520, 200}));
    EXPECT_EQ(l.narrative_text, (Point{70, c.narrative + 25}));
    EXPECT_EQ(l.header_panel, (Rect{40, c.header, 1520, 60}));
    EXPECT_EQ(l.header_text, (Point{60, c.header + 15}));
    EXPECT_EQ(l.rows, static_cast<int>(c.row_tops.size()));
    EXPECT_EQ(l.hint_centre, (Point{800, c.hint_y}));
    for (int row = 0; row < l.rows; ++row) {
      EXPECT_EQ(l.choice_panel(row).y, c.row_tops[static_cast<std::size_t>(row)]);
    }
  }
}

TEST(EventScreenLayout, OneColumnUpToThreeChoices) {
  const EventScreenLayout l = event_screen_layout(1600, 1000, 3);
  // The narrative wraps 60 inside its 1520-wide panel, and a one-column choice wraps 100 inside
  // its panel.
  EXPECT_EQ(l.narrative_wrap_width, 1460);
  EXPECT_EQ(l.choice_wrap_width, 1420);
  EXPECT_EQ(l.choice_panel(0), (Rect{40, 455, 1520, 70}));
  EXPECT_EQ(l.choice_panel(2), (Rect{40, 619, 1520, 70}));
}

TEST(EventScreenLayout, TwoColumnsFillTheLeftColumnFirst) {
  struct Case {
    std::size_t n;
    std::vector<Point> corners;
  };
  const Case cases[] = {
      {4, {{40, 415}, {40, 497}, {815, 415}, {815, 497}}},
      // Five: three on the left, two on the right; the right column's third row is empty.
      {5, {{40, 375}, {40, 457}, {40, 539}, {815, 375}, {815, 457}}},
      {7, {{40, 415}, {40, 497}, {40, 579}, {40, 661}, {815, 415}, {815, 497}, {815, 579}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const EventScreenLayout l = event_screen_layout(1600, 1000, c.n);
    EXPECT_EQ(l.choice_width, 745);
    EXPECT_EQ(l.choice_wrap_width, 650);
    for (std::size_t i = 0; i < c.corners.size(); ++i) {
      SCOPED_TRACE(i);
      const Rect panel = l.choice_panel(static_cast<int>(i));
      EXPECT_EQ((Point{panel.x, panel.y}), c.corners[i]);
      EXPECT_EQ(panel.w, 745);
      EXPECT_EQ(panel.h, 70);
    }
  }
}

TEST(EventScreenLayout, TheTitlePanelIsAtLeastHalfInTheWindow) {
  // Covers every count the screen lays out, zero to seven.
  for (std::size_t n = 0; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const EventScreenLayout l = event_screen_layout(1600, 1000, n);
    EXPECT_GE(l.title_panel.y + l.title_panel.h / 2, 0);
    // The hint stays above the status panels at 800.
    EXPECT_LT(l.hint_centre.y + 15, 800);
  }
}

TEST(EventScreenLayout, DegenerateCountsStayFinite) {
  // With no choices there are no rows, and the stack starts lower, at 195.
  const EventScreenLayout none = event_screen_layout(1600, 1000, 0);
  EXPECT_EQ(none.rows, 0);
  EXPECT_EQ(none.start_y, 195);
  EXPECT_EQ(none.header_panel, (Rect{40, 495, 1520, 60}));
  EXPECT_EQ(none.hint_centre.y, 585);
  // 2^40 does not fit in an int; the count is capped at 10,000 instead, giving 5,000 rows in two
  // columns, and the stack starts above the window.
  const EventScreenLayout huge = event_screen_layout(1600, 1000, std::size_t{1} << 40);
  EXPECT_EQ(huge.choice_count, 10'000);
  EXPECT_EQ(huge.rows, 5'000);
  EXPECT_LT(huge.start_y, 0);
}

}  // namespace
}  // namespace wayfarrow::ui
