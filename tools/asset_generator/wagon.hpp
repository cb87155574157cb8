#pragma once
// The covered wagon and its yoke of oxen, heading west (to the left), as it appears in
// every travel scene. The scene tells it which pose of the wheels and legs to show, from
// the loop clock, so the animation loops with the video.

#include "canvas.hpp"
#include "loop_clock.hpp"

namespace wayfarrow::assets {

struct WagonPose {
  int wheel = 0;  // 0..3: the spokes turned by a further eighth of a quarter turn each
  int stride = 0; // 0..3: where the oxen's legs are in their step
};

// The pose at this frame for a wagon whose wheels roll `ground_px_per_loop` pixels
// of ground per loop (the scroll of the road under it).
WagonPose wagon_pose(const LoopClock& clock, int ground_px_per_loop);

// How far the whole team reaches left of and right of `x`, for placing it.
inline constexpr int TEAM_LEFT = 23;
inline constexpr int TEAM_RIGHT = 23;

// Draws the team with the wagon box's front end at column x and the wheels standing on
// row ground_y.
void draw_wagon(Canvas& canvas, int x, int ground_y, const WagonPose& pose);

}  // namespace wayfarrow::assets
