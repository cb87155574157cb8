/*
 * Tests the loading of hazard tables. The shipped trail folder's weather and conditions are
 * checked against the trail's climate and ills. read_weather_table and read_conditions get one
 * valid document, then copies spoiled one way each. Weather odds are four weights per month and
 * stretch, indexed by weather type and summing to 100, and a month may be split into early and
 * late halves. Every rejection must begin with the path of the bad field, such as weather.Kansas
 * River.May.
 */
#include "core/hazards/hazard_tables.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/shipped_trail.hpp"

namespace {

using namespace wayfarrow;
using hazards::WeatherOdds;
using nlohmann::json;
using state::CalendarDate;

// Index of snow within a WeatherOdds array.
constexpr std::size_t SNOW = 3;
// Stretch indexes agree with the order valid_weather lists the stretch names: Eastern Plains 0
// through Oregon Country 6.
constexpr std::size_t EASTERN_PLAINS = 0;
constexpr std::size_t WESTERN_PLAINS = 2;
constexpr std::size_t ROCKY_MOUNTAINS = 3;
constexpr std::size_t BLUE_MOUNTAINS = 5;

const hazards::HazardTables& shipped() {
  // Loaded once into a function-local static and shared by every test that reads the shipped
  // tables.
  static const auto tables = hazards::load_hazard_tables(wayfarrow::testing::shipped_trail_folder());
  return *tables;
}

TEST(WeatherTable, ShippedTableFollowsTheTrailsClimateByMonthAndStretch) {
  ASSERT_TRUE(shipped().weather.has_value());
  const hazards::WeatherTable& table = *shipped().weather;
  // Snow is likely in the Blue Mountains from late October, and likelier than early in
  // the month; none on the Platte in July; possible in the Rockies from September.
  EXPECT_GE(table.odds(CalendarDate{1850, 10, 20}, BLUE_MOUNTAINS)[SNOW], 40);
  // Early October snow must be rarer than on the 16th, which falls in the late half.
  EXPECT_LT(table.odds(CalendarDate{1850, 10, 5}, BLUE_MOUNTAINS)[SNOW],
            table.odds(CalendarDate{1850, 10, 16}, BLUE_MOUNTAINS)[SNOW]);
  EXPECT_GT(table.odds(CalendarDate{1850, 11, 1}, BLUE_MOUNTAINS)[SNOW], 50);
  EXPECT_EQ(table.odds(CalendarDate{1850, 7, 10}, WESTERN_PLAINS)[SNOW], 0);
  EXPECT_GT(table.odds(CalendarDate{1850, 9, 10}, ROCKY_MOUNTAINS)[SNOW], 0);
  // Thunderstorms in May and June, dry heat beyond the Platte in July.
  EXPECT_GT(table.odds(CalendarDate{1850, 6, 1}, WESTERN_PLAINS)[2], table.odds(CalendarDate{1850, 8, 1}, WESTERN_PLAINS)[2]);
  // Stretch 4 is Idaho Valley; weight 0 is clear weather.
  EXPECT_GE(table.odds(CalendarDate{1850, 7, 1}, 4)[0], 85);
  // Cold rain and mud in March on the plains.
  EXPECT_GE(table.odds(CalendarDate{1850, 3, 1}, EASTERN_PLAINS)[1], 30);
  // Days 1 and 20 fall in both halves of any month given in halves, so each half must also sum to
  // 100.
  for (int month = 1; month <= 12; ++month) {
    for (std::size_t stretch = 0; stretch < hazards::STRETCH_COUNT; ++stretch) {
      for (const int day : {1, 20}) {
        const WeatherOdds& odds = table.odds(CalendarDate{1850, month, day}, stretch);
        EXPECT_EQ(odds[0] + odds[1] + odds[2] + odds[3], 100) << month << "/" << day << " stretch " << stretch;
      }
    }
  }
}

// A whole valid table, every month of every stretch clear.
json valid_weather() {
  json stretches = json::object();
  for (const char* stretch : {"Eastern Plains", "Kansas River", "Western Plains", "Rocky Mountains", "Idaho Valley",
                              "Blue Mountains", "Oregon Country"}) {
    json months = json::object();
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"}) {
      // All the weight on index 0, clear.
      months[month] = json::array({100, 0, 0, 0});
    }
    stretches[stretch] = months;
  }
  // The table sits under a single top-level weather key; the "extra key" case shows that any other
  // top-level key fails.
  return json{{"weather", stretches}};
}

TEST(WeatherTable, LoadRejectsEveryMalformedPartNamingItsField) {
  std::string failure;
  // The unspoiled document must load, so each later failure comes from its one spoil.
  ASSERT_TRUE(hazards::read_weather_table(valid_weather(), failure).has_value()) << failure;

  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* field;
  };
  // Fields are paths from the root; a bad weight is named down to its index, and a half missing
  // from a split month is named down to early or late.
  const Case cases[] = {
      {"weights off 100", [](json& d) { d["weather"]["Kansas River"]["May"] = {50, 20, 20, 0}; },
       "weather.Kansas River.May"},
      {"three weights", [](json& d) { d["weather"]["Kansas River"]["May"] = {50, 50, 0}; }, "weather.Kansas River.May"},
      {"negative weight", [](json& d) { d["weather"]["Idaho Valley"]["June"] = {110, -10, 0, 0}; },
       "weather.Idaho Valley.June[0]"},
      {"month missing", [](json& d) { d["weather"]["Blue Mountains"].erase("October"); },
       "weather.Blue Mountains.October"},
      {"unknown month", [](json& d) { d["weather"]["Blue Mountains"]["Octember"] = {100, 0, 0, 0}; },
       "weather.Blue Mountains.Octember"},
      {"unknown stretch", [](json& d) { d["weather"]["Great Basin"] = json::object(); }, "weather.Great Basin"},
      {"stretch missing", [](json& d) { d["weather"].erase("Oregon Country"); }, "weather.Oregon Country"},
      {"half without late", [](json& d) { d["weather"]["Blue Mountains"]["October"] = {{"early", {100, 0, 0, 0}}}; },
       "weather.Blue Mountains.October.late"},
      {"extra key", [](json& d) { d["note"] = "x"; }, "weather"},
  };
  for (const Case& c : cases) {
    json data = valid_weather();
    c.spoil(data);
    failure.clear();
    EXPECT_FALSE(hazards::read_weather_table(data, failure).has_value()) << c.what;
    // rfind(field, 0) == 0 holds only when the failure text starts with the field path; the rest
    // of the message is not checked.
    EXPECT_EQ(failure.rfind(c.field, 0), 0u) << c.what << ": " << failure;
  }
}

// A split month reads early weights through the 15th and late weights from the 16th.
TEST(WeatherTable, AMonthGivenInHalvesReadsItsLateHalfFromTheSixteenth) {
  json data = valid_weather();
  data["weather"]["Blue Mountains"]["October"] = {{"early", {90, 0, 0, 10}}, {"late", {50, 0, 0, 50}}};
  std::string failure;
  const auto table = hazards::read_weather_table(data, failure);
  ASSERT_TRUE(table.has_value()) << failure;
  // The 15th still reads the early half's 10 snow; the 16th reads the late half's 50.
  EXPECT_EQ(table->odds(CalendarDate{1850, 10, 15}, BLUE_MOUNTAINS)[SNOW], 10);
  EXPECT_EQ(table->odds(CalendarDate{1850, 10, 16}, BLUE_MOUNTAINS)[SNOW], 50);
  // November was left whole and clear, so the split does not spill into the next month.
  EXPECT_EQ(table->odds(CalendarDate{1850, 11, 16}, BLUE_MOUNTAINS)[SNOW], 0);
}

TEST(ConditionsTable, ShippedTableNamesTheTrailsIllsAndHurts) {
  for (const char* id : {"dysentery", "cholera", "measles", "mountain_fever", "broken_arm", "broken_leg", "snakebite",
                         "exhaustion", "frostbite"}) {
    // condition gives a null pointer for an id the tables lack.
    const auto* rule = shipped().condition(id);
    ASSERT_NE(rule, nullptr) << id;
    EXPECT_GT(rule->daily_cost, 0) << id;
    EXPECT_LE(rule->min_days, rule->max_days) << id;
    // Every shipped condition can end early by at least one cure.
    EXPECT_TRUE(rule->cured_by_rest || rule->cured_by_medicine || rule->cured_by_doctor) << id;
  }
  // Cholera rides along the Platte in early summer, and only there.
  const auto& cholera = *shipped().condition("cholera")->risk;
  // The shipped cholera rule must carry a risk, since it is dereferenced above.
  EXPECT_NE(std::find(cholera.stretches.begin(), cholera.stretches.end(), "Western Plains"), cholera.stretches.end());
  EXPECT_NE(std::find(cholera.months.begin(), cholera.months.end(), 6), cholera.months.end());
  EXPECT_EQ(std::find(cholera.months.begin(), cholera.months.end(), 10), cholera.months.end());
}

json valid_condition() {
  // A minimal valid condition: days as a [min, max] pair, one cure, and a risk tied to rain.
  return json{{"id", "ague"}, {"name", "the ague"}, {"label", "ague"}, {"daily_cost", 2}, {"days", {3, 5}},
              {"cures", {"rest"}}, {"risk", {{"per_10000", 10}, {"weather", {"rain"}}}}};
}

TEST(ConditionsTable, LoadRejectsEveryMalformedConditionNamingItsField) {
  std::string failure;
  ASSERT_TRUE(hazards::read_conditions(json{{"conditions", {valid_condition()}}}, failure).has_value()) << failure;
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* field;
  };
  // Condition fields are named under conditions[0]; a reversed days pair is reported at days[1],
  // the upper bound that falls below the lower.
  const Case cases[] = {
      {"label too long", [](json& c) { c["label"] = "the shaking ague"; }, "conditions[0].label"},
      {"unknown cure", [](json& c) { c["cures"] = {"prayer"}; }, "conditions[0].cures"},
      {"days reversed", [](json& c) { c["days"] = {5, 3}; }, "conditions[0].days[1]"},
      {"cost negative", [](json& c) { c["daily_cost"] = -1; }, "conditions[0].daily_cost"},
      {"unknown stretch", [](json& c) { c["risk"]["stretches"] = {"Great Basin"}; }, "conditions[0].risk.stretches"},
      {"unknown weather", [](json& c) { c["risk"]["weather"] = {"fog"}; }, "conditions[0].risk.weather"},
      {"month 13", [](json& c) { c["risk"]["months"] = {13}; }, "conditions[0].risk.months"},
      {"unknown key", [](json& c) { c["contagious"] = true; }, "conditions[0].contagious"},
      {"id missing", [](json& c) { c.erase("id"); }, "conditions[0].id"},
  };
  for (const Case& c : cases) {
    json condition = valid_condition();
    c.spoil(condition);
    failure.clear();
    EXPECT_FALSE(hazards::read_conditions(json{{"conditions", {condition}}}, failure).has_value()) << c.what;
    EXPECT_EQ(failure.rfind(c.field, 0), 0u) << c.what << ": " << failure;
  }
  failure.clear();
  // Two copies of one condition fail on the second, at index 1, for repeating the first one's id.
  EXPECT_FALSE(hazards::read_conditions(json{{"conditions", {valid_condition(), valid_condition()}}}, failure));
  EXPECT_EQ(failure, "conditions[1].id: repeats an earlier condition's");
}

}  // namespace
