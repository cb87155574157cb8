/*
 * Checks the hunt's yield helpers. These are the weight of meat the party can carry, worked out
 * from each member's health; thousands separators in numbers; and the console and result sentences
 * built from shots, hits and the weights shot and carried.
 */
#include "core/hunt/hunt_yield.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace wayfarrow::hunt;

// The expected limits fit a base of 100 plus 25 for each member at health 50 or more. Four well
// gives 100 + 4 × 25 = 200; one at 49 gives 175; two dead and two at 80 give 150; none at 50 gives
// the bare 100.
TEST(HuntYieldTest, ThePartyCarriesABaseAndAShareForEachMemberInGoodHealth) {
  struct Case {
    const char* name;
    std::vector<int> health;
    std::int64_t limit;
  };
  const Case cases[] = {
      {"all four well", {100, 100, 100, 100}, 200},
      {"one at the line", {50, 100, 100, 100}, 200},
      {"one just below it", {49, 100, 100, 100}, 175},
      {"two dead", {0, 0, 80, 80}, 150},
      {"all ailing", {10, 20, 30, 40}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wayfarrow::state::GameState s;
    // Only the first four party slots are set, so the default GameState must hold at least four
    // members.
    for (std::size_t i = 0; i < c.health.size(); ++i) s.party[i].health = c.health[i];
    EXPECT_EQ(carry_limit(s), c.limit);
  }
}

TEST(HuntYieldTest, NumbersHaveThousandsCommas) {
  EXPECT_EQ(with_thousands(0), "0");
  EXPECT_EQ(with_thousands(999), "999");
  EXPECT_EQ(with_thousands(1000), "1,000");
  EXPECT_EQ(with_thousands(1240), "1,240");
  EXPECT_EQ(with_thousands(1234567), "1,234,567");
  EXPECT_EQ(with_thousands(-1240), "-1,240");
  // The lowest int64 has no positive counterpart in int64, so this case checks that formatting it
  // does not depend on negating it.
  EXPECT_EQ(with_thousands(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(HuntYieldTest, ConsoleLinesCountInTheSingularAndThePlural) {
  // The count word is singular only for exactly one; zero takes the plural, as the ended line
  // below shows.
  EXPECT_EQ(hunt_started_line("Western Plains", 9), "[Hunt] Started: Western Plains, 9 animals.");
  EXPECT_EQ(hunt_started_line("Idaho Valley", 1), "[Hunt] Started: Idaho Valley, 1 animal.");
  EXPECT_EQ(hunt_ended_line(3, 2, 1240, 200), "[Hunt] Ended: 3 shots, 2 hits, 1,240 lb shot, 200 lb carried.");
  EXPECT_EQ(hunt_ended_line(1, 1, 70, 70), "[Hunt] Ended: 1 shot, 1 hit, 70 lb shot, 70 lb carried.");
  EXPECT_EQ(hunt_ended_line(0, 0, 0, 0), "[Hunt] Ended: 0 shots, 0 hits, 0 lb shot, 0 lb carried.");
}

TEST(HuntYieldTest, TheResultSaysWhatWasLeftBehind) {
  // Three wordings: meat left behind when less was carried than shot, all of it when the two
  // match, and none when nothing was shot.
  EXPECT_EQ(hunt_result_text(1240, 200), "You shot 1,240 lb of meat but could carry only 200 lb back to the wagon.");
  EXPECT_EQ(hunt_result_text(73, 73), "You shot 73 lb of meat and carried all of it back to the wagon.");
  EXPECT_EQ(hunt_result_text(0, 0), "You came back from the hunt without any meat.");
}

}  // namespace
