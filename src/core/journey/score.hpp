#pragma once
// The score of a finished journey, with its parts. A victory earns points for each
// survivor by health (4 a point of health), for the supplies left (a point for every
// 2 lb of food, every gallon of water and every 2 rounds, at most 1,000), for the money
// left (a point a dollar, at most 1,000), for the wagon (3 a point of its health, at
// most 300), and for arriving early in the season (10 a day before October 1 of the
// departure's year). A defeat earns the miles made, at most the journey's target.
// Pure.

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_state.hpp"

namespace wayfarrow::journey {

struct ScorePart {
  std::string label;  // "Sarah, health 82"
  std::int64_t points = 0;
  friend bool operator==(const ScorePart&, const ScorePart&) = default;
};

struct JourneyScore {
  std::vector<ScorePart> parts;
  std::int64_t total = 0;
  friend bool operator==(const JourneyScore&, const JourneyScore&) = default;
};

inline constexpr std::int64_t POINTS_PER_HEALTH = 4;
inline constexpr std::int64_t MAX_SUPPLY_POINTS = 1000;
inline constexpr std::int64_t MAX_MONEY_POINTS = 1000;
inline constexpr std::int64_t POINTS_PER_WAGON_HEALTH = 3;
inline constexpr std::int64_t POINTS_PER_EARLY_DAY = 10;

JourneyScore score_journey(const state::GameState& game_state);

// A whole number with a comma between thousands: "4,210".
std::string format_points(std::int64_t points);

// "[Score] 4,210 points." ("1 point." for one).
std::string score_console_line(const JourneyScore& score);

}  // namespace wayfarrow::journey
