/*
 * Checks a list of generated effects and collects a message for each failed test. validate_effects
 * walks the effects in order, and check_effect dispatches on each effect's operation. Every test
 * appends to one shared errors vector, so messages keep effect order. Item targets are looked up
 * in the catalog, resource targets in ALLOWED_RESOURCES, and values are checked for the form each
 * operation expects. present_value gives a pointer, or null when a target or value is missing, and
 * every test branches on that.
 */
#include "core/validators/effect_validation.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/events/json_value.hpp"

namespace wayfarrow::validators {

namespace {

using events::EffectType;
using events::is_empty_target;
using events::json_text;
using events::present_value;
using events::target_text;

// All_of over an empty range is true, so the empty text also counts as blank.
bool is_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

// False when the value is missing, so an omitted quantity passes; only a value that is present and
// not a number fails.
bool value_present_but_not_number(const events::Effect& effect) {
  const auto* value = present_value(effect.value);
  return value != nullptr && !value->is_number();
}

// A target that is not a string fails here, whatever its text form, because only a string is
// looked up in the catalog.
bool is_known_item(const events::Effect& effect, const state::ItemCatalog& item_catalog) {
  const auto* target = present_value(effect.target);
  return target != nullptr && target->is_string() && item_catalog.has_item(target->get_ref<const std::string&>());
}

bool is_allowed_resource_target(const events::Effect& effect) {
  const auto* target = present_value(effect.target);
  return target != nullptr && target->is_string() && is_allowed_resource(target->get_ref<const std::string&>());
}

void check_effect(const events::Effect& effect, const state::ItemCatalog& item_catalog,
                  std::vector<std::string>& errors) {
  switch (effect.operation) {
    // The two tests run independently, so one effect can yield two messages: the unknown id first,
    // then the bad quantity.
    case EffectType::ADD_ITEM:
    case EffectType::REMOVE_ITEM:
      // The amount may be of either sign and any size; a negative one fails when applied.
      if (!is_known_item(effect, item_catalog)) {
        errors.push_back("Unknown item_id in effect: " + target_text(effect.target));
      }
      if (value_present_but_not_number(effect)) {
        errors.push_back("Item quantity must be numeric for " + target_text(effect.target));
      }
      return;
    case EffectType::MODIFY_RESOURCE: {
      if (!is_allowed_resource_target(effect)) {
        errors.push_back("Invalid resource target: " + target_text(effect.target));
      }
      // Unlike item quantities, a resource delta is required: a missing value fails as well as a
      // non-numeric one.
      const auto* value = present_value(effect.value);
      if (value == nullptr || !value->is_number()) {
        errors.push_back("Resource delta must be numeric for " + target_text(effect.target));
      }
      return;
    }
    case EffectType::MODIFY_RANDOM_HEALTH: {
      // Only the shape is checked here; the two elements are checked when applied.
      const auto* value = present_value(effect.value);
      // A missing value passes. For example, [-10, 2] passes, while [-10] or a bare number fails.
      if (value != nullptr && !(value->is_array() && value->size() == 2)) {
        errors.emplace_back("MODIFY_RANDOM_HEALTH value must be [health_change, num_affected]");
      }
      return;
    }
    case EffectType::DAMAGE_WAGON:
    case EffectType::REPAIR_WAGON: {
      const auto* value = present_value(effect.value);
      // A missing amount passes without a message.
      if (value == nullptr) return;
      if (!value->is_number()) {
        // Throwing abandons the whole call, so messages already gathered for earlier effects are
        // not returned.
        throw std::invalid_argument("Wagon health delta must be a number, got " + json_text(*value));
      }
      // For example, -5 adds a message, while 0 and 12 pass.
      if (*value < 0) errors.emplace_back("Wagon health delta must be non-negative");
      return;
    }
    case EffectType::SET_FLAG:
    case EffectType::CLEAR_FLAG:
      if (is_empty_target(effect.target)) errors.emplace_back("Flag effects require a target name");
      return;
    case EffectType::LOG_JOURNAL: {
      // A number or list passes: its text form is not empty.
      const auto* target = present_value(effect.target);
      // For example, a target of "  " fails, while the number 0 passes because its text is "0".
      if (target == nullptr || is_blank(json_text(*target))) {
        errors.emplace_back("LOG_JOURNAL requires text content");
      }
      return;
    }
    case EffectType::ADVANCE_TIME:
      // Reals pass as well as integers.
      if (value_present_but_not_number(effect)) errors.emplace_back("ADVANCE_TIME expects integer days");
      return;
    case EffectType::QUEUE_FOLLOWUP:
      if (is_empty_target(effect.target)) errors.emplace_back("QUEUE_FOLLOWUP requires target identifier");
      return;
    case EffectType::START_CONDITION: {
      // Only the trail's files reach here with it; whether the id is a condition the
      // loader checks against the conditions table.
      const auto* value = present_value(effect.value);
      // An empty string fails in the same way as a missing or non-string value.
      if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        errors.emplace_back("START_CONDITION requires a condition id as its value");
      }
      const auto* target = present_value(effect.target);
      // The target is optional; only a present value that is not a string fails.
      if (target != nullptr && !target->is_string()) errors.emplace_back("START_CONDITION target must be a member's name");
      return;
    }
    case EffectType::MODIFY_PARTY_HEALTH:
    case EffectType::MODIFY_STAT:
      // Anything goes: applying them never needs more than they carry.
      return;
  }
}

}  // namespace

bool is_allowed_resource(std::string_view name) {
  // Exact byte match, so "Food" or " food" is rejected.
  return std::find(ALLOWED_RESOURCES.begin(), ALLOWED_RESOURCES.end(), name) != ALLOWED_RESOURCES.end();
}

std::vector<std::string> validate_effects(const std::vector<events::Effect>& effects,
                                          const state::ItemCatalog& item_catalog) {
  std::vector<std::string> errors;
  // Checking continues after a failed effect, so one call reports every failing effect.
  for (const auto& effect : effects) check_effect(effect, item_catalog, errors);
  return errors;
}

std::vector<std::string> validate_effect_targets(const std::optional<std::vector<events::Effect>>& effects,
                                                 const state::ItemCatalog& item_catalog) {
  // Both a missing list and an empty one return no messages without consulting the catalog.
  if (!effects || effects->empty()) return {};
  return validate_effects(*effects, item_catalog);
}

}  // namespace wayfarrow::validators
