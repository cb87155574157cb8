#pragma once
// One traveller in the wagon. Health runs from 0 (dead) to 100; a member above 0 is
// living; a member at 0 stays dead for the rest of the journey. Skills are looked up
// by name: "hunter", "guide" and "doctor" are the only names that can give anything but 0.

#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::state {

struct PartyMember {
  std::string name;
  int health = 100;
  // Carried for completeness; nothing in the game reads or changes morale.
  int morale = 100;
  int skill_hunter = 0;
  int skill_guide = 0;
  int skill_doctor = 0;
  // The ids of the conditions the member suffers now ("dysentery"), in the order they
  // began; the trail's conditions table names them. Empty for the dead.
  std::vector<std::string> status_conditions;
  // What the member died of, as the log names it ("cholera"); empty while living or
  // when the death had no named cause.
  std::string cause_of_death;

  friend bool operator==(const PartyMember&, const PartyMember&) = default;

  bool is_alive() const { return health > 0; }

  // The skill called `skill_name`, or 0 for a name that is no skill.
  int skill(std::string_view skill_name) const;
};

// The family at the start of every journey: Sarah, John, Mary and Tom, in that order.
std::vector<PartyMember> starting_party();

}  // namespace wayfarrow::state
