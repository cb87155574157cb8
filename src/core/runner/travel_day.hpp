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
