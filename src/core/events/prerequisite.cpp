#include "core/events/prerequisite.hpp"

#include <algorithm>

namespace wayfarrow::events {

namespace {

// How a prerequisite without target reads in its lock reason.
constexpr const char* MISSING_TARGET = "<unknown>";

// The amount a kind compares with: the value, or the kind's default when the value is
// absent or 0. Amounts are compared exactly, fractions included (nothing is changed, so
// nothing needs rounding): 2.5 ropes need 3, money >= 24.5 needs 25.
Number amount_or(const std::optional<Number>& value, Number fallback) {
  return (value.has_value() && !value->is_zero()) ? *value : fallback;
}

std::string target_or_unknown(const std::optional<std::string>& target) {
  return target.value_or(MISSING_TARGET);
}

}  // namespace

bool Prerequisite::is_met(const state::GameState& game_state) const {
  if (type == "has_item") {
    // Without a target nothing is held, so only an amount of 0 or less is met.
    const state::Amount held = target ? game_state.item_count(*target) : 0;
    return amount_or(value, 1).at_most(held);
  }
  if (type == "min_resource") {
    // A missing target, or a name that is no numeric field of the state (party, flags,
    // an operation...), reads 0: the test always has an answer and never fails.
    const state::Amount field = target ? game_state.numeric_field(*target).value_or(0) : 0;
    return amount_or(value, 0).at_most(field);
  }
  if (type == "flag_set") {
    if (!target) return false;
    const auto it = game_state.flags.find(*target);
    return it != game_state.flags.end() && it->second;
  }
  if (type == "skill_check") {
    // Only the living count; a missing target is no skill and reads 0.
    const Number amount = amount_or(value, 0);
    const std::string skill_name = target.value_or("");
    return std::any_of(game_state.party.begin(), game_state.party.end(),
                       [&](const state::PartyMember& member) {
                         return member.is_alive() && amount.at_most(member.skill(skill_name));
                       });
  }
  return true;
}

std::string Prerequisite::get_reason() const {
  const std::string shown_target = target_or_unknown(target);
  // The reasons print the value as it was given; an absent value prints the amount the
  // test used instead (1 for items, 0 otherwise).
  if (type == "has_item") return "Requires: " + shown_target + " x" + amount_or(value, 1).to_text();
  if (type == "min_resource") return "Requires: " + shown_target + " >= " + value.value_or(0).to_text();
  if (type == "flag_set") return "Requires: " + shown_target;
  if (type == "skill_check") return "Requires: " + shown_target + " skill >= " + value.value_or(0).to_text();
  // Other kinds are always met, so their reason is never shown.
  return "Requires: " + shown_target;
}

}  // namespace wayfarrow::events
