#pragma once
// The success check of an outcome: a twenty-sided die plus the party's best skill of
// one name, against a difficulty. The roll enters as a parameter so the check itself is
// a pure function; roll_d20 draws it from the game's one shared generator (safe from
// two threads).

#include <optional>
#include <string>

#include "core/state/game_state.hpp"

namespace wayfarrow::events {

// What an outcome demands: without a skill the check is a plain roll.
struct SuccessCheck {
  std::optional<std::string> skill;
  int difficulty = 10;

  friend bool operator==(const SuccessCheck&, const SuccessCheck&) = default;
};

inline constexpr int D20_SIDES = 20;

// The highest value of the skill among the living members (the dead lend none); 0 without
// a skill name or for a name that is no skill.
int best_skill(const state::GameState& game_state, const std::optional<std::string>& skill);

// True when roll plus best skill is at least the difficulty.
bool check_passes(const SuccessCheck& check, const state::GameState& game_state, int roll);

// A uniform roll from 1 to 20, from the shared generator.
int roll_d20();

}  // namespace wayfarrow::events
