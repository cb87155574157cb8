#pragma once
// When a built-in event may be shown, beyond the stretches it is tagged with: the
// calendar months it belongs to, the members its texts name (each must be alive), and
// the story flags it needs set or needs clear. Read from the trail's data files and
// never changed after; a plain value, shared read-only by every thread.

#include <vector>
#include <string>

#include "core/state/game_state.hpp"

namespace wayfarrow::events {

struct EventConditions {
  // Months of the day's date (1 to 12) the event may come in; any month when empty.
  std::vector<int> months;
  // The members the event's texts name; it comes only while every one of them lives.
  std::vector<std::string> members;
  // Flags that must all be set, and flags of which none may be.
  std::vector<std::string> requires_flags;
  std::vector<std::string> excludes_flags;

  // True when `game_state` meets every condition.
  bool met_by(const state::GameState& game_state) const;

  friend bool operator==(const EventConditions&, const EventConditions&) = default;
};

// True when `name` is a member of the party of `game_state` who is alive.
bool member_alive(const state::GameState& game_state, std::string_view name);

}  // namespace wayfarrow::events
