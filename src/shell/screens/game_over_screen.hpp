#pragma once
// The game-over screen: victory on green or defeat on grey, the message, the journey's
// statistics (days, miles, survivors coloured by how many live), the score with its
// parts, the best ten journeys with this one's row marked, the graves the journey left
// with their epitaphs (and the one being typed), the diary's note and the key hints
// (restart, save the diary, quit). Main thread only.

#include "core/journey/journey_records.hpp"
#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// Without `records`, the score of `game_state` and empty lists.
void render_game_over_screen(GameUI& ui, const state::GameState& game_state,
                             const journey::JourneyRecords* records = nullptr);

}  // namespace wayfarrow::ui
