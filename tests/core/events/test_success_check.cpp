/*
 * Tests success checks: check_passes for a given d20 roll, best_skill over the living party, and
 * the range of roll_d20. lowest_passing_roll finds each case's threshold by trying rolls 1 to 20
 * in order and returning 21 when none passes.
 */
#include "core/events/success_check.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/base/random.hpp"

namespace {

using wayfarrow::events::best_skill;
using wayfarrow::events::check_passes;
using wayfarrow::events::roll_d20;
using wayfarrow::events::SuccessCheck;
using wayfarrow::state::GameState;

// The lowest roll (1..20) that passes, or 21 when none does.
int lowest_passing_roll(const SuccessCheck& check, const GameState& state) {
  for (int roll = 1; roll <= 20; ++roll) {
    if (check_passes(check, state, roll)) return roll;
  }
  return 21;
}

TEST(SuccessCheck, PassesFromTheRightRollOn) {
  GameState john_dead;
  john_dead.party[1].health = 0;
  struct Case {
    const char* name;
    const char* skill;  // nullptr: a check without a skill
    int difficulty;
    bool john_dead;
    int lowest_pass;
  };
  // The numbers fit a pass when roll plus best skill reaches the difficulty. Hunter 6 against 14
  // needs 8, and Tom's 3 needs 11. No skill adds 0. Difficulty 21 without a skill never passes,
  // and doctor 4 against 25 would need 21.
  const Case cases[] = {
      {"hunter vs 14: John's 6", "hunter", 14, false, 8},
      {"hunter vs 14, John dead: Tom's 3", "hunter", 14, true, 11},
      {"no skill vs 12", nullptr, 12, false, 12},
      {"no skill vs 14", nullptr, 14, false, 14},
      {"unknown skill reads 0", "swimming", 10, false, 10},
      {"guide vs 5 always passes", "guide", 5, false, 1},
      {"no skill vs 21 never passes", nullptr, 21, false, 21},
      {"doctor vs 25", "doctor", 25, false, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SuccessCheck check;
    if (c.skill != nullptr) check.skill = c.skill;
    check.difficulty = c.difficulty;
    EXPECT_EQ(lowest_passing_roll(check, c.john_dead ? john_dead : GameState{}), c.lowest_pass);
  }
  EXPECT_EQ(lowest_passing_roll(SuccessCheck{}, GameState{}), 10);  // the default difficulty
}

TEST(SuccessCheck, BestSkillTakesTheHighestMember) {
  const GameState state;
  EXPECT_EQ(best_skill(state, "hunter"), 6);
  EXPECT_EQ(best_skill(state, "guide"), 5);
  EXPECT_EQ(best_skill(state, "doctor"), 4);
  EXPECT_EQ(best_skill(state, "morale"), 0);
  EXPECT_EQ(best_skill(state, std::nullopt), 0);
}

// Skill INT_MAX plus a roll of 20 exceeds the int range, yet against difficulty INT_MAX the check
// must still report a pass.
TEST(SuccessCheck, HugeSkillDoesNotOverflowTheSum) {
  GameState state;
  state.party[0].skill_hunter = std::numeric_limits<int>::max();
  EXPECT_TRUE(check_passes({"hunter", std::numeric_limits<int>::max()}, state, 20));
}

TEST(SuccessCheck, RollCoversOneToTwentyOnly) {
  // A fixed seed makes the run repeatable, and 2000 rolls are expected to land on all 20 faces.
  wayfarrow::base::seed_random(20);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int roll = roll_d20();
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 20);
    seen.insert(roll);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
