#pragma once
// One option of a trail event: an id (unique within its event), the text the player
// reads and the prerequisites that must all be met to take it. A plain value type.

#include <optional>
#include <string>
#include <vector>

#include "core/events/prerequisite.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

struct Choice {
  std::string id;
  std::string text;
  std::vector<Prerequisite> prerequisites;

  friend bool operator==(const Choice&, const Choice&) = default;

  // True when every prerequisite is met (always, without prerequisites).
  bool is_available(const state::GameState& game_state) const;

  // The lock reason of the first unmet prerequisite, in list order; nothing when the
  // choice is available.
  std::optional<std::string> get_lock_reason(const state::GameState& game_state) const;
};

}  // namespace wayfarrow::events
