/*
 * Maps each EffectType to its upper-case member name, its lower-case reply text and a console
 * form, and maps reply text back to a member. Parsing upper-cases the text and compares it with
 * member names, so letter case never matters. The reply parser searches only ALL_EFFECT_TYPES; the
 * data-file parser accepts START_CONDITION first and otherwise defers to it.
 */
#include "core/events/effect_type.hpp"

#include <algorithm>

namespace wayfarrow::events {

std::string_view effect_type_name(EffectType type) {
  switch (type) {
    case EffectType::ADD_ITEM: return "ADD_ITEM";
    case EffectType::REMOVE_ITEM: return "REMOVE_ITEM";
    case EffectType::MODIFY_RESOURCE: return "MODIFY_RESOURCE";
    case EffectType::MODIFY_STAT: return "MODIFY_STAT";
    case EffectType::MODIFY_PARTY_HEALTH: return "MODIFY_PARTY_HEALTH";
    case EffectType::MODIFY_RANDOM_HEALTH: return "MODIFY_RANDOM_HEALTH";
    case EffectType::SET_FLAG: return "SET_FLAG";
    case EffectType::CLEAR_FLAG: return "CLEAR_FLAG";
    case EffectType::ADVANCE_TIME: return "ADVANCE_TIME";
    case EffectType::DAMAGE_WAGON: return "DAMAGE_WAGON";
    case EffectType::REPAIR_WAGON: return "REPAIR_WAGON";
    case EffectType::LOG_JOURNAL: return "LOG_JOURNAL";
    case EffectType::QUEUE_FOLLOWUP: return "QUEUE_FOLLOWUP";
    case EffectType::START_CONDITION: return "START_CONDITION";
  }
  // Reached only for a value that matches no enumerator, such as one cast from an integer; the
  // switch covers every named member.
  return "UNKNOWN";
}

std::string_view effect_type_value(EffectType type) {
  switch (type) {
    case EffectType::ADD_ITEM: return "add_item";
    case EffectType::REMOVE_ITEM: return "remove_item";
    case EffectType::MODIFY_RESOURCE: return "modify_resource";
    case EffectType::MODIFY_STAT: return "modify_stat";
    case EffectType::MODIFY_PARTY_HEALTH: return "modify_party_health";
    case EffectType::MODIFY_RANDOM_HEALTH: return "modify_random_health";
    case EffectType::SET_FLAG: return "set_flag";
    case EffectType::CLEAR_FLAG: return "clear_flag";
    case EffectType::ADVANCE_TIME: return "advance_time";
    case EffectType::DAMAGE_WAGON: return "damage_wagon";
    case EffectType::REPAIR_WAGON: return "repair_wagon";
    case EffectType::LOG_JOURNAL: return "log_journal";
    case EffectType::QUEUE_FOLLOWUP: return "queue_followup";
    case EffectType::START_CONDITION: return "start_condition";
  }
  // The same fallback for a value that matches no enumerator.
  return "unknown";
}

// Built from the member name, so a value that matches no enumerator prints as EffectType.UNKNOWN.
std::string to_string(EffectType type) { return "EffectType." + std::string(effect_type_name(type)); }

namespace {

// Only ASCII letters change case, so the lookup does not depend on the locale.
std::string upper_case(std::string_view operation) {
  std::string upper(operation);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    // Subtracting 'a' and adding 'A' moves a lower-case ASCII letter to its capital; every other
    // byte, UTF-8 included, passes through unchanged.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return upper;
}

}  // namespace

std::optional<EffectType> effect_type_from_text(std::string_view operation) {
  const std::string upper = upper_case(operation);
  // START_CONDITION is not in ALL_EFFECT_TYPES, so "start_condition" in a reply finds nothing
  // here.
  for (const EffectType type : ALL_EFFECT_TYPES) {
    if (effect_type_name(type) == upper) return type;
  }
  return std::nullopt;
}

std::optional<EffectType> data_effect_type_from_text(std::string_view operation) {
  // Checked before the general lookup, which would reject it; every other text gets the same
  // answer a reply's would.
  if (upper_case(operation) == effect_type_name(EffectType::START_CONDITION)) return EffectType::START_CONDITION;
  return effect_type_from_text(operation);
}

}  // namespace wayfarrow::events
