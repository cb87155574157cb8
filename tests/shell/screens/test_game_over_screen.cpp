#include "shell/screens/game_over_screen.hpp"

#include <gtest/gtest.h>

#include "core/layout/game_over_layout.hpp"
#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

// Where the panels and lines stand is the layout's to say (its own tests check the
// numbers); these tests read the places from it and check what is drawn there.
constexpr GameOverLayout LAYOUT = game_over_layout(1600);

class GameOverScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(const state::GameState& s) {
    render_game_over_screen(ui(), s);
    return frame();
  }
};

TEST_F(GameOverScreenTest, VictoryAndDefeatColours) {
  struct Case {
    bool victory;
    Rgba background;
    Rgba banner;
    Rgba border;
    Rgba message;
  };
  // The message is dark brown on the light victory green, where off-white did not read.
  const Case cases[] = {{true, PLAINS_GREEN, DARK_BLUE, GOLD, DARK_BROWN},
                        {false, DARK_GRAY, BLACK, BRIGHT_RED, OFF_WHITE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.victory);
    state::GameState s;
    s.victory = c.victory;
    const FrameImage f = draw(s);
    EXPECT_EQ(f.at(5, 5), c.background);
    const Rect banner = LAYOUT.banner;
    EXPECT_TRUE(all_colour(f, Rect{banner.x, banner.y, banner.w, 6}, c.border));
    EXPECT_EQ(f.at(banner.x + banner.w - 20, banner.y + banner.h - 10), c.banner);
    // The title in the border colour, emoji from the symbol face at both ends.
    const Point title = LAYOUT.title_centre;
    EXPECT_GT(count_colour(f, Rect{title.x - 350, title.y - 20, 700, 40}, c.border), 200);
    // The message, then the statistics on parchment.
    const Rect message{LAYOUT.message_centre.x - 400, LAYOUT.message_centre.y - 14, 800, 28};
    EXPECT_GT(count_colour(f, message, c.message), 100);
    EXPECT_GE(screen_checks::strongest_contrast(f, message, c.background), LARGE_TEXT_CONTRAST);
    const Rect panel = LAYOUT.statistics_panel;
    EXPECT_TRUE(all_colour(f, Rect{panel.x, panel.y, panel.w, 6}, DARK_BROWN));
    EXPECT_EQ(f.at(panel.x + panel.w - 20, panel.y + panel.h - 20), TAN);
    const Point heading = LAYOUT.heading_centre;
    EXPECT_GT(count_colour(f, Rect{heading.x - 240, heading.y - 13, 480, 28}, DARK_BROWN), 100)
        << "statistics heading";
    const auto& [days, miles, survivors] = LAYOUT.stat_lines;
    EXPECT_GT(count_colour(f, Rect{days.x, days.y, 300, 26}, DARK_BROWN), 100) << "days";
    EXPECT_GT(count_colour(f, Rect{miles.x, miles.y, 300, 26}, DARK_BROWN), 100) << "miles";
    // The restart hint.
    const Rect hint = LAYOUT.hint_panel;
    EXPECT_TRUE(all_colour(f, Rect{hint.x, hint.y, hint.w, 6}, GOLD));
    EXPECT_GT(count_colour(f, Rect{500, 904, 600, 28}, BRIGHT_YELLOW), 100);
  }
}

TEST_F(GameOverScreenTest, SurvivorsColouredByHowManyLive) {
  struct Case {
    std::vector<int> health;
    Rgba colour;
  };
  // Dark shades of green, orange and red: the base colours do not read on tan.
  const Case cases[] = {
      {{100, 100, 100, 100}, DARK_GREEN}, {{100, 0, 100, 100}, DARK_GREEN}, {{0, 0, 100, 100}, DARK_ORANGE},
      {{0, 0, 0, 1}, DARK_ORANGE},        {{0, 0, 0, 0}, DARK_RED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.health));
    state::GameState s;
    for (std::size_t i = 0; i < 4; ++i) s.party[i].health = c.health[i];
    const FrameImage f = draw(s);
    const Point survivors = LAYOUT.stat_lines[2];
    const Rect line{survivors.x, survivors.y, 400, 26};
    EXPECT_GT(count_colour(f, line, c.colour), 100);
    EXPECT_GE(screen_checks::strongest_contrast(f, line, TAN), TEXT_CONTRAST);
    for (const Rgba other : {DARK_GREEN, DARK_ORANGE, DARK_RED}) {
      if (!(other == c.colour)) {
        EXPECT_EQ(count_colour(f, line, other), 0);
      }
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
