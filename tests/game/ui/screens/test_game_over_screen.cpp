#include "game/ui/screens/game_over_screen.hpp"

#include <gtest/gtest.h>

#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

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
    EXPECT_TRUE(all_colour(f, Rect{400, 100, 800, 6}, c.border));
    EXPECT_EQ(f.at(1180, 210), c.banner);
    // The title in the border colour, emoji from the symbol face at both ends.
    EXPECT_GT(count_colour(f, Rect{450, 140, 700, 40}, c.border), 200);
    // The message around y 260, the statistics on parchment.
    EXPECT_GT(count_colour(f, Rect{400, 246, 800, 28}, c.message), 100);
    EXPECT_GE(screen_checks::strongest_contrast(f, Rect{400, 246, 800, 28}, c.background), LARGE_TEXT_CONTRAST);
    EXPECT_TRUE(all_colour(f, Rect{450, 340, 700, 6}, DARK_BROWN));
    EXPECT_EQ(f.at(1130, 600), TAN);
    EXPECT_GT(count_colour(f, Rect{560, 352, 480, 28}, DARK_BROWN), 100) << "statistics heading";
    EXPECT_GT(count_colour(f, Rect{600, 420, 300, 26}, DARK_BROWN), 100) << "days";
    EXPECT_GT(count_colour(f, Rect{600, 470, 300, 26}, DARK_BROWN), 100) << "miles";
    // The restart hint.
    EXPECT_TRUE(all_colour(f, Rect{500, 660, 600, 6}, GOLD));
    EXPECT_GT(count_colour(f, Rect{520, 686, 560, 28}, BRIGHT_YELLOW), 100);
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
    const Rect line{600, 520, 400, 26};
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
