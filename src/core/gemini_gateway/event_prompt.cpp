/*
 * Builds the event request's prompt by appending fixed lines to one string. It fills in the day,
 * the miles, the party size, four resources, the inventory text and the tier. Everything comes
 * from the arguments, so the same state and tier always give the same text.
 */
#include "core/gemini_gateway/event_prompt.hpp"

namespace wayfarrow::gateway {

namespace {

// Every resource amount in the prompt goes through std::to_string.
std::string number(state::Amount value) { return std::to_string(value); }

}  // namespace

std::string prompt_inventory(const state::GameState& game_state) {
  // Counts are left out: an item held several times is named once, and only the ids appear.
  if (game_state.inventory.empty()) return "empty";
  std::string text;
  for (const auto& [item_id, count] : game_state.inventory) {
    // The separator goes before each id but the first, so the text never ends in ", ".
    if (!text.empty()) text += ", ";
    text += item_id;
  }
  return text;
}

std::string build_event_prompt(const state::GameState& game_state, std::string_view tier) {
  const std::string tier_text(tier);
  std::string prompt;
  prompt += "You are generating an Oregon Trail-style event for a westward journey simulation.\n";
  prompt += "\n";
  prompt += "GAME STATE:\n";
  prompt += "- Day: " + number(game_state.day) + "\n";
  // Reads like "- Miles traveled: 350 / 2000" for a state at 350 of 2000 miles.
  prompt += "- Miles traveled: " + number(game_state.miles_traveled) + " / " + number(game_state.target_miles) + "\n";
  // Dead members still ride in the wagon's party list, so they count.
  prompt += "- Party size: " + std::to_string(game_state.party.size()) + " members\n";
  // The resources span two prompt lines: this one ends with a comma, and ammo follows on the next.
  prompt += "- Resources: Food=" + number(game_state.food) + ", Money=$" + number(game_state.money) +
            ", Water=" + number(game_state.water) + ",\n";
  prompt += "  Ammo=" + number(game_state.ammo) + "\n";
  prompt += "- Inventory: " + prompt_inventory(game_state) + "\n";
  prompt += "\n";
  // The tier appears twice: in this instruction and as the tier value the reply must echo.
  prompt += "Generate a " + tier_text + " event that:\n";
  prompt += "1. Creates a narrative challenge appropriate for the Oregon Trail (1840s)\n";
  prompt += "2. Offers 2-3 meaningful choices\n";
  // The operation names here are not the reply's effect names; event replies carry no
  // effects, and the line goes out as it always has.
  prompt += "3. Uses ONLY these effect types: adjust_resource, add_item, remove_item, adjust_health,\n";
  prompt += "   adjust_morale\n";
  prompt += "4. References only existing inventory items or common trail items\n";
  prompt += "5. Is historically grounded (no anachronisms)\n";
  prompt += "\n";
  prompt += "Return ONLY a valid JSON object with this exact structure:\n";
  prompt += "{\n";
  prompt += "  \"event_id\": \"unique_event_id\",\n";
  prompt += "  \"title\": \"Brief event title\",\n";
  prompt += "  \"narrative\": \"Event description (2-3 sentences)\",\n";
  prompt += "  \"choices\": [\n";
  prompt += "    {\n";
  prompt += "      \"id\": \"choice_1\",\n";
  prompt += "      \"text\": \"Brief choice text describing the action\",\n";
  // The sample choice asks for an empty prerequisites list.
  prompt += "      \"prerequisites\": []\n";
  prompt += "    }\n";
  prompt += "  ],\n";
  // The tier is inserted as given, inside the sample's quotes.
  prompt += "  \"tier\": \"" + tier_text + "\"\n";
  prompt += "}\n";
  prompt += "\n";
  // The last line gets no line feed.
  prompt += "IMPORTANT: Return ONLY the JSON object, no markdown formatting, no explanation.";
  return prompt;
}

}  // namespace wayfarrow::gateway
