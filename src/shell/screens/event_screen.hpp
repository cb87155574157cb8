#pragma once
// The event screen: the event's title and narrative, "Choose Your Action:", the choices
// as numbered panels (one column up to three, two columns from four), the selected one
// highlighted, locked ones greyed out with "🔒 {reason}", the key hint, and the status
// panels along the bottom. Only the title, narrative and choices show; never the id,
// the tier or where the event came from. Every text stays inside its panel: the title
// on one line, the narrative in the lines its panel holds (seven), a choice's text in
// two lines, or one above its lock line; a text that cannot fit ends with "…". Drawing
// it also starts the travel video playing for good. Main thread only.

#include "core/events/event_draft.hpp"
#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// Draws the whole window. A `selected_choice` that matches no choice highlights none.
void render_event_screen(GameUI& ui, const events::EventDraft& event,
                         const state::GameState& game_state, int selected_choice = 0);

}  // namespace wayfarrow::ui
