#pragma once
// How the game reads the JSON values that effects carry as target and value. Shared
// by applying effects and by validating them, so both agree on what a number, an
// empty target and a text form are.
//
// - JSON null counts as absent.
// - A number is an integer or a real; booleans are not numbers.
// - A whole amount is brought from a real by truncation toward zero, saturating at the
//   range of Amount (the one rule the game uses for fractional amounts).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/game_state.hpp"

namespace wayfarrow::events {

// The value when it is present and not JSON null; nullptr otherwise.
const nlohmann::json* present_value(const std::optional<nlohmann::json>& value);

// True for JSON integers and reals (not booleans).
bool is_json_number(const nlohmann::json& value);

// True for a JSON integer (signed or unsigned), not a real.
bool is_json_integer(const nlohmann::json& value);

// Absent, null, the empty text, the empty list or the empty object.
bool is_empty_target(const std::optional<nlohmann::json>& target);

// A text as itself; any other value as its compact JSON text (never throws, even on
// invalid UTF-8).
std::string json_text(const nlohmann::json& value);

// The text form of a target, or "<unknown>" when it is absent or null.
std::string target_text(const std::optional<nlohmann::json>& target);

// The JSON number as a whole amount: integers saturate at Amount's range, reals are
// truncated toward zero and saturate likewise. Nothing when it is no number.
std::optional<state::Amount> whole_amount(const nlohmann::json& value);

}  // namespace wayfarrow::events
