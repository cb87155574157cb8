// The score of a journey: its parts for a victory and a defeat, the caps that keep a
// generous event from buying the top of the list, and the number's form.

#include "core/journey/score.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::journey {
namespace {

// Health is set for the first health.size() members only, so the party must have at least that
// many places. The party arrives at mile 2000 as a finished victory.
state::GameState arrived(std::vector<int> health) {
  state::GameState s;
  for (std::size_t i = 0; i < health.size(); ++i) s.party[i].health = health[i];
  s.victory = true;
  s.is_game_over = true;
  s.miles_traveled = 2000;
  return s;
}

// Each survivor earns four points per health, so 82 gives 328. Member 1, with health 0, gets no
// part. Food and ammo count half, rounded down (21 gives 10), and water counts whole: 150 + 60 +
// 10 makes 220. Money counts one point per unit. The wagon earns three per health (70 gives 210).
// Each day before October earns ten (30 gives 300).
TEST(Score, AVictoryCountsSurvivorsByHealthSuppliesMoneyWagonAndTheEarlyArrival) {
  state::GameState s = arrived({82, 0, 100, 40});
  s.food = 300;     // 150
  s.water = 60;     // 60
  s.ammo = 21;      // 10
  s.money = 75;     // 75
  s.wagon_health = 70;  // 210
  s.day = 124;      // May 1 + 123 days = September 1: 30 days before October
  const JourneyScore score = score_journey(s);
  const std::vector<ScorePart> expected{
      {"Sarah, health 82", 328}, {"Mary, health 100", 400}, {"Tom, health 40", 160},
      {"Supplies left", 220},    {"Money left", 75},        {"The wagon", 210},
      {"Arrived 30 days before October", 300},
  };
  EXPECT_EQ(score.parts, expected);
  EXPECT_EQ(score.total, 328 + 400 + 160 + 220 + 75 + 210 + 300);
}

TEST(Score, PartsAreCappedAndALateArrivalEarnsNothingForTheSeason) {
  state::GameState s = arrived({100, 100, 100, 100});
  // Food far beyond any real amount checks that the supplies part stays capped.
  s.food = 9'000'000'000'000;
  s.money = 5'000'000;
  s.wagon_health = 900;
  s.day = 200;  // mid-November
  const JourneyScore score = score_journey(s);
  ASSERT_EQ(score.parts.size(), 8u);
  EXPECT_EQ(score.parts[4], (ScorePart{"Supplies left", MAX_SUPPLY_POINTS}));
  EXPECT_EQ(score.parts[5], (ScorePart{"Money left", MAX_MONEY_POINTS}));
  EXPECT_EQ(score.parts[6], (ScorePart{"The wagon", 300}));
  EXPECT_EQ(score.parts[7], (ScorePart{"Arrived 0 days before October", 0}));
  // The total shows both caps at 1000 beside four survivors at 400 each. A wagon at 900 is held at
  // 300 points, and arriving after October still lists its part, at 0.
  EXPECT_EQ(score.total, 1600 + 1000 + 1000 + 300);
}

// Without victory only the miles count, one point each. So 1999 miles is still a defeat worth
// 1999.
TEST(Score, ADefeatEarnsTheMilesMade) {
  struct Case {
    std::int64_t miles;
    std::int64_t points;
  };
  for (const Case c : {Case{0, 0}, Case{812, 812}, Case{1999, 1999}}) {
    state::GameState s;
    s.is_game_over = true;
    s.miles_traveled = c.miles;
    for (auto& m : s.party) m.health = 0;
    const JourneyScore score = score_journey(s);
    EXPECT_EQ(score.parts, (std::vector<ScorePart>{{"Miles made", c.points}}));
    EXPECT_EQ(score.total, c.points);
  }
}

// Commas fall every three digits from the right, and a total of 1 reads "point".
TEST(Score, NumbersHaveCommasBetweenThousandsAndTheConsoleLineReadsSo) {
  struct Case {
    std::int64_t points;
    const char* text;
  };
  for (const Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{4210, "4,210"},
                       Case{12345, "12,345"}, Case{123456, "123,456"}, Case{1234567, "1,234,567"}}) {
    EXPECT_EQ(format_points(c.points), c.text);
  }
  EXPECT_EQ(score_console_line(JourneyScore{{}, 4210}), "[Score] 4,210 points.");
  EXPECT_EQ(score_console_line(JourneyScore{{}, 1}), "[Score] 1 point.");
}

}  // namespace
}  // namespace wayfarrow::journey
