#pragma once
// The travel screen, the game's main screen between events: the title and the travel
// view in the video panel, the timeline under it, the event log on the right with the
// AI status in its top right corner, and the status panels along the bottom, drawn
// last. Drawing it keeps the travel video up to date and clamps the log's scroll
// offset; it changes nothing else. Main thread only.

#include "game/state/game_state.hpp"
#include "game/trail/landmarks.hpp"
#include "game/ui/game_ui.hpp"
#include "game/ui/layout/event_log.hpp"
#include "game/ui/layout/geometry.hpp"

namespace wayfarrow::ui {

// Draws the whole window for one frame; `gemini_online` picks the green cloud with
// "AI ON" or the grey cloud with the red cross and "AI OFF"; `route`, when given, puts
// its landmarks on the timeline.
void render_travel_screen(GameUI& ui, const state::GameState& game_state, EventLog& event_log,
                          bool gemini_online, const trail::Route* route = nullptr);

// Draws only the travel view (the video's next frame) over the screen drawn before, for
// a frame in which nothing but the video moves, and returns the area it drew.
Rect render_travel_video_frame(GameUI& ui, const state::GameState& game_state);

}  // namespace wayfarrow::ui
