#pragma once
// A member's condition as the status panel names it beside the health bar: the first
// of its conditions in words ("mountain fever", "+1" when it has more), or for the dead
// "dead" and what they died of. Empty for the living and well. Pure.

#include <string>

#include "core/state/party_member.hpp"

namespace wayfarrow::ui {

std::string member_condition_text(const state::PartyMember& member);

}  // namespace wayfarrow::ui
