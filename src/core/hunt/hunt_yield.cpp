/*
 * Works out how much meat the party can carry back and writes the hunt's log lines and result
 * text, with every count and weight passed through with_thousands.
 */
#include "core/hunt/hunt_yield.hpp"

#include <algorithm>

namespace wayfarrow::hunt {

std::int64_t carry_limit(const state::GameState& s) {
  const auto able = std::count_if(s.party.begin(), s.party.end(),
                                  [](const state::PartyMember& m) { return m.is_alive() && m.health >= GOOD_HEALTH; });
  return CARRY_BASE_LB + CARRY_PER_MEMBER_LB * static_cast<std::int64_t>(able);
}

std::string with_thousands(std::int64_t value) {
  // Built from the magnitude as unsigned, so the most negative value has one too.
  const bool negative = value < 0;
  // Negating as unsigned keeps the most negative value representable.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three digits after it: 1234567 gives
    // 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

namespace {

std::string counted(std::int64_t count, const char* one, const char* many) {
  // Only exactly 1 is singular; 0 reads "0 shots".
  return with_thousands(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string hunt_started_line(const std::string& stretch, int animals) {
  return "[Hunt] Started: " + stretch + ", " + counted(animals, "animal", "animals") + ".";
}

std::string hunt_ended_line(int shots, int hits, std::int64_t shot_lb, std::int64_t carried_lb) {
  return "[Hunt] Ended: " + counted(shots, "shot", "shots") + ", " + counted(hits, "hit", "hits") + ", " +
         with_thousands(shot_lb) + " lb shot, " + with_thousands(carried_lb) + " lb carried.";
}

std::string hunt_result_text(std::int64_t shot_lb, std::int64_t carried_lb) {
  // Nothing shot gives this line whatever `carried_lb` holds.
  if (shot_lb <= 0) return "You came back from the hunt without any meat.";
  if (carried_lb < shot_lb) {
    return "You shot " + with_thousands(shot_lb) + " lb of meat but could carry only " + with_thousands(carried_lb) +
           " lb back to the wagon.";
  }
  return "You shot " + with_thousands(shot_lb) + " lb of meat and carried all of it back to the wagon.";
}

}  // namespace wayfarrow::hunt
