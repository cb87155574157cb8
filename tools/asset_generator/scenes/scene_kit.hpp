#pragma once
// What the travel scenes share: the same five parallax speeds, the rows where sky,
// land and road lie, and where the wagon stands. Sharing them keeps the wagon's wheels
// rolling at the speed of the road in every scene.
//
// Speeds, in low-resolution pixels per frame over the 480-frame loop:
//   clouds 0.33, far skyline 0.2, middle distance 0.4, ground and road 0.75, foreground 1.5.

#include <cstdint>

#include "layers.hpp"
#include "loop_clock.hpp"
#include "scatter.hpp"

namespace wayfarrow::assets::kit {

inline Strip clouds(const LoopClock& clock) { return Strip::moving(clock, 160, 1); }
inline Strip far(const LoopClock& clock) { return Strip::moving(clock, 96, 1); }
inline Strip middle(const LoopClock& clock) { return Strip::moving(clock, 192, 1); }
inline Strip ground(const LoopClock& clock) { return Strip::moving(clock, 180, 2); }
inline Strip near(const LoopClock& clock) { return Strip::moving(clock, 240, 3); }

// Pixels of road that pass under the wagon in one loop (the ground strip's travel).
inline constexpr int GROUND_PX_PER_LOOP = 360;

// Rows of the common layout (the canvas is 160 x 120).
inline constexpr int GROUND_TOP = 86;
inline constexpr int TRAIL_TOP = 94;
inline constexpr int TRAIL_BOTTOM = 104;
inline constexpr int FOREGROUND_TOP = 108;
// The wagon's box front and the row its wheels stand on.
inline constexpr int WAGON_X = 78;
inline constexpr int WAGON_GROUND = 101;

// Calls draw(screen_x, i) for `count` things spread irregularly along a strip; the
// i-th thing always stands at the same place in the pattern, so it scrolls with it.
template <class Draw>
void scatter_along(int width, const Strip& strip, int count, std::uint32_t salt, int margin, Draw draw) {
  for (int i = 0; i < count; ++i) {
    const int u = scatter_below(strip.period, i, 0, salt);
    repeat_across(width, strip, u, margin, [&](int x) { draw(x, i); });
  }
}

// Like scatter_along, but with the things at even spacing plus a little jitter.
template <class Draw>
void space_along(int width, const Strip& strip, int spacing, int jitter, std::uint32_t salt, int margin,
                 Draw draw) {
  const int count = strip.period / spacing;
  for (int i = 0; i < count; ++i) {
    const int u = i * spacing + scatter_below(jitter + 1, i, 1, salt);
    repeat_across(width, strip, u, margin, [&](int x) { draw(x, i); });
  }
}

}  // namespace wayfarrow::assets::kit
