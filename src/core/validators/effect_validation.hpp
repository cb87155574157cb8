#pragma once
// The check a generated resolution's effects must pass before anything is applied:
// resource names against the whitelist, item ids against the catalog, and the form of
// value each operation expects. The reply parser is the only caller; it discards the
// whole resolution when any message comes back.
//
// Reads only its arguments and the catalog (which never changes), so it is safe on any
// thread. Absent and JSON null count alike; booleans are not numbers. An absent target
// reads "<unknown>" inside a message.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/effect.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::validators {

// The resource names a MODIFY_RESOURCE effect may target: the five that the state's
// modify_resource accepts.
inline constexpr std::array<std::string_view, 5> ALLOWED_RESOURCES = {"ammo", "food", "money", "water",
                                                                      "wagon_health"};

// True when `name` is one of ALLOWED_RESOURCES.
bool is_allowed_resource(std::string_view name);

// Every message for `effects`, in effect order and, within an effect, in the order of
// its tests; empty when all pass.
//
// Throws std::invalid_argument when a DAMAGE_WAGON or REPAIR_WAGON value is present but
// no number: such an amount cannot be compared with 0, so the reply is unusable as a
// whole (the parser treats any error as an unusable reply) rather than merely invalid.
std::vector<std::string> validate_effects(const std::vector<events::Effect>& effects,
                                          const state::ItemCatalog& item_catalog);

// No messages for an absent or empty list; otherwise validate_effects. Throws as it does.
std::vector<std::string> validate_effect_targets(const std::optional<std::vector<events::Effect>>& effects,
                                                 const state::ItemCatalog& item_catalog);

}  // namespace wayfarrow::validators
