/*
 * Tests for Effect::apply, which changes a GameState according to an operation, an optional JSON
 * target and an optional JSON value, and reports success. Most tests are tables of Case rows run
 * by run_cases: each row builds a fresh state, runs its Setup, applies the effect, then checks the
 * result, the state through a Check closure, and the exact console lines. The numeric rows pin how
 * values are read. Absent, null or zero mean a default for some operations, fractions truncate
 * toward zero, and extreme numbers saturate or clamp instead of overflowing. The last tests apply
 * random effects and require that a failure leaves the state untouched and that the invariants
 * always hold.
 */
#include "core/events/effect.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/events/prerequisite.hpp"
#include "support/console_capture.hpp"
#include "support/random_effects.hpp"

namespace {

using nlohmann::json;
using wayfarrow::events::Effect;
using wayfarrow::events::EffectType;
using wayfarrow::state::Amount;
using wayfarrow::state::GameState;
using wayfarrow::testing::ConsoleCapture;

// The extremes of Amount, used to check saturation in both directions.
constexpr Amount MAX = std::numeric_limits<Amount>::max();
constexpr Amount MIN = std::numeric_limits<Amount>::min();

using Setup = std::function<void(GameState&)>;
using Check = std::function<void(const GameState&)>;

// Setup for rows that start from the default state.
void nothing(GameState&) {}

// Every field an effect could touch, so "nothing changed" can be checked as a whole.
bool same_state(const GameState& a, const GameState& b) {
  // Members are compared in order by name, health and morale; parties of different sizes are
  // unequal.
  if (a.party.size() != b.party.size()) return false;
  for (std::size_t i = 0; i < a.party.size(); ++i) {
    if (a.party[i].name != b.party[i].name || a.party[i].health != b.party[i].health ||
        a.party[i].morale != b.party[i].morale) {
      return false;
    }
  }
  // follow_ups is not among the compared fields, so queuing a follow-up alone counts as no change
  // to this function.
  return a.day == b.day && a.miles_traveled == b.miles_traveled && a.food == b.food && a.water == b.water &&
         a.ammo == b.ammo && a.money == b.money && a.inventory == b.inventory && a.wagon_health == b.wagon_health &&
         a.flags == b.flags && a.run_history_summary == b.run_history_summary && a.is_game_over == b.is_game_over &&
         a.victory == b.victory;
}

// result is the expected return of apply, and an empty console list means apply must print
// nothing.
struct Case {
  const char* name;
  Effect effect;
  Setup setup;
  bool result;
  Check check;
  std::vector<std::string> console;  // the exact lines apply() prints
};

// A fresh GameState per row keeps rows from seeing each other's changes; the setup runs before the
// ConsoleCapture is made.
void run_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    c.setup(state);
    const ConsoleCapture console;
    EXPECT_EQ(c.effect.apply(state), c.result);
    c.check(state);
    EXPECT_EQ(console.lines(), c.console);
  }
}

// These helpers return closures that capture the amount by value, so the rows can be built once
// and run later.
Check wagon_is(Amount expected) {
  return [expected](const GameState& s) { EXPECT_EQ(s.wagon_health, expected); };
}

Setup wagon_at(Amount health) {
  return [health](GameState& s) { s.wagon_health = health; };
}

TEST(Effect, WagonDamageAndRepairUseDefaultTenAndTheirClamps) {
  const auto damage = [](std::optional<json> v) { return Effect{EffectType::DAMAGE_WAGON, std::nullopt, v}; };
  const auto repair = [](std::optional<json> v) { return Effect{EffectType::REPAIR_WAGON, std::nullopt, v}; };
  // The default wagon is at 100, so an absent, null, 0 or 0.0 damage takes the default 10 and
  // gives 90. Truncation comes after that default: 0.4 becomes 0 and does nothing. Damage stops at
  // 0, but a negative damage raises the wagon with no upper clamp, so -20 on 95 gives 115 and
  // int64 min saturates at MAX. Repair adds at most up to 100, never lowers a wagon above 100, and
  // ignores negative amounts.
  run_cases({
      {"damage absent", damage(std::nullopt), nothing, true, wagon_is(90), {}},
      {"damage null", damage(json(nullptr)), nothing, true, wagon_is(90), {}},
      {"damage 0 is the default", damage(json(0)), nothing, true, wagon_is(90), {}},
      {"damage 0.0 is the default", damage(json(0.0)), nothing, true, wagon_is(90), {}},
      {"damage 15 on 10", damage(json(15)), wagon_at(10), true, wagon_is(0), {}},
      {"damage 2.9 truncates", damage(json(2.9)), nothing, true, wagon_is(98), {}},
      {"damage 0.4 truncates to nothing", damage(json(0.4)), nothing, true, wagon_is(100), {}},
      {"damage 1e308", damage(json(1e308)), nothing, true, wagon_is(0), {}},
      {"damage int64 min raises to the limit", damage(json(MIN)), nothing, true, wagon_is(MAX), {}},
      {"damage no upper clamp", damage(json(-20)), wagon_at(95), true, wagon_is(115), {}},
      {"repair 30 on 80", repair(json(30)), wagon_at(80), true, wagon_is(100), {}},
      {"repair absent", repair(std::nullopt), wagon_at(50), true, wagon_is(60), {}},
      {"repair never lowers a wagon above 100", repair(json(30)), wagon_at(130), true, wagon_is(130), {}},
      {"repair of a wagon at 100", repair(json(30)), wagon_at(100), true, wagon_is(100), {}},
      {"repair 1e308", repair(json(1e308)), wagon_at(50), true, wagon_is(100), {}},
      {"repair negative does nothing", repair(json(-5)), wagon_at(50), true, wagon_is(50), {}},
      {"repair -1e308 does nothing", repair(json(-1e308)), wagon_at(50), true, wagon_is(50), {}},
      {"damage text fails", damage(json("ten")), nothing, false, wagon_is(100),
       {"Effect application failed: Effect value is not a number: ten"}},
      {"repair list fails", repair(json::array({1, 2})), nothing, false, wagon_is(100),
       {"Effect application failed: Effect value is not a number: [1,2]"}},
  });
}

Check count_of(const char* item, Amount expected) {
  return [item, expected](const GameState& s) { EXPECT_EQ(s.item_count(item), expected); };
}

// Takes any target, including none or one that is not text, so the failure rows can be built.
Effect item_effect(EffectType op, std::optional<json> target, std::optional<json> value) {
  return {op, std::move(target), std::move(value)};
}

TEST(Effect, AddItemDefaultsToOneAndRejectsNegatives) {
  const auto add = [](std::optional<json> v) { return item_effect(EffectType::ADD_ITEM, json("itm_rope"), v); };
  // An absent or zero value adds one. 0.4 and -0.4 truncate to 0 after that check and add none,
  // without counting as negative. Counts saturate at MAX. A negative value, text, a boolean, or a
  // missing or non-text target fails with a printed reason and leaves the inventory alone; a
  // missing target prints <unknown> and a number prints its JSON text.
  run_cases({
      {"value 0 adds one", add(json(0)), nothing, true, count_of("itm_rope", 1), {}},
      {"absent adds one", add(std::nullopt), nothing, true, count_of("itm_rope", 1), {}},
      {"three", add(json(3)), nothing, true, count_of("itm_rope", 3), {}},
      {"2.9 truncates to 2", add(json(2.9)), nothing, true, count_of("itm_rope", 2), {}},
      {"0.4 truncates to none", add(json(0.4)), nothing, true, count_of("itm_rope", 0), {}},
      {"1e308 saturates", add(json(1e308)), nothing, true, count_of("itm_rope", MAX), {}},
      {"uint64 max saturates", add(json(std::numeric_limits<std::uint64_t>::max())), nothing, true,
       count_of("itm_rope", MAX), {}},
      {"adding to a full count stays full", add(json(5)), [](GameState& s) { s.add_item("itm_rope", MAX); }, true,
       count_of("itm_rope", MAX), {}},
      {"negative fails", add(json(-1)), nothing, false, count_of("itm_rope", 0),
       {"Effect application failed: Cannot add negative quantity"}},
      {"-0.4 truncates to 0 and adds none", add(json(-0.4)), nothing, true, count_of("itm_rope", 0), {}},
      {"text value fails", add(json("3")), nothing, false, count_of("itm_rope", 0),
       {"Effect application failed: Effect value is not a number: 3"}},
      {"boolean value fails", add(json(true)), nothing, false, count_of("itm_rope", 0),
       {"Effect application failed: Effect value is not a number: true"}},
      {"no target fails", item_effect(EffectType::ADD_ITEM, std::nullopt, json(1)), nothing, false,
       [](const GameState& s) { EXPECT_EQ(s.inventory, wayfarrow::state::starting_inventory()); },
       {"Effect application failed: Item id must be a text: <unknown>"}},
      {"number target fails", item_effect(EffectType::ADD_ITEM, json(42), json(1)), nothing, false,
       count_of("42", 0), {"Effect application failed: Item id must be a text: 42"}},
  });
}

TEST(Effect, RemoveItemReportsItsOwnResult) {
  const auto remove = [](const char* id, std::optional<json> v) {
    return item_effect(EffectType::REMOVE_ITEM, json(id), v);
  };
  // The default state holds two rifles and no rope. Removal is all or nothing: asking for more
  // than is held returns false, prints nothing and keeps the count, while removing every one drops
  // the entry. Only a negative amount prints a failure line.
  run_cases({
      {"one rifle of two", remove("itm_rifle", std::nullopt), nothing, true, count_of("itm_rifle", 1), {}},
      {"value 0 removes one", remove("itm_rifle", json(0)), nothing, true, count_of("itm_rifle", 1), {}},
      {"both rifles remove the entry", remove("itm_rifle", json(2)), nothing, true,
       [](const GameState& s) { EXPECT_FALSE(s.has_item("itm_rifle")); }, {}},
      {"rope not held", remove("itm_rope", json(1)), nothing, false, count_of("itm_rope", 0), {}},
      {"more than held", remove("itm_rifle", json(3)), nothing, false, count_of("itm_rifle", 2), {}},
      {"1e308 is more than held", remove("itm_rifle", json(1e308)), nothing, false, count_of("itm_rifle", 2), {}},
      {"negative fails", remove("itm_rifle", json(-1)), nothing, false, count_of("itm_rifle", 2),
       {"Effect application failed: Cannot remove negative quantity"}},
      {"-1e308 fails", remove("itm_rifle", json(-1e308)), nothing, false, count_of("itm_rifle", 2),
       {"Effect application failed: Cannot remove negative quantity"}},
  });
}

Check money_is(Amount expected) {
  return [expected](const GameState& s) { EXPECT_EQ(s.money, expected); };
}

TEST(Effect, ModifyResourceClampsAtZeroAndSaturatesAbove) {
  const auto money = [](std::optional<json> v) { return Effect{EffectType::MODIFY_RESOURCE, json("money"), v}; };
  // Money starts at 200. Additions saturate at MAX, even MAX added to MAX, and subtractions stop
  // at 0, so -500 and int64 min both give 0. The value truncates toward zero, so 2.9 adds 2 and
  // -2.9 takes 2. An absent value adds nothing, unlike the wagon effects, and wagon_health has no
  // upper bound here. A target that is not a known resource fails, naming it or <unknown>.
  run_cases({
      {"plus 10", money(json(10)), nothing, true, money_is(210), {}},
      {"absent changes nothing", money(std::nullopt), nothing, true, money_is(200), {}},
      {"minus 500 stops at 0", money(json(-500)), nothing, true, money_is(0), {}},
      {"2.9 truncates", money(json(2.9)), nothing, true, money_is(202), {}},
      {"-2.9 truncates toward zero", money(json(-2.9)), nothing, true, money_is(198), {}},
      {"1e308", money(json(1e308)), nothing, true, money_is(MAX), {}},
      {"int64 max", money(json(MAX)), nothing, true, money_is(MAX), {}},
      {"int64 max twice", money(json(MAX)), [](GameState& s) { s.money = MAX; }, true, money_is(MAX), {}},
      {"-1e308", money(json(-1e308)), nothing, true, money_is(0), {}},
      {"int64 min", money(json(MIN)), nothing, true, money_is(0), {}},
      {"wagon_health has no upper bound", Effect{EffectType::MODIFY_RESOURCE, json("wagon_health"), json(50)},
       nothing, true, wagon_is(150), {}},
      {"unknown resource", Effect{EffectType::MODIFY_RESOURCE, json("health"), json(5)}, nothing, false,
       money_is(200), {"Effect application failed: Unknown resource: health"}},
      {"number target", Effect{EffectType::MODIFY_RESOURCE, json(42), json(5)}, nothing, false, money_is(200),
       {"Effect application failed: Unknown resource: 42"}},
      {"no target", Effect{EffectType::MODIFY_RESOURCE, std::nullopt, json(5)}, nothing, false, money_is(200),
       {"Effect application failed: Unknown resource: <unknown>"}},
      {"list value", money(json::array({5})), nothing, false, money_is(200),
       {"Effect application failed: Effect value is not a number: [5]"}},
  });
}

// Collects every member's health in party order, so a row states all four at once.
Check health_is(std::vector<int> expected) {
  return [expected](const GameState& s) {
    std::vector<int> health;
    for (const auto& m : s.party) health.push_back(m.health);
    EXPECT_EQ(health, expected);
  };
}

// Sets health for the first values.size() members; the list may not be longer than the party.
Setup health_at(std::vector<int> values) {
  return [values](GameState& s) {
    for (std::size_t i = 0; i < values.size(); ++i) s.party[i].health = values[i];
  };
}

TEST(Effect, ModifyPartyHealthPicksOneMemberByNameOrIndex) {
  const auto heal = [](json target, std::optional<json> v) {
    return Effect{EffectType::MODIFY_PARTY_HEALTH, std::move(target), std::move(v)};
  };
  const auto start = health_at({50, 50, 90, 50});
  // The default party order is Sarah, John, Mary, Tom. The target picks one member by exact,
  // case-sensitive name or by whole-number index. An index out of range, a real, boolean or null
  // target, or an unknown name changes nothing yet still succeeds. Health clamps to 0..100, and a
  // member at 0 is not raised.
  run_cases({
      {"Mary +30 at 90", heal(json("Mary"), json(30)), start, true, health_is({50, 50, 100, 50}), {}},
      {"index 0 is Sarah", heal(json(0), json(-20)), start, true, health_is({30, 50, 90, 50}), {}},
      {"index 3 is Tom", heal(json(3), json(5)), start, true, health_is({50, 50, 90, 55}), {}},
      {"index 4 out of range", heal(json(4), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"index -1 out of range", heal(json(-1), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"huge index", heal(json(std::numeric_limits<std::uint64_t>::max()), json(5)), start, true,
       health_is({50, 50, 90, 50}), {}},
      {"unknown name", heal(json("Nobody"), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"name is case-sensitive", heal(json("mary"), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"real index names nobody", heal(json(1.0), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"boolean names nobody", heal(json(true), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"null names nobody", heal(json(nullptr), json(5)), start, true, health_is({50, 50, 90, 50}), {}},
      {"absent value is 0", heal(json("John"), std::nullopt), start, true, health_is({50, 50, 90, 50}), {}},
      {"not below 0", heal(json("John"), json(-1e308)), start, true, health_is({50, 0, 90, 50}), {}},
      {"not above 100", heal(json("John"), json(MAX)), start, true, health_is({50, 100, 90, 50}), {}},
      {"the dead stay dead", heal(json("John"), json(20)), health_at({50, 0, 90, 50}), true,
       health_is({50, 0, 90, 50}), {}},
      {"text value fails", heal(json("John"), json("lots")), start, false, health_is({50, 50, 90, 50}),
       {"Effect application failed: Effect value is not a number: lots"}},
  });
}

TEST(Effect, ModifyRandomHealthNeedsAPairAndClamps) {
  const auto random_health = [](std::optional<json> v) {
    return Effect{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, std::move(v)};
  };
  // The starting healths are 90, 50, 3 and 0, so the last member is dead.
  const auto start = health_at({90, 50, 3, 0});
  // Seeding makes the draws repeatable. In these rows the count is either 0 or covers every living
  // member, so the outcomes do not depend on which members are drawn.
  wayfarrow::base::seed_random(1);
  // The value must be a two-element list of change and count; any other shape changes nothing but
  // succeeds. Dead members are never drawn, so (15, 4) changes only three, and -5 on 3 stops at 0.
  // Fractions truncate, so (2.9, 4.9) adds 2 to each living member. A negative count or a
  // non-number element fails.
  run_cases({
      {"(15, 4) raises the living", random_health(json::array({15, 4})), start, true, health_is({100, 65, 18, 0}),
       {}},
      {"(-5, 9) lowers all four", random_health(json::array({-5, 9})), start, true, health_is({85, 45, 0, 0}), {}},
      {"(10, 0) nothing", random_health(json::array({10, 0})), start, true, health_is({90, 50, 3, 0}), {}},
      {"single number", random_health(json(5)), start, true, health_is({90, 50, 3, 0}), {}},
      {"list of three", random_health(json::array({5, 1, 1})), start, true, health_is({90, 50, 3, 0}), {}},
      {"list of one", random_health(json::array({5})), start, true, health_is({90, 50, 3, 0}), {}},
      {"absent", random_health(std::nullopt), start, true, health_is({90, 50, 3, 0}), {}},
      {"(1e308, 1e308)", random_health(json::array({1e308, 1e308})), start, true, health_is({100, 100, 100, 0}),
       {}},
      {"(int64 min, 4)", random_health(json::array({MIN, 4})), start, true, health_is({0, 0, 0, 0}), {}},
      {"(2.9, 4.9) truncates", random_health(json::array({2.9, 4.9})), start, true, health_is({92, 52, 5, 0}), {}},
      {"negative count fails", random_health(json::array({5, -1})), start, false, health_is({90, 50, 3, 0}),
       {"Effect application failed: Member count cannot be negative"}},
      {"text change fails", random_health(json::array({"ouch", 1})), start, false, health_is({90, 50, 3, 0}),
       {"Effect application failed: Health change is not a number: ouch"}},
      {"null count fails", random_health(json::array({5, nullptr})), start, false, health_is({90, 50, 3, 0}),
       {"Effect application failed: Member count is not a number: null"}},
  });
}

TEST(Effect, RandomHealthDrawsDistinctLivingMembersUniformly) {
  wayfarrow::base::seed_random(99);
  const Effect one{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({20, 1})};
  const Effect three{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({-10, 3})};
  std::vector<int> hits(4, 0);
  // Every round a one-member draw must change exactly one living member by +20. A three-member
  // draw on a full party must leave exactly three at 90, which fails if any member is drawn twice.
  for (int i = 0; i < 4000; ++i) {
    GameState state;
    state.party[2].health = 0;  // Mary is dead and is never drawn
    // Capping everyone at 50 leaves room below the 100 clamp, so a drawn member always shows the
    // full +20.
    for (auto& m : state.party) m.health = std::min(m.health, 50);
    ASSERT_TRUE(one.apply(state));
    int changed = 0;
    for (std::size_t m = 0; m < 4; ++m) {
      const int before = m == 2 ? 0 : 50;
      if (state.party[m].health != before) {
        ++changed;
        ++hits[m];
        EXPECT_EQ(state.party[m].health, before + 20);
      }
    }
    ASSERT_EQ(changed, 1);

    GameState full;
    ASSERT_TRUE(three.apply(full));
    EXPECT_EQ(std::count_if(full.party.begin(), full.party.end(), [](const auto& m) { return m.health == 90; }), 3);
  }
  EXPECT_EQ(hits[2], 0);
  // With three living members, each expects about 4000 / 3 ≈ 1333 hits; the bound of 1150 allows
  // for sampling spread.
  for (const std::size_t m : {0u, 1u, 3u}) EXPECT_GT(hits[m], 1150);  // about 1333 each
}

// The flag_set prerequisite sees each change at once. Clearing removes the entry entirely, and
// clearing a flag that was never set still succeeds.
TEST(Effect, FlagsSetAndClearByName) {
  GameState state;
  const wayfarrow::events::Prerequisite needs_flag{"flag_set", "met_trapper", std::nullopt};
  EXPECT_FALSE(needs_flag.is_met(state));
  EXPECT_TRUE((Effect{EffectType::SET_FLAG, json("met_trapper"), std::nullopt}.apply(state)));
  EXPECT_TRUE(needs_flag.is_met(state));
  EXPECT_TRUE((Effect{EffectType::CLEAR_FLAG, json("met_trapper"), std::nullopt}.apply(state)));
  EXPECT_FALSE(needs_flag.is_met(state));
  EXPECT_TRUE((Effect{EffectType::CLEAR_FLAG, json("never_set"), std::nullopt}.apply(state)));
  EXPECT_TRUE(state.flags.empty());

  // A target that is no text stands as its JSON text; no target is nothing to do.
  EXPECT_TRUE((Effect{EffectType::SET_FLAG, json(42), std::nullopt}.apply(state)));
  EXPECT_TRUE((Effect{EffectType::SET_FLAG, std::nullopt, std::nullopt}.apply(state)));
  EXPECT_TRUE((Effect{EffectType::SET_FLAG, json(nullptr), std::nullopt}.apply(state)));
  // Only the number target left a flag, named by its JSON text "42"; the absent and null targets
  // added nothing.
  EXPECT_EQ(state.flags, (decltype(state.flags){{"42", true}}));
}

TEST(Effect, JournalAppendsNonEmptyText) {
  GameState state;
  const auto log = [&](std::optional<json> target) {
    return Effect{EffectType::LOG_JOURNAL, std::move(target), std::nullopt}.apply(state);
  };
  EXPECT_TRUE(log(json("Took a rest day to recover.")));
  EXPECT_TRUE(log(json("")));
  EXPECT_TRUE(log(std::nullopt));
  EXPECT_TRUE(log(json(nullptr)));
  EXPECT_TRUE(log(json(7)));
  // An empty text and absent or null targets add no line but still succeed, and a number is logged
  // as its JSON text.
  EXPECT_EQ(state.run_history_summary, (std::vector<std::string>{"Took a rest day to recover.", "7"}));
}

// MODIFY_STAT succeeds and changes nothing whatever the value, even text or a list that other
// operations refuse.
TEST(Effect, StatChangesNothing) {
  for (const auto& value : {json(1), json(-1e308), json("x"), json::array({1, 2})}) {
    GameState state;
    const GameState before = state;
    EXPECT_TRUE((Effect{EffectType::MODIFY_STAT, json("food"), value}.apply(state)));
    EXPECT_TRUE(same_state(state, before));
  }
}

TEST(Effect, FollowupQueuesTheNamedEventTwoToFiveTravelDaysAhead) {
  std::set<int> delays;
  for (int i = 0; i < 400; ++i) {
    GameState state;
    EXPECT_TRUE((Effect{EffectType::QUEUE_FOLLOWUP, json("trail_next"), json(99)}.apply(state)));
    ASSERT_EQ(state.follow_ups.size(), 1u);
    EXPECT_EQ(state.follow_ups[0].event_id, "trail_next");
    delays.insert(state.follow_ups[0].travel_days_left);
  }
  // The set must be exactly {2, 3, 4, 5}, so a delay of 1 or 6 would fail, and 400 draws make each
  // allowed delay all but sure to appear. The value 99 plays no part in the delay.
  EXPECT_EQ(delays, (std::set<int>{2, 3, 4, 5}));
  // Without a text naming an event there is nothing to queue, and that is no failure.
  for (const auto& target : {std::optional<json>{}, std::optional<json>(json("")), std::optional<json>(json(7))}) {
    GameState state;
    EXPECT_TRUE((Effect{EffectType::QUEUE_FOLLOWUP, target, std::nullopt}.apply(state)));
    EXPECT_TRUE(state.follow_ups.empty());
  }
}

TEST(Effect, AdvanceTimeMovesOnlyTheDayByOneToSevenDays) {
  struct LostDays {
    const char* name;
    std::optional<json> value;
    Amount days;
  };
  // Absent, null, zero and negative values all lose one day; 2.7 truncates to 2, and anything
  // above 7 is capped at 7, including 1e300. Comparing the whole state shows that only the day
  // moved.
  const LostDays cases[] = {
      {"absent", std::nullopt, 1}, {"null", json(nullptr), 1}, {"zero", json(0), 1},  {"three", json(3), 3},
      {"a week", json(7), 7},      {"nine", json(9), 7},       {"huge", json(1e300), 7}, {"negative", json(-2), 1},
      {"a fraction", json(2.7), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    state.day = 10;
    GameState expected = state;
    expected.day = 10 + c.days;
    EXPECT_TRUE((Effect{EffectType::ADVANCE_TIME, std::nullopt, c.value}.apply(state)));
    EXPECT_EQ(state, expected);
  }
  // A value that is no number is a failed effect that leaves the day alone.
  ConsoleCapture console;
  GameState state;
  EXPECT_FALSE((Effect{EffectType::ADVANCE_TIME, std::nullopt, json("soon")}.apply(state)));
  // The default state starts at day 1, so an unchanged day is still 1.
  EXPECT_EQ(state.day, 1);
}

// These are the invariants every effect must keep: no negative resource, exactly four members with
// health in 0..100, and inventory counts of at least 1 with no repeated id. An ASSERT inside a
// helper returns only from the helper, so the caller checks HasFatalFailure.
void expect_invariants(const GameState& s) {
  for (const Amount resource : {s.food, s.water, s.ammo, s.money, s.wagon_health}) ASSERT_GE(resource, 0);
  ASSERT_EQ(s.party.size(), 4u);
  for (const auto& m : s.party) {
    ASSERT_GE(m.health, 0);
    ASSERT_LE(m.health, 100);
  }
  std::set<std::string> ids;
  for (const auto& [id, count] : s.inventory) {
    ASSERT_GE(count, 1) << id;
    ASSERT_TRUE(ids.insert(id).second) << "duplicate " << id;
  }
}

TEST(Effect, AnyEffectOnAnyStateKeepsTheStateConsistent) {
  wayfarrow::base::seed_random(2024);
  const ConsoleCapture console;  // failures print; keep them out of the test output
  int failures = 0;
  // 40 rounds of 500 random effects, applied in sequence to one state per round, so each effect
  // starts from the results of those before it.
  for (int round = 0; round < 40; ++round) {
    GameState state;
    for (int i = 0; i < 500; ++i) {
      const Effect effect = wayfarrow::testing::random_effect();
      // Invalid UTF-8 in a random text is replaced while dumping, so building the trace message
      // cannot itself throw.
      SCOPED_TRACE(to_string(effect.operation) + " target " +
                   (effect.target ? effect.target->dump(-1, ' ', false, json::error_handler_t::replace) : "absent") +
                   " value " +
                   (effect.value ? effect.value->dump(-1, ' ', false, json::error_handler_t::replace) : "absent"));
      const GameState before = state;
      bool applied = false;
      // apply must not throw on any input; its result decides whether the state must match the
      // copy taken before.
      ASSERT_NO_THROW(applied = effect.apply(state));
      if (!applied) {
        ++failures;
        ASSERT_TRUE(same_state(state, before)) << "a failed effect changed the state";
      }
      expect_invariants(state);
      // Stops at the first fatal failure so one broken state does not repeat for the rest of the
      // rounds.
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(failures, 0);  // the pool does reach the error paths
}

}  // namespace
