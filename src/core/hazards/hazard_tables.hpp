#pragma once
// The trail's hazards as data: the weather's odds by month and stretch (weather.json)
// and the conditions a member can suffer, with their daily cost, length, cures and the
// day's risks that bring them on (conditions.json). Both files are read once at start
// and checked whole; a file that fails is named on the console and the journey plays
// without that hazard, never a failed start.
//
// Plain values once read; shared read-only between the controller and anyone else.

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/calendar.hpp"
#include "core/state/weather.hpp"

namespace wayfarrow::hazards {

inline constexpr std::size_t STRETCH_COUNT = 7;

// The weights of clear, rain, storm and snow (in that order), in percent; they add up
// to 100.
using WeatherOdds = std::array<int, state::WEATHER_COUNT>;

class WeatherTable {
 public:
  // The odds for `date` in stretch number `stretch` (route order, 0 to 6; larger ones
  // read the last). A month may give its second half (from the 16th) odds of its own.
  const WeatherOdds& odds(state::CalendarDate date, std::size_t stretch) const;

  // Sets the odds of month `month` (1 to 12), half `late` (false: the whole month or its
  // first half), in stretch `stretch`. A month set only once reads the same in both halves.
  void set(int month, bool late, std::size_t stretch, const WeatherOdds& odds);

 private:
  // [month - 1][half][stretch]
  std::array<std::array<std::array<WeatherOdds, STRETCH_COUNT>, 2>, 12> odds_{};
};

// What a day's circumstances multiply a condition's daily chance by, in percent.
struct ConditionRisk {
  // Chance a day for each living member without the condition, in parts of 10,000.
  int per_10000 = 0;
  // Only in these stretches (by name), months (1 to 12) and weathers; empty: any.
  std::vector<std::string> stretches;
  std::vector<int> months;
  std::vector<state::WeatherType> weather;
  // By pace (steady, strenuous, grueling) and rations (filling, meager, bare bones); a
  // day in camp counts as steady.
  std::array<int, 3> pace_percent{100, 100, 100};
  std::array<int, 3> rations_percent{100, 100, 100};
};

struct ConditionRule {
  std::string id;     // "mountain_fever"
  std::string name;   // as the lines say it: "mountain fever", "a broken leg"
  std::string label;  // as the status panel shows it, at most 10 characters: "fever"
  int daily_cost = 0;  // health a day
  int min_days = 1;
  int max_days = 1;
  bool cured_by_rest = false;      // a day in camp counts two and costs half
  bool cured_by_medicine = false;  // a dose from the camp ends it
  bool cured_by_doctor = false;    // the doctor's skill may end it early, each day
  std::optional<ConditionRisk> risk;  // absent: it begins only from events
};

struct HazardTables {
  std::optional<WeatherTable> weather;  // absent: the file failed, the sky stays clear
  std::vector<ConditionRule> conditions;  // empty: nobody falls ill

  const ConditionRule* condition(std::string_view id) const;
};

// The weather table from weather.json's object, or nothing with `failure` set to
// "{field}: {message}".
std::optional<WeatherTable> read_weather_table(const nlohmann::json& data, std::string& failure);

// The conditions from conditions.json's object, or nothing with `failure` set.
std::optional<std::vector<ConditionRule>> read_conditions(const nlohmann::json& data, std::string& failure);

// Reads `folder`/weather.json and `folder`/conditions.json; a file that fails is named
// on the console with its failing field and left out, a missing one is simply absent.
std::shared_ptr<const HazardTables> load_hazard_tables(const std::filesystem::path& folder);

}  // namespace wayfarrow::hazards
