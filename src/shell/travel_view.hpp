#pragma once
// The top left of the travel screen: the travel view inside the video panel (the
// stretch's video, the map picture, or a plain field) and, under it, the timeline of
// the whole route with the wagon's position, the day and the miles. Main thread only.

#include <vector>

#include "core/state/game_state.hpp"
#include "core/trail/landmarks.hpp"
#include "shell/game_ui.hpp"
#include "shell/travel_video.hpp"

namespace wayfarrow::ui {

// Draws the video area (30, 80, 737, 550): the current video frame enlarged to fill
// it; with a decoder but no frame, a dark placeholder "Traveling through {stretch}";
// without a decoder, the map picture, or failing that a green field "Oregon Trail".
// Returns the parts of the canvas drawn anew: the area, or with `changes_only` and a
// video frame, only the bands of the frame that differ from the one before (none when
// the picture stands still).
std::vector<Rect> draw_travel_view(GameUI& ui, TravelVideo& video, bool changes_only = false);

// Draws the timeline panel (15, 670, 777, 80): the stretches as outlines on the bar,
// the current one in yellow, their names under it, the wagon marker, "Day {day}" and
// "{miles} / {total} miles ({percent}%)". With a route: each landmark as a small square
// inside the bar (filled once reached, hollow while ahead) and "Next: {name}, {n} mi"
// between the day and the miles.
void draw_timeline(GameUI& ui, const state::GameState& game_state, const trail::Route* route = nullptr);

}  // namespace wayfarrow::ui
