#include "core/events/success_check.hpp"

#include <algorithm>
#include <cstdint>

#include "core/base/random.hpp"

namespace wayfarrow::events {

int best_skill(const state::GameState& game_state, const std::optional<std::string>& skill) {
  if (!skill || game_state.party.empty()) return 0;
  const auto best = std::max_element(game_state.party.begin(), game_state.party.end(),
                                     [&](const state::PartyMember& a, const state::PartyMember& b) {
                                       return a.skill(*skill) < b.skill(*skill);
                                     });
  return best->skill(*skill);
}

bool check_passes(const SuccessCheck& check, const state::GameState& game_state, int roll) {
  // Summed in 64 bits so no skill value can overflow the sum.
  const auto total = static_cast<std::int64_t>(roll) + best_skill(game_state, check.skill);
  return total >= check.difficulty;
}

int roll_d20() { return base::random_int(1, D20_SIDES); }

}  // namespace wayfarrow::events
