#pragma once
// The outcome's waiting screen, shown while the outcome of the chosen choice is being
// written and it takes longer than a frame: the loading screen's backdrop with the
// title "Writing the Outcome...", the seconds waited, the turning wheel and the hint
// that Escape takes the built-in outcome. It animates in every frame, like the loading
// screen. Main thread only.

#include "game/ui/game_ui.hpp"

namespace wayfarrow::ui {

// Draws the whole window for `elapsed_seconds` of waiting for the outcome.
void render_outcome_wait_screen(GameUI& ui, double elapsed_seconds);

}  // namespace wayfarrow::ui
