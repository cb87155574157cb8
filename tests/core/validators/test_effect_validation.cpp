/*
 * Checks validate_effects and validate_effect_targets against a default-constructed ItemCatalog,
 * which knows itm_rope but not itm_idol. An effect is an operation with an optional JSON target
 * and an optional JSON value. Validation returns a list of messages, and an empty list means the
 * effect passed. A faulty effect may add one or two messages, and the lists keep effect order. A
 * wagon amount that is present, not null and not a number throws std::invalid_argument instead of
 * giving a message. The two randomised tests are seeded, so each run draws the same inputs.
 */
#include "core/validators/effect_validation.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "support/random_effects.hpp"

namespace {

using nlohmann::json;
using wayfarrow::events::Effect;
using wayfarrow::events::EffectType;
using wayfarrow::state::ItemCatalog;
using wayfarrow::validators::validate_effect_targets;
using wayfarrow::validators::validate_effects;
using Messages = std::vector<std::string>;

// NONE means the target or value is absent, which is not the same as json(nullptr). An item
// quantity accepts both, but a resource delta rejects both.
const std::optional<json> NONE = std::nullopt;

struct Case {
  const char* name;
  Effect effect;
  Messages expected;
};

// Runs each case's effect on its own and compares the whole message list, so both the count and
// the order of messages must match.
void check_cases(const std::vector<Case>& cases) {
  const ItemCatalog catalog;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(validate_effects({c.effect}, catalog), c.expected);
  }
}

// The target must be a catalog id held as a string. Any number passes as the quantity, including
// negative and fractional ones, and so do absent and null. Only text or a boolean fails. A missing
// target is reported as "<unknown>", and a list target is shown as its JSON dump even when it
// holds a known id.
TEST(EffectValidation, ItemEffectsNeedACatalogIdAndANumericAmount) {
  check_cases({
      {"rope without value", {EffectType::ADD_ITEM, json("itm_rope"), NONE}, {}},
      {"rope, negative", {EffectType::REMOVE_ITEM, json("itm_rope"), json(-3)}, {}},
      {"rope, real", {EffectType::ADD_ITEM, json("itm_rope"), json(1.5)}, {}},
      {"rope, null value", {EffectType::ADD_ITEM, json("itm_rope"), json(nullptr)}, {}},
      {"rope, text value", {EffectType::ADD_ITEM, json("itm_rope"), json("two")},
       {"Item quantity must be numeric for itm_rope"}},
      {"rope, boolean value", {EffectType::ADD_ITEM, json("itm_rope"), json(true)},
       {"Item quantity must be numeric for itm_rope"}},
      {"unknown id", {EffectType::ADD_ITEM, json("itm_idol"), json(1)}, {"Unknown item_id in effect: itm_idol"}},
      {"unknown id and text value", {EffectType::REMOVE_ITEM, json("itm_idol"), json("x")},
       {"Unknown item_id in effect: itm_idol", "Item quantity must be numeric for itm_idol"}},
      {"no target", {EffectType::ADD_ITEM, NONE, NONE}, {"Unknown item_id in effect: <unknown>"}},
      {"empty target", {EffectType::ADD_ITEM, json(""), NONE}, {"Unknown item_id in effect: "}},
      {"list holding a known id", {EffectType::ADD_ITEM, json::array({"itm_rope"}), NONE},
       {"Unknown item_id in effect: [\"itm_rope\"]"}},
  });
}

// Resource names must match exactly ("Food" fails) and a numeric delta is required. No range is
// checked, so -1e308 passes. The closing loop passes a delta of 1 for every name in
// ALLOWED_RESOURCES.
TEST(EffectValidation, ResourceEffectsNeedAWhitelistedNameAndADelta) {
  check_cases({
      {"wagon_health 20", {EffectType::MODIFY_RESOURCE, json("wagon_health"), json(20)}, {}},
      {"food -1e308", {EffectType::MODIFY_RESOURCE, json("food"), json(-1e308)}, {}},
      {"health without value", {EffectType::MODIFY_RESOURCE, json("health"), NONE},
       {"Invalid resource target: health", "Resource delta must be numeric for health"}},
      {"Food is case-sensitive", {EffectType::MODIFY_RESOURCE, json("Food"), json(1)},
       {"Invalid resource target: Food"}},
      {"money, text delta", {EffectType::MODIFY_RESOURCE, json("money"), json("10")},
       {"Resource delta must be numeric for money"}},
      {"money, null delta", {EffectType::MODIFY_RESOURCE, json("money"), json(nullptr)},
       {"Resource delta must be numeric for money"}},
      {"no target", {EffectType::MODIFY_RESOURCE, NONE, json(1)}, {"Invalid resource target: <unknown>"}},
  });
  for (const auto name : wayfarrow::validators::ALLOWED_RESOURCES) {
    EXPECT_TRUE(validate_effects({{EffectType::MODIFY_RESOURCE, json(std::string(name)), json(1)}}, ItemCatalog{})
                    .empty());
  }
}

// Random health checks only that the value is a two-element array, so two texts pass, an absent
// value passes, and a two-key object fails. Wagon amounts fail only below zero. A flag target
// fails when absent or when it is an empty string or empty array, while the number 0 passes. A
// journal entry fails when it is blank or whitespace, while a number passes. Advance time fails on
// text but takes 1.5. A follow-up needs a target.
TEST(EffectValidation, FormChecksOfTheOtherOperations) {
  const Messages pair_message = {"MODIFY_RANDOM_HEALTH value must be [health_change, num_affected]"};
  check_cases({
      {"random health pair", {EffectType::MODIFY_RANDOM_HEALTH, NONE, json::array({-10, 1})}, {}},
      {"random health absent", {EffectType::MODIFY_RANDOM_HEALTH, NONE, NONE}, {}},
      {"random health pair of texts", {EffectType::MODIFY_RANDOM_HEALTH, NONE, json::array({"a", "b"})}, {}},
      {"random health one element", {EffectType::MODIFY_RANDOM_HEALTH, NONE, json::array({-10})}, pair_message},
      {"random health number", {EffectType::MODIFY_RANDOM_HEALTH, NONE, json(5)}, pair_message},
      {"random health object of two", {EffectType::MODIFY_RANDOM_HEALTH, NONE, json{{"a", 1}, {"b", 2}}},
       pair_message},
      {"damage -5", {EffectType::DAMAGE_WAGON, NONE, json(-5)}, {"Wagon health delta must be non-negative"}},
      {"repair -0.5", {EffectType::REPAIR_WAGON, NONE, json(-0.5)}, {"Wagon health delta must be non-negative"}},
      {"damage 0", {EffectType::DAMAGE_WAGON, NONE, json(0)}, {}},
      {"damage absent", {EffectType::DAMAGE_WAGON, NONE, NONE}, {}},
      {"repair 1e308", {EffectType::REPAIR_WAGON, NONE, json(1e308)}, {}},
      {"set flag without target", {EffectType::SET_FLAG, NONE, NONE}, {"Flag effects require a target name"}},
      {"clear flag empty", {EffectType::CLEAR_FLAG, json(""), NONE}, {"Flag effects require a target name"}},
      {"set flag empty list", {EffectType::SET_FLAG, json::array(), NONE}, {"Flag effects require a target name"}},
      {"set flag named", {EffectType::SET_FLAG, json("met_trapper"), NONE}, {}},
      {"set flag number", {EffectType::SET_FLAG, json(0), NONE}, {}},
      {"journal blanks", {EffectType::LOG_JOURNAL, json("   "), NONE}, {"LOG_JOURNAL requires text content"}},
      {"journal absent", {EffectType::LOG_JOURNAL, NONE, NONE}, {"LOG_JOURNAL requires text content"}},
      {"journal null", {EffectType::LOG_JOURNAL, json(nullptr), NONE}, {"LOG_JOURNAL requires text content"}},
      {"journal number", {EffectType::LOG_JOURNAL, json(3), NONE}, {}},
      {"journal text", {EffectType::LOG_JOURNAL, json("Rested."), NONE}, {}},
      {"advance 1.5", {EffectType::ADVANCE_TIME, NONE, json(1.5)}, {}},
      {"advance absent", {EffectType::ADVANCE_TIME, NONE, NONE}, {}},
      {"advance text", {EffectType::ADVANCE_TIME, NONE, json("1")}, {"ADVANCE_TIME expects integer days"}},
      {"followup absent", {EffectType::QUEUE_FOLLOWUP, NONE, NONE}, {"QUEUE_FOLLOWUP requires target identifier"}},
      {"followup named", {EffectType::QUEUE_FOLLOWUP, json("next"), NONE}, {}},
  });
}

TEST(EffectValidation, PartyHealthAndStatPassWhateverTheyCarry) {
  // Seed 3 makes the 300 random target and value pairs the same each run. Both operations must
  // pass whatever they carry, absent values included.
  wayfarrow::base::seed_random(3);
  for (int i = 0; i < 300; ++i) {
    for (const EffectType op : {EffectType::MODIFY_PARTY_HEALTH, EffectType::MODIFY_STAT}) {
      const Effect effect{op, wayfarrow::testing::maybe_random_json(), wayfarrow::testing::maybe_random_json()};
      EXPECT_TRUE(validate_effects({effect}, ItemCatalog{}).empty());
    }
  }
}

TEST(EffectValidation, WagonAmountThatIsNoNumberIsAnError) {
  // Text, a boolean, an array and an object each throw for both wagon operations, whereas null or
  // an absent value pass.
  for (const json& value : {json("ten"), json(true), json::array({1}), json::object()}) {
    SCOPED_TRACE(value.dump());
    for (const EffectType op : {EffectType::DAMAGE_WAGON, EffectType::REPAIR_WAGON}) {
      EXPECT_THROW(validate_effects({{op, NONE, value}}, ItemCatalog{}), std::invalid_argument);
    }
  }
}

TEST(EffectValidation, MessagesOfSeveralEffectsComeInEffectOrder) {
  const std::vector<Effect> effects = {
      {EffectType::SET_FLAG, NONE, NONE},
      {EffectType::MODIFY_RESOURCE, json("food"), json(-5)},  // fine
      {EffectType::ADD_ITEM, json("itm_idol"), NONE},
      {EffectType::QUEUE_FOLLOWUP, json(""), NONE},
      {EffectType::MODIFY_RESOURCE, json("gold"), json("x")},
  };
  // Messages follow the effects' order, and within one effect the target message comes before the
  // value message. The valid food effect adds nothing.
  EXPECT_EQ(validate_effects(effects, ItemCatalog{}),
            (Messages{"Flag effects require a target name", "Unknown item_id in effect: itm_idol",
                      "QUEUE_FOLLOWUP requires target identifier", "Invalid resource target: gold",
                      "Resource delta must be numeric for gold"}));
}

TEST(EffectValidation, AbsentOrEmptyListYieldsNothing) {
  const ItemCatalog catalog;
  // validate_effect_targets takes an optional list. Both nullopt and an empty list give no
  // messages, and a non-empty list gives the same messages validate_effects would.
  EXPECT_TRUE(validate_effect_targets(std::nullopt, catalog).empty());
  EXPECT_TRUE(validate_effect_targets(std::vector<Effect>{}, catalog).empty());
  EXPECT_EQ(validate_effect_targets(std::vector<Effect>{{EffectType::SET_FLAG, NONE, NONE}}, catalog),
            (Messages{"Flag effects require a target name"}));
}

TEST(EffectValidation, AnyEffectListEitherValidatesOrRaisesTheWagonError) {
  // Seed 11 fixes the 3000 random effects. The expected outcome is recomputed per effect: only a
  // wagon operation whose value is present, not null and not a number may throw, and any other
  // effect must return normally.
  wayfarrow::base::seed_random(11);
  const ItemCatalog catalog;
  for (int i = 0; i < 3000; ++i) {
    const Effect effect = wayfarrow::testing::random_effect();
    const bool wagon_amount_not_number =
        (effect.operation == EffectType::DAMAGE_WAGON || effect.operation == EffectType::REPAIR_WAGON) &&
        effect.value && !effect.value->is_null() && !effect.value->is_number();
    SCOPED_TRACE(to_string(effect.operation));
    if (wagon_amount_not_number) {
      EXPECT_THROW(validate_effects({effect}, catalog), std::invalid_argument);
    } else {
      EXPECT_NO_THROW(validate_effects({effect}, catalog));
    }
  }
}

}  // namespace
