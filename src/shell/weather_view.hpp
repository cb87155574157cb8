#pragma once
// The weather on the travel screen: the word and its icon in the video panel's title
// row, and the rain or snow over the travel view. Main thread.

#include <vector>

#include "core/layout/geometry.hpp"
#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// The weather's icon and word right of the title.
void draw_weather_label(GameUI& ui, state::WeatherType weather);

// The day's rain or snow over the parts `bands` of the travel view (nothing when clear),
// in one fill call per band.
void draw_weather_over(GameUI& ui, const state::GameState& game_state, const std::vector<Rect>& bands);

}  // namespace wayfarrow::ui
