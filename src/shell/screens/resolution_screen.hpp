#pragma once
// The outcome screen: "*** OUTCOME ***" over a parchment panel with the outcome text of
// the choice just resolved, and the hint that Space continues the journey. The text
// wraps inside the panel; one too long for it ends with "…" on the panel's last line.
// Main thread only.

#include <string_view>

#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

void render_resolution_screen(GameUI& ui, std::string_view resolution_text);

}  // namespace wayfarrow::ui
