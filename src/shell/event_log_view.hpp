#pragma once
// The log panel at the right of the travel screen: the entries that fit, picked back
// from the newest (or from the entry the scroll offset names) and shown oldest at the
// top, each in its category's colour, wrapped to the panel, with a separator above each
// new travel day and a row of resource changes (icon and signed amount) under entries
// that carry them. Drawing clamps the log's scroll offset. Main thread only.

#include "core/layout/event_log.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// The panel's top edge is always here.
inline constexpr int LOG_PANEL_TOP = 15;

// Draws the panel spanning (x, 15, width, height). Entries start at y 70 and end above
// height - 40, where an entry taller than the whole panel is cut; the scroll hint is
// centred at (x + width / 2, height - 10). The top right corner, from x + width - 90
// on, is left free for the AI status that the travel screen draws there.
void draw_log_panel(GameUI& ui, EventLog& log, int x, int width, int height);

}  // namespace wayfarrow::ui
