/*
 * Checks the text build_event_prompt produces. For a default GameState at tier "minor" the whole
 * prompt must match a fixed copy byte for byte. For a changed state, each placeholder line must
 * take its value from that state and the tier. An empty inventory must print a word instead of an
 * empty list. Because the fixed copy is compared exactly, any edit to the prompt template has to
 * be repeated in FRESH_JOURNEY_PROMPT.
 */
#include "core/gemini_gateway/event_prompt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/state/game_state.hpp"

namespace {

using wayfarrow::gateway::build_event_prompt;
using wayfarrow::state::GameState;

// The whole prompt of a new journey's first event, as it must go out.
constexpr const char* FRESH_JOURNEY_PROMPT = R"PROMPT(You are generating an Oregon Trail-style event for a westward journey simulation.

GAME STATE:
- Day: 1
- Miles traveled: 0 / 2000
- Party size: 4 members
- Resources: Food=500, Money=$200, Water=100,
  Ammo=50
- Inventory: itm_rifle, itm_cookware, itm_blanket, itm_spare_clothes

Generate a minor event that:
1. Creates a narrative challenge appropriate for the Oregon Trail (1840s)
2. Offers 2-3 meaningful choices
3. Uses ONLY these effect types: adjust_resource, add_item, remove_item, adjust_health,
   adjust_morale
4. References only existing inventory items or common trail items
5. Is historically grounded (no anachronisms)

Return ONLY a valid JSON object with this exact structure:
{
  "event_id": "unique_event_id",
  "title": "Brief event title",
  "narrative": "Event description (2-3 sentences)",
  "choices": [
    {
      "id": "choice_1",
      "text": "Brief choice text describing the action",
      "prerequisites": []
    }
  ],
  "tier": "minor"
}

IMPORTANT: Return ONLY the JSON object, no markdown formatting, no explanation.)PROMPT";

TEST(EventPrompt, ANewJourneysFirstPromptIsExactlyTheFixedText) {
  const std::string prompt = build_event_prompt(GameState(), "minor");
  EXPECT_EQ(prompt, FRESH_JOURNEY_PROMPT);
  // 33 newlines separate 34 lines, and the next check rules out a trailing newline. Together they
  // catch a stray line break added at either end of the template.
  EXPECT_EQ(std::count(prompt.begin(), prompt.end(), '\n'), 33);  // 34 lines
  EXPECT_NE(prompt.back(), '\n');
}

TEST(EventPrompt, FillsThePlaceholdersFromTheCurrentState) {
  GameState state;
  state.day = 37;
  state.miles_traveled = 612;
  state.food = 0;
  // Zero food checks that a zero is printed and not skipped. The 13-digit money value checks that
  // the number comes out in full after the dollar sign, with no truncation or exponent form.
  state.money = 1234567890123;
  state.water = 7;
  state.ammo = 3;
  state.party[1].health = 0;  // the dead still count in the party size
  state.inventory = {{"itm_rope", 2}, {"itm_rifle", 1}};

  const std::string prompt = build_event_prompt(state, "major");
  EXPECT_NE(prompt.find("\n- Day: 37\n"), std::string::npos);
  EXPECT_NE(prompt.find("\n- Miles traveled: 612 / 2000\n"), std::string::npos);
  EXPECT_NE(prompt.find("\n- Party size: 4 members\n"), std::string::npos);
  // The resources line breaks after Water with a two-space indent before Ammo, as in the fixed
  // prompt, so the searched text includes that break.
  EXPECT_NE(prompt.find("\n- Resources: Food=0, Money=$1234567890123, Water=7,\n  Ammo=3\n"), std::string::npos);
  // Ids in the order they entered the wagon, without counts.
  EXPECT_NE(prompt.find("\n- Inventory: itm_rope, itm_rifle\n"), std::string::npos);
  // The tier argument appears in two places, the instruction line and the "tier" field of the JSON
  // template, and both must follow it.
  EXPECT_NE(prompt.find("\nGenerate a major event that:\n"), std::string::npos);
  EXPECT_NE(prompt.find("\n  \"tier\": \"major\"\n"), std::string::npos);
}

TEST(EventPrompt, AnEmptyInventoryReadsEmpty) {
  GameState state;
  state.inventory.clear();
  // With no items the list is replaced by the word empty, rather than leaving nothing after the
  // colon.
  EXPECT_NE(build_event_prompt(state, "minor").find("\n- Inventory: empty\n"), std::string::npos);
}

}  // namespace
