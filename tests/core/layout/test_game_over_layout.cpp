#include "core/layout/game_over_layout.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

TEST(GameOverLayout, GameOverScreenAt1600) {
  constexpr GameOverLayout l = game_over_layout(1600);
  EXPECT_EQ(l.banner, (Rect{400, 100, 800, 120}));
  EXPECT_EQ(l.title_centre, (Point{800, 160}));
  EXPECT_EQ(l.message_centre, (Point{800, 260}));
  EXPECT_EQ(l.date_centre, (Point{800, 303}));
  EXPECT_EQ(l.statistics_panel, (Rect{450, 340, 700, 280}));
  EXPECT_EQ(l.heading_centre, (Point{800, 365}));
  EXPECT_EQ(l.stat_lines, (std::array<Point, 3>{Point{600, 420}, Point{600, 470}, Point{600, 520}}));
  EXPECT_EQ(l.hint_panel, (Rect{500, 660, 600, 80}));
}

}  // namespace
}  // namespace wayfarrow::ui
