#pragma once
// The outcome's waiting screen, shown while the outcome of the chosen choice is being
// written and it takes longer than a frame: the loading screen's backdrop with the
// title "Writing the Outcome...", the seconds waited, the turning wheel and the hint
// that Escape takes the built-in outcome. It animates like the loading screen, and like
// it draws only its moving parts after the first frame. Main thread only.

#include <vector>

#include "core/layout/geometry.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// Draws the whole window for `elapsed_seconds` of waiting for the outcome.
void render_outcome_wait_screen(GameUI& ui, double elapsed_seconds);

// Brings the screen drawn for `drawn_seconds` up to `elapsed_seconds`, drawing only what
// moved, and returns the areas drawn (render_wait_screen_changes).
std::vector<Rect> render_outcome_wait_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds);

}  // namespace wayfarrow::ui
