#pragma once
// A choice resolved: the choice's id and its outcome. Applying it is the only way an
// event changes the state; it runs on the main thread while nothing else changes the
// state. A plain value type.

#include <string>

#include "core/events/outcome.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

// The text shown when an outcome has no text of its own.
inline constexpr const char* DEFAULT_RESULT_TEXT = "The journey continues...";

struct EventResolution {
  std::string choice_id;
  Outcome outcome;

  // Runs the success check (if any) with a roll from the shared generator, applies the
  // effects in order and returns the result text. Never throws.
  std::string apply(state::GameState& game_state) const;

  // The same with the roll given (1 to 20); the roll is ignored without a check.
  std::string apply(state::GameState& game_state, int roll) const;
};

}  // namespace wayfarrow::events
