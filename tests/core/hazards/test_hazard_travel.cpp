// The hazards on the trail through the controller: the day's weather on the console
// and in the miles, snow's cost, conditions beginning and ending, deaths with their
// cause, and the camp's medicine.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/hazards/weather_day.hpp"
#include "core/runner/camp_rows.hpp"
#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow;
using runner::GameController;
using runner::GameMode;
using runner::Key;

// Every day of every stretch has `weather`; one condition, cholera, that strikes every
// living member on the first day when `certain`.
std::shared_ptr<hazards::HazardTables> tables(state::WeatherType weather, bool certain) {
  auto t = std::make_shared<hazards::HazardTables>();
  hazards::WeatherOdds odds{};
  odds[static_cast<std::size_t>(weather)] = 100;
  t->weather.emplace();
  for (int month = 1; month <= 12; ++month) {
    for (std::size_t stretch = 0; stretch < hazards::STRETCH_COUNT; ++stretch) t->weather->set(month, false, stretch, odds);
  }
  hazards::ConditionRule cholera;
  cholera.id = cholera.name = cholera.label = "cholera";
  cholera.daily_cost = 60;
  cholera.min_days = cholera.max_days = 3;
  cholera.cured_by_medicine = true;
  if (certain) cholera.risk = hazards::ConditionRisk{10000, {}, {}, {}, {100, 100, 100}, {100, 100, 100}};
  t->conditions = {cholera};
  return t;
}

class HazardTravel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30))); }

  // One day with 15 rolled miles and no event.
  void travel() { game_.advance_travel(15, 1.0); }

  wayfarrow::testing::ConsoleCapture console_;
  GameController game_{wayfarrow::testing::offline_gateway()};
};

TEST_F(HazardTravel, SnowCostsMostOfTheMilesAndHealthLessWithBlanketsAndSpareClothes) {
  game_.set_hazards(tables(state::WeatherType::SNOW, false), state::JourneyRules{true, true}, 1);
  console_.clear();
  travel();
  const auto& s = game_.game_state();
  EXPECT_EQ(s.weather, state::WeatherType::SNOW);
  EXPECT_EQ(s.miles_traveled, 6);  // 40 % of 15
  EXPECT_EQ(s.party[0].health, 99);  // a blanket and spare clothes for everyone
  const auto lines = console_.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Date: May 2, 1850 (snow)"), lines.end());

  game_.game_state().remove_item("itm_blanket", 4);
  game_.game_state().remove_item("itm_spare_clothes", 4);
  travel();
  EXPECT_EQ(s.party[0].health, 92);  // the whole cold
  // The barrels left full, so the first day's snow-melt had no room; the second's had.
  EXPECT_EQ(s.water, 100 - 4 - 4 + 1);
}

TEST_F(HazardTravel, StormsCostMilesFillTheBarrelsNoFurtherAndMayDamageTheWagon) {
  game_.set_hazards(tables(state::WeatherType::STORM, false), state::JourneyRules{true, true}, 5);
  auto& s = game_.game_state();
  for (int i = 0; i < 10; ++i) travel();
  EXPECT_EQ(s.miles_traveled, 10 * 10);  // 70 % of 15, rounded down
  // Five gallons of rain a day against four drunk: the barrels are topped up, and the
  // water beyond them runs off instead of weighing the wagon down.
  EXPECT_EQ(s.water, hazards::WATER_BARRELS_GALLONS - 4);
  EXPECT_LT(s.wagon_health, 100);
  EXPECT_GE(s.wagon_health, 100 - 10 * hazards::weather_rule(state::WeatherType::STORM).wagon_damage_max);

  // Water beyond the barrels (a spring, a trade) is kept, and the rain adds none to it.
  s.water = 150;
  travel();
  EXPECT_EQ(s.water, 150 - 4);
  s.water = 98;
  travel();
  EXPECT_EQ(s.water, 100 - 4) << "two gallons of room, two caught";
}

TEST_F(HazardTravel, AConditionBeginsIsCuredByMedicineAndADeathIsToldWithItsCause) {
  game_.set_hazards(tables(state::WeatherType::CLEAR, true), state::JourneyRules{true, true}, 2);
  game_.game_state().add_item("itm_medicine", 1);
  console_.clear();
  travel();
  std::vector<std::string> party;
  for (const auto& line : console_.lines()) {
    if (line.rfind("[Party] ", 0) == 0) party.push_back(line);
  }
  EXPECT_EQ(party, (std::vector<std::string>{"[Party] Sarah has cholera.", "[Party] John has cholera.",
                                             "[Party] Mary has cholera.", "[Party] Tom has cholera."}));
  // The camp's medicine row: shown while conditions are on, a dose for the first patient.
  game_.handle_key(Key::C);
  const auto rows = game_.camp_rows_shown();
  const auto medicine = std::find_if(rows.begin(), rows.end(), [](const runner::CampRow* r) { return r->label == "Medicine"; });
  ASSERT_NE(medicine, rows.end());
  EXPECT_EQ((*medicine)->value(game_), "1 \u00b7 Sarah");
  for (auto i = medicine - rows.begin(); i > 0; --i) game_.handle_key(Key::DOWN);
  game_.handle_key(Key::RIGHT);  // John instead
  console_.clear();
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[Camp] Gave John a dose of medicine.",
                                                        "[Party] John has recovered from cholera."}));
  game_.handle_key(Key::ESCAPE);

  console_.clear();
  travel();  // cholera takes 60 a day: the three still ill are at 40, and John falls ill again
  travel();
  const auto lines = console_.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Party] Sarah has died of cholera."), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Party] Tom has died of cholera."), lines.end());
  EXPECT_EQ(game_.game_state().party[0].cause_of_death, "cholera");
  const auto& log = game_.event_log().entries();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) { return e.text == "Sarah has died of cholera."; }));
}

TEST_F(HazardTravel, WithBothRulesOffTheTablesChangeNothing) {
  GameController plain{wayfarrow::testing::offline_gateway()};
  ASSERT_TRUE(plain.mailbox().wait_for_workers(std::chrono::seconds(30)));
  game_.set_hazards(tables(state::WeatherType::SNOW, true), state::JourneyRules{false, false}, 3);
  for (int i = 0; i < 30; ++i) {
    game_.advance_travel(12 + i % 7, 1.0);
    plain.advance_travel(12 + i % 7, 1.0);
  }
  EXPECT_EQ(game_.game_state(), plain.game_state());
  EXPECT_EQ(game_.game_state().weather, state::WeatherType::CLEAR);
  const auto rows = game_.camp_rows_shown();
  EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const runner::CampRow* r) { return r->label == "Medicine"; }));
}

}  // namespace
