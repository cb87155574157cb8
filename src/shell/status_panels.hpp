#pragma once
// The row of three framed panels along the bottom of the travel and event screens:
// Resources (food, water, ammo, money, wagon), Party Status (a heart, the name, a
// health bar and the percentage for every member, the dead included) and Controls.
// The travel variant lists the keys in the Controls panel and shows water without a
// unit; the event variant shows "gal" after the water and leaves Controls an empty
// frame. Reads the state, changes nothing. Main thread only.

#include "core/state/game_state.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

enum class StatusPanelsVariant { TRAVEL, EVENT };

// Draws the row with its top at `top` (760 on the travel screen, 800 on the event
// screen), 190 high.
void draw_status_panels(GameUI& ui, const state::GameState& game_state, int top,
                        StatusPanelsVariant variant);

}  // namespace wayfarrow::ui
