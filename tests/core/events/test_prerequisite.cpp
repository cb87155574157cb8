/*
 * Tests Prerequisite::is_met and get_reason. Each case runs against a fresh GameState that a setup
 * function changes first. The has_item, min_resource, skill_check and flag_set kinds each get a
 * table of cases, and other kind names are expected to be always met. The reason text is checked
 * only for cases that are not met.
 */
#include "core/events/prerequisite.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using wayfarrow::events::Number;
using wayfarrow::events::Prerequisite;
using wayfarrow::state::Amount;
using wayfarrow::state::GameState;

using Setup = std::function<void(GameState&)>;

// Setup that leaves the default state unchanged.
void nothing(GameState&) {}

struct Case {
  const char* name;
  Prerequisite prerequisite;
  Setup setup;
  bool met;
  const char* reason;  // checked when not met
};

// A fresh default GameState for each case keeps one case's setup from leaking into the next.
void check_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    c.setup(state);
    EXPECT_EQ(c.prerequisite.is_met(state), c.met);
    if (!c.met) {
      EXPECT_EQ(c.prerequisite.get_reason(), c.reason);
    }
  }
}

// An absent or zero value means one item, a negative value is always met, and fractions compare
// exactly. A missing target shows as <unknown>. "value 2, two rifles" is met with no setup, so the
// default state already holds at least two rifles and no rope.
TEST(Prerequisite, HasItemCountsTheInventory) {
  const auto one_rope = [](GameState& s) { s.add_item("itm_rope"); };
  check_cases({
      {"no value, one rope", {"has_item", "itm_rope", std::nullopt}, one_rope, true, ""},
      {"no value, no rope", {"has_item", "itm_rope", std::nullopt}, nothing, false, "Requires: itm_rope x1"},
      {"value 0 means 1", {"has_item", "itm_rope", Number(0)}, nothing, false, "Requires: itm_rope x1"},
      {"value 2, one rope", {"has_item", "itm_rope", Number(2)}, one_rope, false, "Requires: itm_rope x2"},
      {"value 2, two rifles", {"has_item", "itm_rifle", Number(2)}, nothing, true, ""},
      {"negative value always met", {"has_item", "itm_rope", Number(-1)}, nothing, true, ""},
      // Fractions compare exactly: 1.5 ropes need 2, and the reason shows 1.5.
      {"1.5 with one rope", {"has_item", "itm_rope", Number(1.5)}, one_rope, false, "Requires: itm_rope x1.5"},
      {"0.5 with one rope", {"has_item", "itm_rope", Number(0.5)}, one_rope, true, ""},
      {"missing target", {"has_item", std::nullopt, std::nullopt}, nothing, false, "Requires: <unknown> x1"},
      {"missing target, negative value", {"has_item", std::nullopt, Number(-2)}, nothing, true, ""},
      {"huge value", {"has_item", "itm_rifle", Number(1e308)}, nothing, false, "Requires: itm_rifle x1e+308"},
  });
}

// The target names a numeric GameState field such as money, day or target_miles, compared
// inclusively. victory counts as 0 or 1. An unknown name reads as 0, so it is met when the value
// is absent, zero or negative. The non-numeric field party fails at value 1. 2^63 as a real
// exceeds even the largest money.
TEST(Prerequisite, MinResourceReadsAnyNumericFieldInclusively) {
  const auto money = [](Amount m) { return [m](GameState& s) { s.money = m; }; };
  check_cases({
      {"money 25 at 25", {"min_resource", "money", Number(25)}, money(25), true, ""},
      {"money 25 at 24", {"min_resource", "money", Number(25)}, money(24), false, "Requires: money >= 25"},
      {"money 24.5 at 24", {"min_resource", "money", Number(24.5)}, money(24), false, "Requires: money >= 24.5"},
      {"money 24.5 at 25", {"min_resource", "money", Number(24.5)}, money(25), true, ""},
      {"day is a field", {"min_resource", "day", Number(2)}, nothing, false, "Requires: day >= 2"},
      {"target_miles is a field", {"min_resource", "target_miles", Number(2000)}, nothing, true, ""},
      {"victory counts 0", {"min_resource", "victory", Number(1)}, nothing, false, "Requires: victory >= 1"},
      {"victory counts 1", {"min_resource", "victory", Number(1)}, [](GameState& s) { s.victory = true; }, true,
       ""},
      {"unknown name, value 1", {"min_resource", "gold", Number(1)}, nothing, false, "Requires: gold >= 1"},
      {"unknown name, no value", {"min_resource", "gold", std::nullopt}, nothing, true, ""},
      {"unknown name, value 0", {"min_resource", "gold", Number(0)}, nothing, true, ""},
      {"unknown name, negative", {"min_resource", "gold", Number(-3)}, nothing, true, ""},
      {"non-numeric field party", {"min_resource", "party", Number(1)}, nothing, false, "Requires: party >= 1"},
      {"missing target, value 1", {"min_resource", std::nullopt, Number(1)}, nothing, false,
       "Requires: <unknown> >= 1"},
      {"int64 max at max money", {"min_resource", "money", Number(std::numeric_limits<Amount>::max())},
       money(std::numeric_limits<Amount>::max()), true, ""},
      {"2^63 as a real beats any money", {"min_resource", "money", Number(9223372036854775808.0)},
       money(std::numeric_limits<Amount>::max()), false, "Requires: money >= 9223372036854775808"},
      {"-1e308 always met", {"min_resource", "money", Number(-1e308)}, money(0), true, ""},
  });
}

// From the cases, the default party has John at hunter 6 and Tom at hunter 3, Sarah at guide 5,
// and nobody at doctor 5. A member with health 0 is left out of the check, so John's death drops
// the best hunter to 3. An unknown skill reads as 0.
TEST(Prerequisite, SkillCheckLooksAtTheLivingOnly) {
  const auto john_dead = [](GameState& s) { s.party[1].health = 0; };
  check_cases({
      {"hunter 6 (John)", {"skill_check", "hunter", Number(6)}, nothing, true, ""},
      {"hunter 6, John dead", {"skill_check", "hunter", Number(6)}, john_dead, false, "Requires: hunter skill >= 6"},
      {"hunter 3, John dead: Tom's", {"skill_check", "hunter", Number(3)}, john_dead, true, ""},
      {"hunter 7", {"skill_check", "hunter", Number(7)}, nothing, false, "Requires: hunter skill >= 7"},
      {"guide 5 (Sarah)", {"skill_check", "guide", Number(5)}, nothing, true, ""},
      {"doctor 5", {"skill_check", "doctor", Number(5)}, nothing, false, "Requires: doctor skill >= 5"},
      {"other skill reads 0", {"skill_check", "morale", Number(1)}, nothing, false, "Requires: morale skill >= 1"},
      {"other skill, no value", {"skill_check", "morale", std::nullopt}, nothing, true, ""},
      {"missing target, value 1", {"skill_check", std::nullopt, Number(1)}, nothing, false,
       "Requires: <unknown> skill >= 1"},
  });
}

// Only the named flag counts; another flag being set does not satisfy it.
TEST(Prerequisite, FlagSetFollowsTheFlags) {
  check_cases({
      {"flag absent", {"flag_set", "met_trapper", std::nullopt}, nothing, false, "Requires: met_trapper"},
      {"flag set", {"flag_set", "met_trapper", std::nullopt},
       [](GameState& s) { s.flags["met_trapper"] = true; }, true, ""},
      {"other flag set", {"flag_set", "met_trapper", std::nullopt}, [](GameState& s) { s.flags["other"] = true; },
       false, "Requires: met_trapper"},
      {"missing target", {"flag_set", std::nullopt, std::nullopt}, nothing, false, "Requires: <unknown>"},
  });
}

// Kind names match exactly and case-sensitively, so "HAS_ITEM" and "has_items" fall through to
// always met, even with no money and an empty inventory.
TEST(Prerequisite, OtherKindsAreAlwaysMet) {
  GameState broke;
  broke.money = 0;
  broke.inventory.clear();
  for (const char* kind : {"", "has_items", "HAS_ITEM", "min_money", "anything"}) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE((Prerequisite{kind, "itm_rope", Number(99)}.is_met(broke)));
    EXPECT_TRUE((Prerequisite{kind, std::nullopt, std::nullopt}.is_met(GameState{})));
  }
}

}  // namespace
