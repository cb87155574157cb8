#pragma once
// The prompt of a resolution request: the event's narrative, the text of the choice the
// player took, four resources and the inventory, and the JSON form the reply must take.
// Fixed line for line like the event prompt. Pure; built on the main thread.

#include <string>
#include <string_view>

#include "core/events/event_draft.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::gateway {

// The resolution prompt for the first choice of `event` whose id is `choice_id`: 27
// lines joined by line feeds, no line feed after the last (a narrative or choice text
// with line feeds of its own adds lines). Throws std::invalid_argument
// "Choice {choice_id} not found" when the event has no such choice.
std::string build_resolution_prompt(const events::EventDraft& event, std::string_view choice_id,
                                    const state::GameState& game_state);

}  // namespace wayfarrow::gateway
