#pragma once
// What the day's weather does to a travel day: the odds by month and stretch from the
// trail's weather table, and the rule of each weather for miles, water, the wagon and
// the cold. Rain and storms cost miles and fill the barrels, storms may damage the
// wagon, and snow costs most of the day's miles and the health of the living, less
// when the wagon carries a blanket and a set of spare clothes for each of them.
// Pure functions; the draw takes the journey's own hazard generator.

#include <cstdint>

#include "core/hazards/hazard_random.hpp"
#include "core/hazards/hazard_tables.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::hazards {

struct WeatherRule {
  int miles_percent = 100;       // of the day's miles after the pace
  int water_gain = 0;            // gallons caught in the barrels
  int wagon_damage_max = 0;      // a storm's damage is drawn from 0 to this
  int cold_health = 0;           // health each living member loses with no cover at all
};

// Rain in March and April turns the plains to mud: it costs more miles than later rain.
inline constexpr int MUD_MILES_PERCENT = 70;
// Before mid-April the plains have little grass yet: the oxen, fed on what the wagon
// carries, make this share of the miles on the first three stretches, whatever the sky.
inline constexpr int EARLY_GRASS_PERCENT = 60;
inline constexpr std::size_t PLAINS_STRETCHES = 3;
// How much of the cold a blanket, and a set of spare clothes, keeps off a member.
inline constexpr int BLANKET_COVER = 3;
inline constexpr int CLOTHES_COVER = 3;
// The rain fills the barrels, never past what they hold: the wagon leaves with them full.
inline constexpr state::Amount WATER_BARRELS_GALLONS = 100;

WeatherRule weather_rule(state::WeatherType weather);

// The stretch (route order, 0 to 6) that holds `miles`.
std::size_t stretch_index(std::int64_t miles);

// The weather of a day on `date` at `miles`, drawn from the table's odds.
state::WeatherType draw_weather(const WeatherTable& table, state::CalendarDate date, std::int64_t miles,
                                HazardRandom& random);

// The day's miles (after the pace) under `weather` on `date` at `miles_traveled`: the
// weather's share, mud in March and April, and the short grass of early spring.
int weathered_miles(int miles, state::WeatherType weather, state::CalendarDate date, std::int64_t miles_traveled);

// What the cold costs each living member today: the weather's cold, less a share for
// every living member a blanket and a set of spare clothes can cover.
int cold_cost(const state::GameState& game_state, state::WeatherType weather);

// Catches the day's rain in the barrels, up to what they hold; water already above that
// (from a spring or a trade) is kept. Returns the gallons caught.
state::Amount catch_rain(state::GameState& game_state, state::WeatherType weather);

}  // namespace wayfarrow::hazards
