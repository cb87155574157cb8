/*
 * Looks up a member's skill by name and builds the fixed four-member party every journey starts
 * with.
 */
#include "core/state/party_member.hpp"

namespace wayfarrow::state {

// Names are matched exactly, so "Hunter" or any other spelling gives 0.
int PartyMember::skill(std::string_view skill_name) const {
  if (skill_name == "hunter") return skill_hunter;
  if (skill_name == "guide") return skill_guide;
  if (skill_name == "doctor") return skill_doctor;
  return 0;
}

// Each member has exactly one skill above 0; every other field keeps its default.
std::vector<PartyMember> starting_party() {
  std::vector<PartyMember> party(4);
  party[0].name = "Sarah";
  party[0].skill_guide = 5;
  party[1].name = "John";
  party[1].skill_hunter = 6;
  party[2].name = "Mary";
  party[2].skill_doctor = 4;
  party[3].name = "Tom";
  party[3].skill_hunter = 3;
  return party;
}

}  // namespace wayfarrow::state
