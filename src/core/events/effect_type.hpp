#pragma once
// The whitelist of operations an outcome may perform on the state. Each member's name
// is the upper-case form of its text value ("ADD_ITEM" / "add_item"); replies name the
// operation in any letter case and the parser finds the member by upper-casing it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::events {

enum class EffectType {
  ADD_ITEM,
  REMOVE_ITEM,
  MODIFY_RESOURCE,
  MODIFY_STAT,
  MODIFY_PARTY_HEALTH,
  MODIFY_RANDOM_HEALTH,
  SET_FLAG,
  CLEAR_FLAG,
  ADVANCE_TIME,
  DAMAGE_WAGON,
  REPAIR_WAGON,
  LOG_JOURNAL,
  QUEUE_FOLLOWUP,
  // Begins a named condition on a member (target: the member's name, or absent for a
  // random living one; value: the condition's id). Only the trail's data files may
  // carry it: it is no operation of a reply.
  START_CONDITION,
};

// Every operation a reply may name, in declared order (START_CONDITION is for data
// files only).
inline constexpr std::array<EffectType, 13> ALL_EFFECT_TYPES = {
    EffectType::ADD_ITEM,          EffectType::REMOVE_ITEM,         EffectType::MODIFY_RESOURCE,
    EffectType::MODIFY_STAT,       EffectType::MODIFY_PARTY_HEALTH, EffectType::MODIFY_RANDOM_HEALTH,
    EffectType::SET_FLAG,          EffectType::CLEAR_FLAG,          EffectType::ADVANCE_TIME,
    EffectType::DAMAGE_WAGON,      EffectType::REPAIR_WAGON,        EffectType::LOG_JOURNAL,
    EffectType::QUEUE_FOLLOWUP,
};

// The member's name, e.g. "ADD_ITEM".
std::string_view effect_type_name(EffectType type);

// The operation text used in replies, e.g. "add_item".
std::string_view effect_type_value(EffectType type);

// How an operation prints in console lines: "EffectType.ADD_ITEM".
std::string to_string(EffectType type);

// The member whose name equals `operation` upper-cased (ASCII letters only), so
// "modify_resource", "MODIFY_RESOURCE" and "Modify_Resource" all match; nothing when
// no member has that name ("adjust_resource").
std::optional<EffectType> effect_type_from_text(std::string_view operation);

// The same for the trail's data files, which may also name START_CONDITION.
std::optional<EffectType> data_effect_type_from_text(std::string_view operation);

}  // namespace wayfarrow::events
