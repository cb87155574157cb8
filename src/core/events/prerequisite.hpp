#pragma once
// One condition a choice may require: an item in the wagon ("has_item"), enough of a
// numeric field of the state ("min_resource"), a story flag ("flag_set") or a party
// skill ("skill_check"). Any other kind, the empty one included, is always met.
// A plain, immutable-after-building value; is_met reads the state on the main thread.

#include <optional>
#include <string>

#include "core/events/number.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

struct Prerequisite {
  // "has_item", "min_resource", "flag_set", "skill_check", or anything else (always met).
  std::string type;
  // An item id, a field name of the state, a flag name or a skill name, by kind.
  std::optional<std::string> target;
  // The amount required; 0 counts like an absent value (the kind's default applies).
  std::optional<Number> value;

  friend bool operator==(const Prerequisite&, const Prerequisite&) = default;

  // True when the state satisfies this prerequisite.
  bool is_met(const state::GameState& game_state) const;

  // The lock reason shown under a locked choice, e.g. "Requires: itm_rope x1".
  // An absent target reads "<unknown>".
  std::string get_reason() const;
};

}  // namespace wayfarrow::events
