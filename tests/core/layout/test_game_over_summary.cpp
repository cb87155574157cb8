/*
 * Tests game_over_summary, which turns a finished GameState into the strings and colours of the
 * game-over screen. A won game gets one palette, title and arrival message. A lost game gets
 * another, with its message chosen from food alone. The survivors line counts party members with
 * health above zero, and its colour follows that count. The date line is the departure date plus
 * day minus one days.
 */
#include "core/layout/game_over_summary.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

// Copies the given health values onto the first party members; extra values are ignored, and
// members without a value keep their default health.
state::GameState state_with_health(std::vector<int> health) {
  state::GameState s;
  for (std::size_t i = 0; i < health.size() && i < s.party.size(); ++i) s.party[i].health = health[i];
  return s;
}

TEST(GameOverSummary, Victory) {
  state::GameState s;
  s.victory = true;
  s.day = 131;
  s.miles_traveled = 2004;
  const GameOverSummary g = game_over_summary(s);
  EXPECT_EQ(g.background, PLAINS_GREEN);
  EXPECT_EQ(g.banner_fill, DARK_BLUE);
  EXPECT_EQ(g.banner_border, GOLD);
  EXPECT_EQ(g.title, "\U0001F389 VICTORY! \U0001F389");
  // The default state has a party of four, all counted as survivors.
  EXPECT_EQ(g.message, "You reached Oregon City after 131 days!");
  EXPECT_EQ(g.message_colour, DARK_BROWN);
  EXPECT_EQ(g.days_line, "\U0001F4C5 Days Traveled: 131");
  EXPECT_EQ(g.miles_line, "\U0001F5FA\uFE0F  Miles Covered: 2004");
  EXPECT_EQ(g.survivors_line, "\U0001F465 Survivors: 4 / 4");
  // May 1 plus 130 days: 30 to the end of May, then 30, 31 and 31 for June to August, and 8 more.
  EXPECT_EQ(g.date_line, "Arrived on September 8, 1850");  // May 1 and 130 days on
}

TEST(GameOverSummary, TheDateFollowsTheDepartureAndTheEnd) {
  state::GameState s;
  s.departure = {1850, 3, 22};
  s.day = 11;  // across the end of March
  // March 22 plus 10 days is April 1.
  EXPECT_EQ(game_over_summary(s).date_line, "The journey ended on April 1, 1850");
  s.victory = true;
  s.day = 286;  // into the next year
  // March 22 plus 285 days: 9 days to the end of March and 275 to the end of December, then one
  // more.
  EXPECT_EQ(game_over_summary(s).date_line, "Arrived on January 1, 1851");
}

TEST(GameOverSummary, DefeatMessageLooksOnlyAtFood) {
  struct Case {
    std::int64_t food;
    std::int64_t wagon;
    std::vector<int> health;
    std::string_view message;
  };
  // Victory is left false, so each case is a defeat. Zero food starves the party even at full
  // health; any other food gives the general message, whatever the health and the wagon.
  const Case cases[] = {
      {0, 0, {100, 100, 100, 100}, "Your party starved on the trail..."},
      {0, 80, {0, 0, 0, 0}, "Your party starved on the trail..."},
      {12, 80, {0, 0, 0, 0}, "Your party did not survive the journey..."},
      {12, 0, {50, 50, 50, 50}, "Your party did not survive the journey..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    state::GameState s = state_with_health(c.health);
    s.food = c.food;
    s.wagon_health = c.wagon;
    const GameOverSummary g = game_over_summary(s);
    EXPECT_EQ(g.message, c.message);
    EXPECT_EQ(g.message_colour, OFF_WHITE);
    EXPECT_EQ(g.background, DARK_GRAY);
    EXPECT_EQ(g.banner_fill, BLACK);
    EXPECT_EQ(g.banner_border, BRIGHT_RED);
    EXPECT_EQ(g.title, "\U0001F480 GAME OVER \U0001F480");
  }
}

TEST(GameOverSummary, SurvivorsAndTheirColour) {
  struct Case {
    std::vector<int> health;
    std::string_view line;
    Rgba colour;
  };
  // Health 1 and 5 count as alive and 0 does not. More than two survivors are green, one or two
  // orange, and none red.
  const Case cases[] = {
      {{100, 100, 100, 100}, "\U0001F465 Survivors: 4 / 4", DARK_GREEN},
      {{1, 100, 100, 0}, "\U0001F465 Survivors: 3 / 4", DARK_GREEN},
      {{0, 100, 0, 5}, "\U0001F465 Survivors: 2 / 4", DARK_ORANGE},
      {{0, 0, 0, 1}, "\U0001F465 Survivors: 1 / 4", DARK_ORANGE},
      {{0, 0, 0, 0}, "\U0001F465 Survivors: 0 / 4", DARK_RED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const GameOverSummary g = game_over_summary(state_with_health(c.health));
    EXPECT_EQ(g.survivors_line, c.line);
    EXPECT_EQ(g.survivors_colour, c.colour);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
