#pragma once
// The game-over screen: victory on green or defeat on grey, the message, the journey's
// statistics (days, miles, survivors coloured by how many live) and the hint to
// restart or quit. Main thread only.

#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

void render_game_over_screen(GameUI& ui, const state::GameState& game_state);

}  // namespace wayfarrow::ui
