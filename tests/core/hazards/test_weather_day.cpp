#include "core/hazards/weather_day.hpp"

#include <gtest/gtest.h>

namespace {

using namespace wayfarrow;
using state::CalendarDate;
using state::WeatherType;

state::GameState wagon_with(state::Amount blankets, state::Amount clothes) {
  state::GameState s;
  s.inventory.clear();
  s.add_item("itm_rifle", 1);
  s.add_item("itm_blanket", blankets);
  s.add_item("itm_spare_clothes", clothes);
  return s;
}

TEST(Snow, CostsLessHealthTheMoreOfTheLivingBlanketsAndSpareClothesCover) {
  struct Case {
    state::Amount blankets;
    state::Amount clothes;
    int dead;
    int cost;
  };
  const Case cases[] = {
      {0, 0, 0, 7},   // nothing against the cold
      {4, 0, 0, 4},   // a blanket each
      {0, 4, 0, 4},   // spare clothes each
      {4, 4, 0, 1},   // both: the cold still bites a little
      {2, 2, 0, 5},   // half the party covered: a share of each
      {9, 9, 0, 1},   // more than enough covers no more than everyone
      {2, 2, 2, 1},   // two dead: two blankets and two sets cover the living
  };
  for (const Case& c : cases) {
    state::GameState s = wagon_with(c.blankets, c.clothes);
    for (int i = 0; i < c.dead; ++i) s.party[static_cast<std::size_t>(i)].health = 0;
    EXPECT_EQ(hazards::cold_cost(s, WeatherType::SNOW), c.cost) << c.blankets << " " << c.clothes << " " << c.dead;
    EXPECT_EQ(hazards::cold_cost(s, WeatherType::RAIN), 0);
  }
  state::GameState all_dead = wagon_with(0, 0);
  for (auto& m : all_dead.party) m.health = 0;
  EXPECT_EQ(hazards::cold_cost(all_dead, WeatherType::SNOW), 0);
}

TEST(WeatherMiles, RainAndStormsCostMilesSnowMostMudAndShortGrassMoreInEarlySpring) {
  const CalendarDate summer{1850, 7, 1};
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::CLEAR, summer, 500), 20);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::RAIN, summer, 500), 18);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::STORM, summer, 500), 14);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::SNOW, summer, 500), 8);
  // Mud: rain in April costs more than rain in July; past mid-April the grass is up.
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::RAIN, CalendarDate{1850, 4, 20}, 100), 14);
  // Before mid-April on the plains the oxen are short of grass even under a clear sky,
  // but not once the wagon is beyond the plains.
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::CLEAR, CalendarDate{1850, 3, 10}, 100), 12);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::RAIN, CalendarDate{1850, 3, 10}, 100), 8);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::CLEAR, CalendarDate{1850, 4, 14}, 300), 12);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::CLEAR, CalendarDate{1850, 4, 15}, 300), 20);
  EXPECT_EQ(hazards::weathered_miles(20, WeatherType::CLEAR, CalendarDate{1850, 3, 10}, 1000), 20);
}

TEST(WeatherDraw, FollowsTheTableAndTheJourneysOwnSeed) {
  hazards::WeatherTable table;
  for (int month = 1; month <= 12; ++month) {
    for (std::size_t stretch = 0; stretch < hazards::STRETCH_COUNT; ++stretch) {
      table.set(month, false, stretch, {100, 0, 0, 0});
    }
  }
  table.set(11, false, 5, {0, 0, 0, 100});
  table.set(6, false, 2, {0, 50, 50, 0});
  hazards::HazardRandom random(7);
  EXPECT_EQ(hazards::draw_weather(table, CalendarDate{1850, 11, 3}, 1700, random), WeatherType::SNOW);
  EXPECT_EQ(hazards::draw_weather(table, CalendarDate{1850, 11, 3}, 1500, random), WeatherType::CLEAR);
  int rain = 0, storm = 0;
  for (int i = 0; i < 400; ++i) {
    const WeatherType w = hazards::draw_weather(table, CalendarDate{1850, 6, 3}, 600, random);
    rain += w == WeatherType::RAIN;
    storm += w == WeatherType::STORM;
  }
  EXPECT_EQ(rain + storm, 400);
  EXPECT_GT(rain, 120);
  EXPECT_GT(storm, 120);
  // The same seed draws the same days.
  hazards::HazardRandom a(99), b(99);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(hazards::draw_weather(table, CalendarDate{1850, 6, 3}, 600, a),
              hazards::draw_weather(table, CalendarDate{1850, 6, 3}, 600, b));
  }
}

}  // namespace
