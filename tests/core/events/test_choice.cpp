/*
 * Tests that a Choice is available only when every prerequisite holds on a GameState, and that
 * get_lock_reason names the first unmet one in list order, or nothing once all are met.
 */
#include "core/events/choice.hpp"

#include <gtest/gtest.h>

namespace {

using wayfarrow::events::Choice;
using wayfarrow::events::Number;
using wayfarrow::state::GameState;

TEST(Choice, WithoutPrerequisitesIsAvailableAndUnlocked) {
  const Choice choice{"go", "Go on", {}};
  const GameState state;
  EXPECT_TRUE(choice.is_available(state));
  EXPECT_FALSE(choice.get_lock_reason(state).has_value());
}

TEST(Choice, LockReasonIsThatOfTheFirstUnmetPrerequisite) {
  // A fresh state holds the rifle, so money fails first. At 500 the >= limit is met, and the rope
  // becomes the reason.
  const Choice choice{"trade",
                      "Trade",
                      {{"has_item", "itm_rifle", std::nullopt},  // met on a fresh state
                       {"min_resource", "money", Number(500)},
                       {"has_item", "itm_rope", std::nullopt}}};
  GameState state;
  EXPECT_FALSE(choice.is_available(state));
  EXPECT_EQ(choice.get_lock_reason(state), "Requires: money >= 500");

  state.money = 500;
  EXPECT_FALSE(choice.is_available(state));
  EXPECT_EQ(choice.get_lock_reason(state), "Requires: itm_rope x1");

  state.add_item("itm_rope");
  EXPECT_TRUE(choice.is_available(state));
  EXPECT_FALSE(choice.get_lock_reason(state).has_value());
}

}  // namespace
