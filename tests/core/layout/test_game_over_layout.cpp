/*
 * Checks game_over_layout at a canvas width of 1600. One test pins every panel and text anchor to
 * exact coordinates. The other checks that the last row of each list stays inside its panel, and
 * that the panels stack without overlap down to the 1000-pixel bottom.
 */
#include "core/layout/game_over_layout.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

TEST(GameOverLayout, GameOverScreenAt1600) {
  // constexpr, so the layout can be computed at compile time.
  constexpr GameOverLayout l = game_over_layout(1600);
  EXPECT_EQ(l.banner, (Rect{400, 20, 800, 100}));
  EXPECT_EQ(l.title_centre, (Point{800, 70}));
  EXPECT_EQ(l.message_centre, (Point{800, 146}));
  EXPECT_EQ(l.date_centre, (Point{800, 182}));
  EXPECT_EQ(l.statistics_panel, (Rect{30, 210, 580, 460}));
  EXPECT_EQ(l.heading_centre, (Point{320, 235}));
  // Statistic lines are 30 apart, starting 52 below the panel's top.
  EXPECT_EQ(l.stat_lines, (std::array<Point, 3>{Point{55, 262}, Point{55, 292}, Point{55, 322}}));
  EXPECT_EQ(l.score_first_line, (Point{55, 394}));
  EXPECT_EQ(l.score_total_line, (Point{55, 634}));
  EXPECT_EQ(l.best_panel, (Rect{630, 210, 940, 460}));
  EXPECT_EQ(l.graves_panel, (Rect{30, 684, 1540, 170}));
  EXPECT_EQ(l.hint_panel, (Rect{380, 886, 840, 64}));
}

TEST(GameOverLayout, EveryRowFitsInsideItsPanel) {
  constexpr GameOverLayout l = game_over_layout(1600);
  // True when inner lies wholly within outer; shared edges count as inside.
  const auto inside = [](Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  // The last score part's line stays above the total's rule.
  EXPECT_LT(l.score_first_line.y + GameOverLayout::SCORE_STEP * static_cast<int>(GAME_OVER_SCORE_ROWS - 1) + 20,
            l.score_total_line.y - 6);
  // Ten rows of the best ten and the note under them.
  EXPECT_TRUE(inside(game_over_best_row(l, GAME_OVER_BEST_ROWS - 1), l.best_panel));
  // The last grave row stands for all of them, since rows only grow downward from the first.
  EXPECT_TRUE(inside(game_over_grave_row(l, GAME_OVER_GRAVE_ROWS - 1), l.graves_panel));
  EXPECT_LT(l.graves_panel.y + l.graves_panel.h, l.diary_note_centre.y - 8);
  EXPECT_LT(l.diary_note_centre.y + 8, l.hint_panel.y);
  EXPECT_LE(l.hint_panel.y + l.hint_panel.h, 1000);
  // Neither column's panel runs into the other.
  EXPECT_LT(l.statistics_panel.x + l.statistics_panel.w, l.best_panel.x);
}

}  // namespace
}  // namespace wayfarrow::ui
