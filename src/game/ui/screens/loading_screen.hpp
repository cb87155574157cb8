#pragma once
// The loading screen, shown while the next event is still being generated: a title,
// the working line with its stepping dots, three wagons crossing, the seconds waited,
// a turning wheel and the hint that Escape takes a deck event. Main thread only.

#include "game/ui/game_ui.hpp"

namespace wayfarrow::ui {

// Draws the whole window for `elapsed_seconds` of waiting (0 when the wait has no start).
void render_loading_screen(GameUI& ui, double elapsed_seconds);

}  // namespace wayfarrow::ui
