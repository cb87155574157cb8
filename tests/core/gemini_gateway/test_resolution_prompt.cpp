/*
 * Tests that build_resolution_prompt fills a fixed template with the event's narrative, the chosen
 * choice's text, and the state's resources and inventory. One test compares the whole prompt for a
 * new GameState against a literal. The others check that the first choice with the id is used,
 * that multi-line text goes in unchanged, and that an empty inventory reads "empty". The last
 * checks that an unknown or differently cased id throws invalid_argument naming the id.
 */
#include "core/gemini_gateway/resolution_prompt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/events/event_draft.hpp"
#include "core/state/game_state.hpp"

namespace {

using wayfarrow::events::Choice;
using wayfarrow::events::EventDraft;
using wayfarrow::gateway::build_resolution_prompt;
using wayfarrow::state::GameState;

// The whole prompt for "ford" of river_event() on a new journey.
constexpr const char* FORD_PROMPT = R"PROMPT(Generate the outcome for a player's choice in an Oregon Trail event.

EVENT: A swollen river blocks the trail.
PLAYER CHOSE: Ford the river

CURRENT STATE:
- Food: 500, Money: $200, Water: 100,
  Ammo: 50
- Inventory: itm_rifle, itm_cookware, itm_blanket, itm_spare_clothes

Generate a resolution with:
1. Narrative outcome (2-3 sentences)
2. Concrete effects using ONLY these operations: add_item, remove_item, modify_resource,
   modify_stat, set_flag
3. Resource names: food, water, money, ammo, wagon_health
4. Reasonable values (±1-20 for resources, existing items only)

Return ONLY valid JSON:
{
  "text": "What happened as a result (2-3 sentences)",
  "effects": [
    {"operation": "modify_resource", "target": "food", "value": -5},
    {"operation": "modify_resource", "target": "money", "value": 10}
  ]
}

IMPORTANT: Return ONLY the JSON object.)PROMPT";

// Two choices with different ids, so the prompt shows that only the chosen one's text is used.
EventDraft river_event() {
  EventDraft event;
  event.event_id = "river_crossing";
  event.title = "River Crossing";
  event.narrative = "A swollen river blocks the trail.";
  event.choices = {Choice{"ford", "Ford the river", {}}, Choice{"wait", "Wait for the water to fall", {}}};
  return event;
}

TEST(ResolutionPrompt, IsExactlyTheFixedTextForTheChosenChoice) {
  // A new GameState supplies the numbers seen in FORD_PROMPT: food 500, money 200, water 100, ammo
  // 50, and four items.
  const std::string prompt = build_resolution_prompt(river_event(), "ford", GameState());
  EXPECT_EQ(prompt, FORD_PROMPT);
  // The literal spans 27 lines with no line feed after the last, hence 26.
  EXPECT_EQ(std::count(prompt.begin(), prompt.end(), '\n'), 26);  // 27 lines
  // The title is not sent.
  EXPECT_EQ(prompt.find("River Crossing"), std::string::npos);
}

TEST(ResolutionPrompt, TakesTheFirstChoiceWithTheIdAndInsertsTextsAsTheyAre) {
  EventDraft event = river_event();
  event.narrative = "Line one\nline two";
  // The duplicate id is appended after the original; the prompt still shows "Ford the river", so
  // the lookup stops at the first match.
  event.choices.push_back(Choice{"ford", "A later choice with the same id", {}});
  GameState state;
  state.inventory.clear();

  const std::string prompt = build_resolution_prompt(event, "ford", state);
  EXPECT_NE(prompt.find("\nEVENT: Line one\nline two\nPLAYER CHOSE: Ford the river\n"), std::string::npos);
  EXPECT_NE(prompt.find("\n- Inventory: empty\n"), std::string::npos);
  // 26 line feeds from the template plus the one inside the narrative; the empty inventory
  // replaces the item list on the same line and adds none.
  EXPECT_EQ(std::count(prompt.begin(), prompt.end(), '\n'), 27);  // the narrative's own line feed
}

TEST(ResolutionPrompt, AChoiceTheEventDoesNotHoldFails) {
  try {
    build_resolution_prompt(river_event(), "swim", GameState());
    // Reached only if the call returned; an exception of any other type escapes the catch and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    // The message carries the requested id as given.
    EXPECT_STREQ(error.what(), "Choice swim not found");
  }
  // Ids match exactly, with no change of case.
  EXPECT_THROW(build_resolution_prompt(river_event(), "Ford", GameState()), std::invalid_argument);
}

}  // namespace
