/*
 * Tests an event's conditions against the game state: an allowed month, the named members alive,
 * the required flags present and the excluded flags absent.
 */
#include "core/events/event_conditions.hpp"

#include <algorithm>

namespace wayfarrow::events {

bool member_alive(const state::GameState& game_state, std::string_view name) {
  // When several members share a name, one living holder is enough; a name held only by the dead
  // fails.
  return std::any_of(game_state.party.begin(), game_state.party.end(),
                     [&](const state::PartyMember& member) { return member.name == name && member.is_alive(); });
}

bool EventConditions::met_by(const state::GameState& game_state) const {
  // An empty month list allows every month.
  if (!months.empty() && std::find(months.begin(), months.end(), game_state.date().month) == months.end()) {
    return false;
  }
  // A flag counts as set when its key exists, whatever value it maps to.
  const auto is_set = [&](const std::string& flag) { return game_state.flags.contains(flag); };
  return std::all_of(members.begin(), members.end(),
                     [&](const std::string& name) { return member_alive(game_state, name); }) &&
         std::all_of(requires_flags.begin(), requires_flags.end(), is_set) &&
         std::none_of(excludes_flags.begin(), excludes_flags.end(), is_set);
}

}  // namespace wayfarrow::events
