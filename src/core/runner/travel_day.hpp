#pragma once
// The arithmetic of a travel day, apart from the controller that carries it out:
// how an overloaded wagon slows down, and which warnings the log gets at dusk.
// Pure functions; the day's miles enter as a parameter so tests can pick them.

#include <string>
#include <vector>

#include "core/layout/event_log.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::runner {

// A wagon heavier than this is overloaded.
inline constexpr state::Amount OVERLOAD_THRESHOLD_LB = 2000;
// Every full step of this many pounds over the threshold costs a mile.
inline constexpr state::Amount OVERLOAD_STEP_LB = 200;
// No wagon makes fewer miles than this.
inline constexpr int MIN_DAILY_MILES = 5;
// The day's roll, both ends included.
inline constexpr int MIN_ROLLED_MILES = 12;
inline constexpr int MAX_ROLLED_MILES = 18;

struct TravelMiles {
  int miles = 0;    // what the wagon makes today
  int penalty = 0;  // how many rolled miles the load cost
};

// What a pace asks of the party: the rolled miles in percent, and what it wears off
// each living member's health and the wagon over ten days.
struct PaceRule {
  int miles_percent = 100;
  int health_per_ten_days = 0;
  int wagon_per_ten_days = 0;
};

// What rations feed a living member a day, in quarter pounds, and what they cost each
// member's health over ten days.
struct RationsRule {
  int food_quarters = 8;
  int health_per_ten_days = 0;
};

PaceRule pace_rule(state::Pace pace);
RationsRule rations_rule(state::Rations rations);

// The part of a cost of `per_ten_days` that falls on day `day`, spread so that any ten
// days in a row bear exactly `per_ten_days`.
int share_on_day(int per_ten_days, state::Amount day);

// The rolled miles driven at `pace` (fractions dropped); steady leaves them as rolled.
int paced_miles(int rolled_miles, state::Pace pace);

// What day `day` on the trail costs at `pace` on `rations`.
state::DayCosts travel_costs(state::Pace pace, state::Rations rations, state::Amount day);

// Health a day in camp gives back to each living member before the rations' cost:
// REST_HEALING plus the party's best doctor skill.
inline constexpr int REST_HEALING = 2;
// How many days in a row the party may rest.
inline constexpr int MIN_REST_DAYS = 1;
inline constexpr int MAX_REST_DAYS = 5;

// What day `day` in camp costs (and gives) on `rations`, with a doctor of `doctor_skill`.
state::DayCosts rest_costs(state::Rations rations, int doctor_skill, state::Amount day);

// What a day spent hunting costs on `rations`: the food, and the rations' toll on
// health; no miles, so no wear of the pace.
state::DayCosts hunt_costs(state::Rations rations, state::Amount day);

// The best hunter skill among the living (0 when none lives).
int best_living_hunter(const state::GameState& game_state);

// The best doctor skill among the living (0 when none lives).
int best_living_doctor(const state::GameState& game_state);

// Applies the overload penalty to the rolled miles for a wagon of `wagon_weight` lb.
TravelMiles apply_overload(state::Amount wagon_weight, int rolled_miles);

// The four resources the log shows changes of, as they stood at one moment.
struct ResourceSnapshot {
  state::Amount food = 0;
  state::Amount water = 0;
  state::Amount ammo = 0;
  state::Amount money = 0;
};

ResourceSnapshot snapshot_resources(const state::GameState& game_state);

// The changes since `before`, in the log's order: food, water, ammo, money. Each is
// saturated to the log's range.
ui::ResourceDeltas resource_deltas(const ResourceSnapshot& before, const state::GameState& after);

struct LogLine {
  std::string text;
  ui::LogCategory category = ui::LogCategory::INFO;
};

// The dusk warnings for food, water and ailing members, in that order.
std::vector<LogLine> travel_warnings(const state::GameState& game_state);

// The lines that close a journey: the victory lines, or the defeat lines for a broken
// wagon or a lost family.
std::vector<LogLine> journey_end_lines(const state::GameState& game_state);

// The three lines the log opens with at the start of the program.
std::vector<LogLine> opening_lines(const state::GameState& game_state);

}  // namespace wayfarrow::runner
