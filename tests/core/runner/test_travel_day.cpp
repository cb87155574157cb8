#include "core/runner/travel_day.hpp"

#include <gtest/gtest.h>

namespace {

using namespace wayfarrow::runner;
using wayfarrow::state::GameState;
using wayfarrow::ui::LogCategory;

TEST(TravelDay, OverloadCostsAMilePerFullTwoHundredPoundsDownToFive) {
  struct Case {
    wayfarrow::state::Amount weight;
    int rolled;
    int miles;
    int penalty;
  };
  const Case cases[] = {
      {1822, 15, 15, 0}, {2000, 12, 12, 0}, {2001, 18, 18, 0}, {2199, 18, 18, 0}, {2200, 18, 17, 1},
      {2399, 18, 17, 1}, {2400, 18, 16, 2}, {4600, 18, 5, 13}, {4600, 12, 5, 7},  {9'000'000'000'000'000'000, 12, 5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    const TravelMiles t = apply_overload(c.weight, c.rolled);
    EXPECT_EQ(t.miles, c.miles);
    EXPECT_EQ(t.penalty, c.penalty);
  }
}

TEST(TravelDay, WarningsFollowFoodWaterAndAilingMembers) {
  struct Case {
    const char* name;
    wayfarrow::state::Amount food, water;
    std::vector<int> health;
    std::vector<std::pair<std::string, LogCategory>> expected;
  };
  const Case cases[] = {
      {"all well", 50, 20, {100, 100, 100, 100}, {}},
      {"food low", 49, 20, {100, 100, 100, 100},
       {{"Food stores dwindling (49 lbs left). Should consider hunting soon.", LogCategory::WARNING}}},
      {"food and water critical", 19, 9, {100, 100, 100, 100},
       {{"The food barrel scrapes near empty. Hunger gnaws at everyone's belly.", LogCategory::DANGER},
        {"Canteens nearly dry. Lips crack. Eyes desperately scan for water.", LogCategory::DANGER}}},
      {"water low", 100, 10, {100, 100, 100, 100},
       {{"Water running low (10 gallons). Must find a creek.", LogCategory::WARNING}}},
      {"one dead member is ailing", 100, 100, {100, 0, 50, 50},
       {{"John looks pale and weak. Health declining.", LogCategory::WARNING}}},
      {"two ailing", 100, 100, {49, 100, 10, 100},
       {{"2 family members are ailing. Morale is low.", LogCategory::WARNING}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s;
    s.food = c.food;
    s.water = c.water;
    for (std::size_t i = 0; i < 4; ++i) s.party[i].health = c.health[i];
    const auto lines = travel_warnings(s);
    ASSERT_EQ(lines.size(), c.expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.expected[i].first);
      EXPECT_EQ(lines[i].category, c.expected[i].second);
    }
  }
}

TEST(TravelDay, JourneyEndLinesTellVictoryWagonOrFamily) {
  GameState won;
  won.victory = true;
  won.day = 140;
  won.miles_traveled = 2011;
  const auto v = journey_end_lines(won);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].text, "The Willamette Valley spreads before you\xE2\x80\x94green, fertile, endless!");
  EXPECT_EQ(v[1].text, "Oregon City at last! After 140 days and 2011 miles, your family is safe.");
  EXPECT_EQ(v[2].category, LogCategory::SUCCESS);

  GameState broken;  // the wagon lines win when both the wagon and the family are lost
  broken.wagon_health = 0;
  for (auto& m : broken.party) m.health = 0;
  EXPECT_EQ(journey_end_lines(broken).front().text, "With a final crack, the wagon axle snaps beyond repair.");

  GameState lost;
  for (auto& m : lost.party) m.health = 0;
  const auto d = journey_end_lines(lost);
  EXPECT_EQ(d.front().text, "The final member of your party breathes their last.");
  EXPECT_EQ(d.back().category, LogCategory::DANGER);
}

}  // namespace
