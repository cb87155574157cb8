#pragma once
// The camp screen: the date, the camp's rows (pace, rations, rest, the departure on day
// 1) with the selected one on deep slate and arrows where a value can change, the
// party's health, and the hint line. It draws the model the controller's rows fill in,
// at the places camp_layout gives. Main thread only.

#include "core/layout/camp_layout.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

void render_camp_screen(GameUI& ui, const CampScreenModel& model);

}  // namespace wayfarrow::ui
