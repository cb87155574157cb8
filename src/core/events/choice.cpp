/*
 * Answers whether a choice can be taken, and why not, by testing its prerequisites against the
 * game state in list order.
 */
#include "core/events/choice.hpp"

#include <algorithm>

namespace wayfarrow::events {

bool Choice::is_available(const state::GameState& game_state) const {
  return std::all_of(prerequisites.begin(), prerequisites.end(),
                     [&](const Prerequisite& prerequisite) { return prerequisite.is_met(game_state); });
}

std::optional<std::string> Choice::get_lock_reason(const state::GameState& game_state) const {
  for (const auto& prerequisite : prerequisites) {
    // Stops at the first unmet prerequisite, so the reasons of later ones are never asked for.
    if (!prerequisite.is_met(game_state)) return prerequisite.get_reason();
  }
  return std::nullopt;
}

}  // namespace wayfarrow::events
