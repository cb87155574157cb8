/*
 * Turns the day's weather into its effects on a travel day. draw_weather rolls a weather against
 * the table's percent odds for the date and for the stretch that holds the wagon's miles.
 * weathered_miles, cold_cost and catch_rain each read the fixed rule of that weather and apply it
 * to the day's miles, to the living members or to the barrels in the GameState they are given.
 */
#include "core/hazards/weather_day.hpp"

#include <algorithm>

#include "core/trail/trail_segments.hpp"

namespace wayfarrow::hazards {

// Fields in declaration order: miles percent, gallons caught, most wagon damage, cold health. A
// storm keeps 70% of the miles, catches 5 gallons and may do up to 4 damage; the final return
// gives the defaults for a value outside the enum.
WeatherRule weather_rule(state::WeatherType weather) {
  switch (weather) {
    case state::WeatherType::CLEAR: return {100, 0, 0, 0};
    case state::WeatherType::RAIN: return {90, 2, 0, 0};
    case state::WeatherType::STORM: return {70, 5, 4, 0};
    case state::WeatherType::SNOW: return {40, 1, 0, 7};
  }
  return {};
}

std::size_t stretch_index(std::int64_t miles) {
  for (std::size_t i = 0; i < ui::TRAIL_SEGMENTS.size(); ++i) {
    if (ui::TRAIL_SEGMENTS[i].contains(miles)) return i;
  }
  // Miles no stretch holds read as the first stretch when negative and as the last otherwise.
  return miles < 0 ? 0 : ui::TRAIL_SEGMENTS.size() - 1;
}

state::WeatherType draw_weather(const WeatherTable& table, state::CalendarDate date, std::int64_t miles,
                                HazardRandom& random) {
  const WeatherOdds& odds = table.odds(date, stretch_index(miles));
  // The weights are taken off a roll of 0 to 99 until it goes below zero. With odds {50, 30, 15,
  // 5} a roll of 62 leaves 12 after clear and -18 after rain, so the day rains; weights that add
  // up to less than 100 leave the rest clear.
  int roll = random.between(0, 99);
  for (int i = 0; i < state::WEATHER_COUNT; ++i) {
    roll -= odds[static_cast<std::size_t>(i)];
    if (roll < 0) return static_cast<state::WeatherType>(i);
  }
  return state::WeatherType::CLEAR;
}

int weathered_miles(int miles, state::WeatherType weather, state::CalendarDate date, std::int64_t miles_traveled) {
  int percent = weather_rule(weather).miles_percent;
  // Mud replaces rain's own 90% rather than multiplying it.
  if (weather == state::WeatherType::RAIN && (date.month == 3 || date.month == 4)) percent = MUD_MILES_PERCENT;
  const bool early_spring = date.month < 4 || (date.month == 4 && date.day < 15);
  // For 20 miles of March rain on the plains: 70 * 60 / 100 = 42%, and 20 * 42 / 100 = 8 miles;
  // both divisions drop the fraction.
  if (early_spring && stretch_index(miles_traveled) < PLAINS_STRETCHES) percent = percent * EARLY_GRASS_PERCENT / 100;
  return miles * percent / 100;
}

int cold_cost(const state::GameState& s, state::WeatherType weather) {
  const int cold = weather_rule(weather).cold_health;
  if (cold == 0) return 0;
  const auto living = static_cast<state::Amount>(
      std::count_if(s.party.begin(), s.party.end(), [](const state::PartyMember& m) { return m.is_alive(); }));
  if (living == 0) return 0;
  // Each item covers one member; the share it keeps off grows with the members covered.
  const auto share = [&](std::string_view item, int cover) {
    // Counts above the living are capped, so extra items add nothing. With 7 cold, 4 living, 2
    // blankets and 4 sets of clothes: 3 * 2 / 4 = 1 and 3 * 4 / 4 = 3, costing 3 each.
    return static_cast<int>(cover * std::min(s.item_count(item), living) / living);
  };
  const int blanket_share = share("itm_blanket", BLANKET_COVER);
  const int clothes_share = share("itm_spare_clothes", CLOTHES_COVER);
  return std::max(0, cold - blanket_share - clothes_share);
}

state::Amount catch_rain(state::GameState& s, state::WeatherType weather) {
  const int gain = weather_rule(weather).water_gain;
  const state::Amount room = std::max<state::Amount>(0, WATER_BARRELS_GALLONS - s.water);
  // With 98 gallons aboard a storm's 5 catches only 2.
  const state::Amount caught = std::min<state::Amount>(gain, room);
  if (caught > 0) s.modify_resource("water", caught);
  return caught;
}

}  // namespace wayfarrow::hazards
