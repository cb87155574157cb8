/*
 * Loads the trail's optional weather and condition tables from JSON files in a folder and checks
 * them strictly. On the first problem, each reader throws a local Failure that carries a dotted
 * field path such as "conditions[2].days[1]" and a message. read_weather_table and read_conditions
 * catch it and return no table, handing back "field: message" through their failure argument.
 * load_hazard_tables reads each file on its own, prints a "[Trail]" console line for a file that
 * is present but refused, and shares the result as a const HazardTables.
 */
#include "core/hazards/hazard_tables.hpp"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>

#include "core/base/console.hpp"
#include "core/trail/trail_json_file.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::hazards {

namespace {

using nlohmann::json;

// Month keys of weather.json must be spelled exactly as here; the index plus one is the month
// number.
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
// The only cure names a condition may list; each one sets one cured_by flag.
constexpr std::array<std::string_view, 3> CURES = {"rest", "medicine", "doctor"};
constexpr int MAX_LABEL_LENGTH = 10;
constexpr int MAX_DAILY_COST = 50;
constexpr int MAX_DAYS = 60;
constexpr int MAX_PERCENT = 1000;

// Not derived from std::exception: only the two readers' catch clauses take it, and other
// exceptions pass through them.
struct Failure {
  std::string field;
  std::string message;
};

[[noreturn]] void fail(std::string field, std::string message) { throw Failure{std::move(field), std::move(message)}; }

// Refuses a non-object first, then the first key not in `allowed`, then the first key of
// `required` that is absent. The error names the offending key under `where`, e.g.
// "conditions[0].risk.extra".
void check_keys(const json& object, const std::string& where, std::initializer_list<std::string_view> allowed,
                std::initializer_list<std::string_view> required) {
  if (!object.is_object()) fail(where, std::string("must be an object, not ") + object.type_name());
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      fail(where + "." + item.key(), "unknown key");
    }
  }
  for (const auto key : required) {
    if (!object.contains(key)) fail(where + "." + std::string(key), "missing");
  }
}

// Accepts only JSON integers inside [low, high], compared as long long, so 2.0 or "2" is refused.
// For days [5, 3], the longest is read with low = 5 and fails as "must be a whole number from 5 to
// 60".
int whole_in(const json& value, const std::string& field, int low, int high) {
  if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
    fail(field, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value.get<int>();
}

std::string text_of(const json& value, const std::string& field) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) fail(field, "must be a text that is not empty");
  return value.get<std::string>();
}

// The four weights must each be 0 to 100 and add up to exactly 100, e.g. [70, 20, 10, 0]; [60, 20,
// 10, 0] fails with "not 90".
WeatherOdds read_odds(const json& value, const std::string& field) {
  if (!value.is_array() || value.size() != state::WEATHER_COUNT) {
    fail(field, "must be four weights: clear, rain, storm, snow");
  }
  WeatherOdds odds{};
  int total = 0;
  for (std::size_t i = 0; i < odds.size(); ++i) {
    odds[i] = whole_in(value[i], field + "[" + std::to_string(i) + "]", 0, 100);
    total += odds[i];
  }
  if (total != 100) fail(field, "weights must add up to 100, not " + std::to_string(total));
  return odds;
}

// Matches each WeatherType's to_string name in enum order; an unmatched text gives nothing, and
// the caller fails.
std::optional<state::WeatherType> weather_named(std::string_view name) {
  for (int i = 0; i < state::WEATHER_COUNT; ++i) {
    const auto type = static_cast<state::WeatherType>(i);
    if (state::to_string(type) == name) return type;
  }
  return std::nullopt;
}

// Each percentage may run up to 1000; catch_conditions indexes the three by pace and by rations.
std::array<int, 3> read_percents(const json& value, const std::string& field) {
  if (!value.is_array() || value.size() != 3) fail(field, "must be three percentages");
  std::array<int, 3> percents{};
  for (std::size_t i = 0; i < 3; ++i) percents[i] = whole_in(value[i], field + "[" + std::to_string(i) + "]", 0, MAX_PERCENT);
  return percents;
}

// Only per_10000 is required. An absent list stays empty, which catch_conditions reads as no
// restriction, and an absent percent list keeps ConditionRisk's default.
ConditionRisk read_risk(const json& object, const std::string& field) {
  check_keys(object, field, {"per_10000", "stretches", "months", "weather", "pace_percent", "rations_percent"},
             {"per_10000"});
  ConditionRisk risk;
  risk.per_10000 = whole_in(object.at("per_10000"), field + ".per_10000", 0, 10000);
  if (object.contains("stretches")) {
    const json& list = object.at("stretches");
    if (!list.is_array()) fail(field + ".stretches", "must be a list");
    for (const json& name : list) {
      const std::string stretch = text_of(name, field + ".stretches");
      // A stretch must match a TRAIL_SEGMENTS name exactly, so a risk cannot name a stretch the
      // trail lacks.
      const bool known = std::any_of(ui::TRAIL_SEGMENTS.begin(), ui::TRAIL_SEGMENTS.end(),
                                     [&](const ui::TrailSegment& s) { return s.name == stretch; });
      if (!known) fail(field + ".stretches", "no stretch is called \"" + stretch + "\"");
      risk.stretches.push_back(stretch);
    }
  }
  if (object.contains("months")) {
    const json& list = object.at("months");
    if (!list.is_array()) fail(field + ".months", "must be a list");
    for (const json& month : list) risk.months.push_back(whole_in(month, field + ".months", 1, 12));
  }
  if (object.contains("weather")) {
    const json& list = object.at("weather");
    if (!list.is_array()) fail(field + ".weather", "must be a list");
    for (const json& name : list) {
      const auto type = weather_named(text_of(name, field + ".weather"));
      if (!type) fail(field + ".weather", "must name clear, rain, storm or snow");
      risk.weather.push_back(*type);
    }
  }
  if (object.contains("pace_percent")) risk.pace_percent = read_percents(object.at("pace_percent"), field + ".pace_percent");
  if (object.contains("rations_percent")) {
    risk.rations_percent = read_percents(object.at("rations_percent"), field + ".rations_percent");
  }
  return risk;
}

// A rule needs id, name, label, daily_cost, days and cures. Risk is optional; without it,
// catch_conditions never starts the condition, and only begin_condition or adopt_conditions can.
ConditionRule read_condition(const json& object, const std::string& field) {
  check_keys(object, field, {"id", "name", "label", "daily_cost", "days", "cures", "risk"},
             {"id", "name", "label", "daily_cost", "days", "cures"});
  ConditionRule rule;
  rule.id = text_of(object.at("id"), field + ".id");
  rule.name = text_of(object.at("name"), field + ".name");
  rule.label = text_of(object.at("label"), field + ".label");
  // Compared with label.size(), the length of the text in bytes.
  if (rule.label.size() > MAX_LABEL_LENGTH) fail(field + ".label", "must be at most 10 characters");
  rule.daily_cost = whole_in(object.at("daily_cost"), field + ".daily_cost", 0, MAX_DAILY_COST);
  const json& days = object.at("days");
  if (!days.is_array() || days.size() != 2) fail(field + ".days", "must be [shortest, longest]");
  rule.min_days = whole_in(days[0], field + ".days[0]", 1, MAX_DAYS);
  // The longest stay is checked against the shortest, so days [4, 4] is accepted and [4, 3] is
  // not.
  rule.max_days = whole_in(days[1], field + ".days[1]", rule.min_days, MAX_DAYS);
  const json& cures = object.at("cures");
  // An empty cures list is allowed; such a condition ends only when its days run out or its member
  // dies.
  if (!cures.is_array()) fail(field + ".cures", "must be a list");
  for (const json& cure : cures) {
    const std::string name = text_of(cure, field + ".cures");
    if (std::find(CURES.begin(), CURES.end(), name) == CURES.end()) {
      fail(field + ".cures", "must name rest, medicine or doctor, not \"" + name + "\"");
    }
    rule.cured_by_rest |= name == "rest";
    rule.cured_by_medicine |= name == "medicine";
    rule.cured_by_doctor |= name == "doctor";
  }
  if (object.contains("risk")) rule.risk = read_risk(object.at("risk"), field + ".risk");
  return rule;
}

// The file's JSON, or nothing: silently when there is no such file (the trail then has
// no such hazard), after a console line when it cannot be read or parsed.
std::optional<json> read_json_file(const std::filesystem::path& path, const std::string& label) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  return trail::read_trail_json(path, label);
}

}  // namespace

// From day 16 on, the late half is read, so June 20 reads odds_[5][1][stretch]. Out-of-range
// months clamp to January or December, and a stretch past the last reads the last.
const WeatherOdds& WeatherTable::odds(state::CalendarDate date, std::size_t stretch) const {
  const auto month = static_cast<std::size_t>(std::clamp(date.month, 1, 12) - 1);
  return odds_[month][date.day >= 16 ? 1 : 0][std::min(stretch, STRETCH_COUNT - 1)];
}

// An early write fills both halves and a late write fills only the second. So a month given as one
// list covers the whole month, and when both are given, early must be set before late or it would
// overwrite late.
void WeatherTable::set(int month, bool late, std::size_t stretch, const WeatherOdds& odds) {
  auto& halves = odds_[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
  const std::size_t at = std::min(stretch, STRETCH_COUNT - 1);
  halves[1][at] = odds;
  if (!late) halves[0][at] = odds;
}

// A linear search by id; the pointer stays valid only while `conditions` is not resized or
// reassigned.
const ConditionRule* HazardTables::condition(std::string_view id) const {
  const auto it = std::find_if(conditions.begin(), conditions.end(), [&](const ConditionRule& c) { return c.id == id; });
  return it != conditions.end() ? &*it : nullptr;
}

std::optional<WeatherTable> read_weather_table(const json& data, std::string& failure) {
  try {
    if (!data.is_object() || data.size() != 1 || !data.contains("weather")) {
      fail("weather", "the file must be an object holding only \"weather\"");
    }
    const json& stretches = data.at("weather");
    if (!stretches.is_object()) fail("weather", "must be an object of stretches");
    WeatherTable table;
    // Unknown stretch names are refused before any missing ones are looked for.
    for (const auto& item : stretches.items()) {
      const auto known = std::find_if(ui::TRAIL_SEGMENTS.begin(), ui::TRAIL_SEGMENTS.end(),
                                      [&](const ui::TrailSegment& s) { return s.name == item.key(); });
      if (known == ui::TRAIL_SEGMENTS.end()) fail("weather." + item.key(), "no stretch is called that");
    }
    // Every stretch in TRAIL_SEGMENTS must be present, and the table is filled by that list's
    // index.
    for (std::size_t stretch = 0; stretch < ui::TRAIL_SEGMENTS.size(); ++stretch) {
      const std::string name(ui::TRAIL_SEGMENTS[stretch].name);
      const std::string field = "weather." + name;
      if (!stretches.contains(name)) fail(field, "missing");
      const json& months = stretches.at(name);
      if (!months.is_object()) fail(field, "must be an object of months");
      for (const auto& item : months.items()) {
        if (std::find(MONTH_NAMES.begin(), MONTH_NAMES.end(), item.key()) == MONTH_NAMES.end()) {
          fail(field + "." + item.key(), "no month is called that");
        }
      }
      for (int month = 1; month <= 12; ++month) {
        const std::string month_name(MONTH_NAMES[static_cast<std::size_t>(month - 1)]);
        const std::string at = field + "." + month_name;
        if (!months.contains(month_name)) fail(at, "missing");
        const json& entry = months.at(month_name);
        // A month is either an object with both "early" and "late" weight lists, or one weight
        // list for the whole month.
        if (entry.is_object()) {
          check_keys(entry, at, {"early", "late"}, {"early", "late"});
          table.set(month, false, stretch, read_odds(entry.at("early"), at + ".early"));
          table.set(month, true, stretch, read_odds(entry.at("late"), at + ".late"));
        } else {
          table.set(month, false, stretch, read_odds(entry, at));
        }
      }
    }
    return table;
  } catch (const Failure& found) {
    failure = found.field + ": " + found.message;
  }
  return std::nullopt;
}

std::optional<std::vector<ConditionRule>> read_conditions(const json& data, std::string& failure) {
  try {
    if (!data.is_object() || data.size() != 1 || !data.contains("conditions") || !data.at("conditions").is_array()) {
      fail("conditions", "the file must be an object holding only the list \"conditions\"");
    }
    std::vector<ConditionRule> rules;
    std::set<std::string, std::less<>> ids;
    for (const json& object : data.at("conditions")) {
      // rules.size() equals the index of the entry being read, since each earlier entry was either
      // pushed or threw.
      const std::string field = "conditions[" + std::to_string(rules.size()) + "]";
      ConditionRule rule = read_condition(object, field);
      // insert's second is false when the id was seen before, which refuses the whole file.
      if (!ids.insert(rule.id).second) fail(field + ".id", "repeats an earlier condition's");
      rules.push_back(std::move(rule));
    }
    return rules;
  } catch (const Failure& found) {
    failure = found.field + ": " + found.message;
  }
  return std::nullopt;
}

std::shared_ptr<const HazardTables> load_hazard_tables(const std::filesystem::path& folder) {
  auto tables = std::make_shared<HazardTables>();
  // One failure text serves both files; each reader sets it only when it refuses, just before it
  // is printed.
  std::string failure;
  if (const auto data = read_json_file(folder / "weather.json", "weather.json")) {
    tables->weather = read_weather_table(*data, failure);
    // A refused weather file leaves tables->weather empty, and the conditions are still read.
    if (!tables->weather) base::console_line("[Trail] weather.json: " + failure + "; the sky stays clear");
  }
  if (const auto data = read_json_file(folder / "conditions.json", "conditions.json")) {
    if (auto rules = read_conditions(*data, failure)) {
      tables->conditions = std::move(*rules);
    } else {
      base::console_line("[Trail] conditions.json: " + failure + "; nobody falls ill");
    }
  }
  return tables;
}

}  // namespace wayfarrow::hazards
