/*
 * Builds the text sent to Gemini to ask how the player's chosen choice in an event turns out. It
 * only reads the event, the choice id and the game state and returns a new string, throwing when
 * the event has no such choice.
 */
#include "core/gemini_gateway/resolution_prompt.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/gemini_gateway/event_prompt.hpp"

namespace wayfarrow::gateway {

namespace {

// std::to_string prints the amount in plain decimal digits, with a minus sign when negative and no
// grouping, e.g. 1200 as "1200".
std::string number(state::Amount value) { return std::to_string(value); }

}  // namespace

std::string build_resolution_prompt(const events::EventDraft& event, std::string_view choice_id,
                                    const state::GameState& game_state) {
  // The first choice with a matching id is used, so a repeated id resolves to the earliest one.
  const auto choice = std::find_if(event.choices.begin(), event.choices.end(),
                                   [&](const events::Choice& c) { return c.id == choice_id; });
  if (choice == event.choices.end()) {
    throw std::invalid_argument("Choice " + std::string(choice_id) + " not found");
  }

  std::string prompt;
  prompt += "Generate the outcome for a player's choice in an Oregon Trail event.\n";
  prompt += "\n";
  // Only the narrative goes out; the title is not sent.
  prompt += "EVENT: " + event.narrative + "\n";
  prompt += "PLAYER CHOSE: " + choice->text + "\n";
  prompt += "\n";
  prompt += "CURRENT STATE:\n";
  prompt += "- Food: " + number(game_state.food) + ", Money: $" + number(game_state.money) +
            ", Water: " + number(game_state.water) + ",\n";
  prompt += "  Ammo: " + number(game_state.ammo) + "\n";
  // The inventory line comes from prompt_inventory in the event prompt header, so both prompts
  // describe items the same way.
  prompt += "- Inventory: " + prompt_inventory(game_state) + "\n";
  prompt += "\n";
  prompt += "Generate a resolution with:\n";
  prompt += "1. Narrative outcome (2-3 sentences)\n";
  prompt += "2. Concrete effects using ONLY these operations: add_item, remove_item, modify_resource,\n";
  prompt += "   modify_stat, set_flag\n";
  prompt += "3. Resource names: food, water, money, ammo, wagon_health\n";
  // \xC2\xB1 is the plus-minus sign in UTF-8.
  prompt += "4. Reasonable values (\xC2\xB1" "1-20 for resources, existing items only)\n";
  prompt += "\n";
  prompt += "Return ONLY valid JSON:\n";
  prompt += "{\n";
  // The sample reply shows the two keys, "text" and "effects", and the operation, target and value
  // fields each effect carries.
  prompt += "  \"text\": \"What happened as a result (2-3 sentences)\",\n";
  prompt += "  \"effects\": [\n";
  prompt += "    {\"operation\": \"modify_resource\", \"target\": \"food\", \"value\": -5},\n";
  prompt += "    {\"operation\": \"modify_resource\", \"target\": \"money\", \"value\": 10}\n";
  prompt += "  ]\n";
  prompt += "}\n";
  prompt += "\n";
  prompt += "IMPORTANT: Return ONLY the JSON object.";
  return prompt;
}

}  // namespace wayfarrow::gateway
