#include "core/layout/member_condition.hpp"

#include <algorithm>

namespace wayfarrow::ui {

std::string member_condition_text(const state::PartyMember& member) {
  if (!member.is_alive()) return member.cause_of_death.empty() ? "dead" : "dead: " + member.cause_of_death;
  if (member.status_conditions.empty()) return "";
  // Condition ids are words joined by underscores: "broken_arm" reads "broken arm".
  std::string text = member.status_conditions.front();
  std::replace(text.begin(), text.end(), '_', ' ');
  if (member.status_conditions.size() > 1) text += " +" + std::to_string(member.status_conditions.size() - 1);
  return text;
}

}  // namespace wayfarrow::ui
