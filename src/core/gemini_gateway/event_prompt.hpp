#pragma once
// The prompt of an event request: a short summary of the journey (day, miles, party
// size, four resources, inventory ids) and the JSON form the reply must take. The text
// is fixed line for line; only the placeholders change. Pure functions of their
// arguments, safe on any thread (the prefetch worker builds event prompts).

#include <string>
#include <string_view>

#include "core/state/game_state.hpp"

namespace wayfarrow::gateway {

// The event prompt for `tier` ("minor" from the controller): 34 lines joined by line
// feeds, with no line feed after the last.
std::string build_event_prompt(const state::GameState& game_state, std::string_view tier);

// The inventory as both prompts show it: the held item ids in the order they entered
// the wagon, joined by ", ", or "empty" when nothing is held.
std::string prompt_inventory(const state::GameState& game_state);

}  // namespace wayfarrow::gateway
