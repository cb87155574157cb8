#pragma once
// One whitelisted change to the state, named by its EffectType. The target and value
// hold whatever JSON value the reply (or the deck) gave, so the effect validation can
// tell a text from a number, a list or nothing at all.
//
// Absent and JSON null mean the same everywhere: no target, no value.
// Applying an effect never throws: every error is caught, reported on the console and
// turned into a false result. Applied on the main thread only; a plain value type.

#include <optional>

#include <nlohmann/json.hpp>

#include "core/events/effect_type.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

struct Effect {
  EffectType operation;
  // Item id, resource name, member name or index, flag name or journal text.
  std::optional<nlohmann::json> target;
  // An amount, or for MODIFY_RANDOM_HEALTH the pair [health change, member count].
  std::optional<nlohmann::json> value;

  // True when the effect applied, false when it failed (the reason is printed as
  // "Effect application failed: {error}"). A failure leaves the state unchanged.
  bool apply(state::GameState& game_state) const;
};

}  // namespace wayfarrow::events
