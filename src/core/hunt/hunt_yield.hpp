#pragma once
// What a hunt brings back: the party carries at most CARRY_BASE_LB of meat plus
// CARRY_PER_MEMBER_LB for each living member in good health (health of at least
// GOOD_HEALTH, the line below which the evening's talk calls a member ailing), and the
// lines the console and the log give for it. Pure.

#include <cstdint>
#include <string>

#include "core/state/game_state.hpp"

namespace wayfarrow::hunt {

inline constexpr std::int64_t CARRY_BASE_LB = 100;
inline constexpr std::int64_t CARRY_PER_MEMBER_LB = 25;
inline constexpr int GOOD_HEALTH = 50;

// The most meat the party can carry back to the wagon.
std::int64_t carry_limit(const state::GameState& game_state);

// `value` with a comma between each group of three digits: "1,240".
std::string with_thousands(std::int64_t value);

// "[Hunt] Started: Western Plains, 9 animals."
std::string hunt_started_line(const std::string& stretch, int animals);
// "[Hunt] Ended: 3 shots, 2 hits, 1,240 lb shot, 200 lb carried."
std::string hunt_ended_line(int shots, int hits, std::int64_t shot_lb, std::int64_t carried_lb);
// What the screen and the log say of the meat: all of it carried, only part of it, or
// none shot.
std::string hunt_result_text(std::int64_t shot_lb, std::int64_t carried_lb);

}  // namespace wayfarrow::hunt
