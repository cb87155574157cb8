#pragma once
// The travel screen, the game's main screen between events: the title and the travel
// view in the video panel, the timeline under it, the event log on the right with the
// AI status in its top right corner, and the status panels along the bottom, drawn
// last. Drawing it keeps the travel video up to date and clamps the log's scroll
// offset; it changes nothing else. Main thread only.

#include <vector>

#include "core/layout/event_log.hpp"
#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "core/layout/pixel_icon_shapes.hpp"
#include "core/runner/ai_status.hpp"
#include "core/state/game_state.hpp"
#include "core/trail/landmarks.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// Draws the whole window for one frame; `ai_status` picks the green cloud with "AI ON",
// the grey cloud with the red cross and "AI OFF", or, while Gemini rests after a rate
// limit, the grey cloud without a cross and "AI REST" in amber; `route`, when given,
// puts its landmarks on the timeline.
void render_travel_screen(GameUI& ui, const state::GameState& game_state, EventLog& event_log,
                          runner::AiStatus ai_status, const trail::Route* route = nullptr);
// The same with only on or off.
void render_travel_screen(GameUI& ui, const state::GameState& game_state, EventLog& event_log,
                          bool gemini_online, const trail::Route* route = nullptr);

// The AI label's text and colour for a status, and the icon beside it.
struct AiLabel {
  const char* text;
  Rgba colour;
  PixelIcon icon;
};
AiLabel ai_label(runner::AiStatus status);

// Draws only what changed in the travel view (the bands of the video's next frame that
// differ from the one before) over the screen drawn before, for a frame in which nothing
// but the video moves, and returns the areas it drew: none when the picture is the same.
std::vector<Rect> render_travel_video_frame(GameUI& ui, const state::GameState& game_state);

}  // namespace wayfarrow::ui
