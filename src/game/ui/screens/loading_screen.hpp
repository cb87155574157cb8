#pragma once
// The loading screen, shown while the next event is still being generated: a title,
// the working line with its stepping dots, three wagons crossing, the seconds waited,
// a turning wheel and the hint that Escape takes a deck event. Main thread only.

#include "game/ui/game_ui.hpp"
#include "game/ui/palette.hpp"

namespace wayfarrow::ui {

// The colour of the loading screen's small texts (the seconds waited on the blue upper
// half and the Escape hint on the orange lower half): black reads on both (4.88 and
// 7.37), where a light grey did not. Screens in the same style use it too.
inline constexpr Rgba LOADING_HINT_COLOUR = BLACK;

// Draws the whole window for `elapsed_seconds` of waiting (0 when the wait has no start).
void render_loading_screen(GameUI& ui, double elapsed_seconds);

}  // namespace wayfarrow::ui
