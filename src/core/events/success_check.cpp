#include "core/events/success_check.hpp"

#include <algorithm>
#include <cstdint>

#include "core/base/random.hpp"

namespace wayfarrow::events {

int best_skill(const state::GameState& game_state, const std::optional<std::string>& skill) {
  if (!skill) return 0;
  // Only the living lend their skill; with nobody living it is 0.
  int best = 0;
  bool any = false;
  for (const auto& member : game_state.party) {
    if (!member.is_alive()) continue;
    best = any ? std::max(best, member.skill(*skill)) : member.skill(*skill);
    any = true;
  }
  return best;
}

bool check_passes(const SuccessCheck& check, const state::GameState& game_state, int roll) {
  // Summed in 64 bits so no skill value can overflow the sum.
  const auto total = static_cast<std::int64_t>(roll) + best_skill(game_state, check.skill);
  return total >= check.difficulty;
}

int roll_d20() { return base::random_int(1, D20_SIDES); }

}  // namespace wayfarrow::events
