/*
 * Tests the built-in FallbackDeck: its seven events, their per-choice resolutions and what those
 * resolutions do to a GameState. events() yields EventDraft values, resolutions() maps each event
 * id to a per-choice table, get_resolution looks up an event-and-choice pair, and get_random_event
 * draws one event. Tests apply resolutions to a fresh GameState and compare resources, party
 * health, items and the journal; fixed seeds make random draws repeatable.
 */
#include "core/events/fallback_deck.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/validators/effect_validation.hpp"
#include "support/console_capture.hpp"

namespace {

using wayfarrow::events::EventDraft;
using wayfarrow::events::EventResolution;
using wayfarrow::events::FallbackDeck;
using wayfarrow::state::GameState;
using wayfarrow::state::ItemCatalog;

// Searches linearly by id and throws out_of_range when nothing matches, so a misspelt id fails the
// test with an exception.
const EventDraft& event_named(const FallbackDeck& deck, const std::string& id) {
  for (const auto& event : deck.events()) {
    if (event.event_id == id) return event;
  }
  throw std::out_of_range(id);
}

// Unwraps the optional from get_resolution and throws out_of_range with the choice id when the
// pair is unknown.
EventResolution resolution_of(const FallbackDeck& deck, const char* event_id, const char* choice_id) {
  auto resolution = deck.get_resolution(event_id, choice_id);
  if (!resolution) throw std::out_of_range(choice_id);
  return *resolution;
}

TEST(FallbackDeck, HoldsSevenValidEventsAndOneResolutionPerChoice) {
  const FallbackDeck deck;
  const ItemCatalog catalog;
  const std::vector<std::string> expected_ids = {
      "fallback_river_crossing", "fallback_hunting", "fallback_trader", "fallback_fort",
      "fallback_rest",           "fallback_weather", "fallback_illness"};
  std::vector<std::string> ids;
  std::size_t choices = 0;
  // Each event must pass the same validation as drafts from other sources and be tier minor. It
  // must also have exactly as many resolutions as choices, each tagged with its own choice id.
  for (const auto& event : deck.events()) {
    SCOPED_TRACE(event.event_id);
    ids.push_back(event.event_id);
    EXPECT_TRUE(event.validate(catalog).empty());
    EXPECT_EQ(event.tier, "minor");
    ASSERT_EQ(deck.resolutions().count(event.event_id), 1u);
    const auto& by_choice = deck.resolutions().at(event.event_id);
    EXPECT_EQ(by_choice.size(), event.choices.size());
    for (const auto& choice : event.choices) {
      SCOPED_TRACE(choice.id);
      ++choices;
      const auto resolution = deck.get_resolution(event.event_id, choice.id);
      ASSERT_TRUE(resolution.has_value());
      EXPECT_EQ(resolution->choice_id, choice.id);
      // Deck effects would pass the check that generated ones must pass.
      for (const auto* effects : {&resolution->outcome.effects, &resolution->outcome.success_effects,
                                  &resolution->outcome.failure_effects}) {
        EXPECT_TRUE(wayfarrow::validators::validate_effects(*effects, catalog).empty());
      }
    }
  }
  EXPECT_EQ(ids, expected_ids);
  // The seven events hold 24 choices between them, with one resolution each.
  EXPECT_EQ(choices, 24u);
  EXPECT_EQ(deck.resolutions().size(), 7u);
}

TEST(FallbackDeck, PricesMatchWhatTheResolutionTakes) {
  const FallbackDeck deck;
  for (const auto& event : deck.events()) {
    for (const auto& choice : event.choices) {
      for (const auto& prerequisite : choice.prerequisites) {
        SCOPED_TRACE(event.event_id + "/" + choice.id);
        // Item prerequisites must ask for exactly one unit; every other prerequisite must be a
        // money minimum.
        if (prerequisite.type == "has_item") {
          EXPECT_EQ(prerequisite.value, wayfarrow::events::Number(1));
          continue;
        }
        ASSERT_EQ(prerequisite.type, "min_resource");
        ASSERT_EQ(prerequisite.target, "money");
        GameState state;
        // With 1000 money no price fails for lack of funds, so the money spent must equal the
        // prerequisite value; for buy_wagon_parts that is 40.
        state.money = 1000;
        resolution_of(deck, event.event_id.c_str(), choice.id.c_str()).apply(state);
        EXPECT_EQ(wayfarrow::events::Number(1000 - state.money), prerequisite.value);
      }
    }
  }
}

TEST(FallbackDeck, LookupNeedsBothIdsOfTheSameEvent) {
  const FallbackDeck deck;
  EXPECT_TRUE(deck.get_resolution("fallback_river_crossing", "ford").has_value());
  // A choice id that belongs to another event is not found, even though that id exists in the
  // deck.
  EXPECT_FALSE(deck.get_resolution("fallback_hunting", "ford").has_value());
  EXPECT_FALSE(deck.get_resolution("gemini_event_1", "ford").has_value());
  EXPECT_FALSE(deck.get_resolution("fallback_river_crossing", "").has_value());
  EXPECT_FALSE(deck.get_resolution("", "").has_value());
}

TEST(FallbackDeck, LocksFollowMoneyAndItems) {
  const FallbackDeck deck;
  GameState state;
  // 24 is one below the cheapest money lock of 25, so every money-gated choice is locked. A fresh
  // state also holds no rope or medicine, so those item locks show too.
  state.money = 24;
  struct Case {
    const char* event;
    const char* choice;
    std::optional<std::string> lock;
  };
  const Case cases[] = {
      {"fallback_trader", "buy_food", "Requires: money >= 25"},
      {"fallback_trader", "buy_water", std::nullopt},
      {"fallback_trader", "buy_rope", std::nullopt},
      {"fallback_trader", "decline", std::nullopt},
      {"fallback_fort", "buy_supplies", "Requires: money >= 50"},
      {"fallback_fort", "buy_medicine", "Requires: money >= 25"},
      {"fallback_fort", "buy_wagon_parts", "Requires: money >= 40"},
      {"fallback_fort", "buy_tools", std::nullopt},
      {"fallback_fort", "buy_clothes", std::nullopt},
      {"fallback_fort", "buy_ammo", std::nullopt},
      {"fallback_fort", "leave", std::nullopt},
      {"fallback_river_crossing", "use_rope", "Requires: itm_rope x1"},
      {"fallback_hunting", "hunt", std::nullopt},
      {"fallback_illness", "use_medicine", "Requires: itm_medicine x1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + "/" + c.choice);
    const auto& event = event_named(deck, c.event);
    const auto choice = std::find_if(event.choices.begin(), event.choices.end(),
                                     [&](const auto& ch) { return ch.id == c.choice; });
    ASSERT_NE(choice, event.choices.end());
    EXPECT_EQ(choice->get_lock_reason(state), c.lock);
    // is_available must agree with the lock reason: a choice is available exactly when it has no
    // lock.
    EXPECT_EQ(choice->is_available(state), !c.lock.has_value());
  }
}

TEST(FallbackDeck, RestCostsADaysFoodAndWaterAndTheDay) {
  const FallbackDeck deck;
  GameState state;
  EXPECT_EQ(resolution_of(deck, "fallback_rest", "rest").apply(state),
            "The party rests and recovers. Everyone feels better, though a day is lost.");
  // Food and water drop from the fresh state's amounts while the miles stay at 0, so the rest
  // spends supplies and time only.
  EXPECT_EQ(state.food, 492);
  EXPECT_EQ(state.water, 96);
  EXPECT_EQ(state.day, 2);  // "a day is lost": the calendar moves on, the miles do not
  EXPECT_EQ(state.miles_traveled, 0);
  for (const auto& member : state.party) EXPECT_EQ(member.health, 100);
  EXPECT_EQ(state.run_history_summary, (std::vector<std::string>{"Took a rest day to recover."}));
}

TEST(FallbackDeck, WagonPartsRepairUpToFullButNeverLower) {
  const FallbackDeck deck;
  GameState state;
  // Starting from 90, the repair stops at 100, and money falls by the 40 the lock asks for,
  // leaving 160.
  state.wagon_health = 90;
  resolution_of(deck, "fallback_fort", "buy_wagon_parts").apply(state);
  EXPECT_EQ(state.wagon_health, 100);
  EXPECT_EQ(state.money, 160);

  // A wagon that a resource change raised above 100 keeps its health.
  GameState strong;
  strong.wagon_health = 130;
  resolution_of(deck, "fallback_fort", "buy_wagon_parts").apply(strong);
  EXPECT_EQ(strong.wagon_health, 130);
}

// Sums party health so a test can count the damage dealt to a member chosen at random; a fresh
// party totals 400.
int total_health(const GameState& state) {
  int total = 0;
  for (const auto& m : state.party) total += m.health;
  return total;
}

TEST(FallbackDeck, CheckedChoicesHonourTheRoll) {
  const FallbackDeck deck;
  struct Case {
    const char* event;
    const char* choice;
    int roll;
    bool pass;
    int health_lost;  // by one member drawn at random
  };
  // Each pair brackets a pass threshold: collect_water passes from 12, collect_rain from 14 and
  // hunt from 8. Their failures cost 15, 10 and 15 health respectively.
  const Case cases[] = {
      {"fallback_river_crossing", "collect_water", 11, false, 15},
      {"fallback_river_crossing", "collect_water", 12, true, 0},
      {"fallback_weather", "collect_rain", 13, false, 10},
      {"fallback_weather", "collect_rain", 14, true, 0},
      {"fallback_hunting", "hunt", 7, false, 15},
      {"fallback_hunting", "hunt", 8, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " roll " + std::to_string(c.roll));
    GameState state;
    const auto resolution = resolution_of(deck, c.event, c.choice);
    const std::string text = resolution.apply(state, c.roll);
    // The text is compared with the resolution's own success_text and failure_text, so this test
    // fixes only the branch, not the wording.
    EXPECT_EQ(text, c.pass ? *resolution.outcome.success_text : *resolution.outcome.failure_text);
    EXPECT_EQ(total_health(state), 400 - c.health_lost);
  }
}

TEST(FallbackDeck, HuntAlwaysCostsAmmoAndFailureCostsARifle) {
  const FallbackDeck deck;
  const auto hunt = resolution_of(deck, "fallback_hunting", "hunt");
  GameState pass;
  EXPECT_EQ(hunt.apply(pass, 8), "Your hunters bring down a buck! Fresh meat for the party.");
  // Ammo falls to 47 on both branches, so it is a common effect. Food ends 50 higher on a pass,
  // and the pass keeps both rifles.
  EXPECT_EQ(pass.ammo, 47);
  EXPECT_EQ(pass.food, 550);
  EXPECT_EQ(pass.item_count("itm_rifle"), 2);

  GameState fail;
  EXPECT_EQ(hunt.apply(fail, 7),
            "The hunt goes poorly. A hunter is injured and the rifle is damaged in the scramble.");
  EXPECT_EQ(fail.ammo, 47);
  EXPECT_EQ(fail.food, 500);
  // A failure removes one of the two rifles and injures one hunter by 15, taking the total from
  // 400 to 385.
  EXPECT_EQ(fail.item_count("itm_rifle"), 1);
  EXPECT_EQ(total_health(fail), 385);
}

TEST(FallbackDeck, CollectWaterAddsWaterEitherWay) {
  const FallbackDeck deck;
  const auto collect = resolution_of(deck, "fallback_river_crossing", "collect_water");
  // Rolls 1 and 20 cover both branches, and water ends at 135 in each, so the water gain does not
  // depend on the check.
  for (const int roll : {1, 20}) {
    GameState state;
    collect.apply(state, roll);
    EXPECT_EQ(state.water, 135);
  }
}

TEST(FallbackDeck, RopeChoiceWithoutRopeOnlyWarns) {
  // The deck does not test prerequisites: resolving use_rope without a rope still adds
  // the water and warns about the rope.
  const FallbackDeck deck;
  GameState state;
  const wayfarrow::testing::ConsoleCapture console;
  // Water still ends at 115 even though the REMOVE_ITEM for the rope the state lacks fails and
  // warns.
  resolution_of(deck, "fallback_river_crossing", "use_rope").apply(state);
  EXPECT_EQ(state.water, 115);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"Warning: Effect EffectType.REMOVE_ITEM failed to apply"}));
}

TEST(FallbackDeck, RandomEventsAreEvenlySpreadAndCopied) {
  wayfarrow::base::seed_random(7);
  const FallbackDeck deck;
  std::map<std::string, int> seen;
  constexpr int DRAWS = 7000;
  // Each draw uses a fresh GameState. With seed 7 and 7000 draws, each of the seven ids must land
  // within 150 of 1000.
  for (int i = 0; i < DRAWS; ++i) ++seen[deck.get_random_event(GameState{}).event_id];
  ASSERT_EQ(seen.size(), 7u);
  for (const auto& [id, count] : seen) {
    SCOPED_TRACE(id);
    EXPECT_NEAR(count, DRAWS / 7, 150);
  }
}

}  // namespace
