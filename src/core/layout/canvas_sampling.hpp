#pragma once
// Which canvas pixels each window pixel shows under a CanvasFit: the arithmetic of the
// canvas shown in the window, without the pixels themselves (the shell's WindowScaler
// moves those, with a library's SIMD code).
//
// A whole scale repeats each canvas pixel (nearest neighbour), so pixel art stays crisp.
// Any other scale blends the two nearest canvas pixels each way (bilinear), taken where
// the window pixel's centre falls on the canvas; before the first canvas pixel's centre
// or past the last one's, the edge pixel alone. Every window pixel depends on its own
// position alone, so a part of the image scaled on its own gives exactly the pixels the
// whole image gives there. Pure: no SDL.

#include <cstdint>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/window_fit.hpp"

namespace wayfarrow::ui {

// For one image column or row: the two canvas pixels it blends and the second one's
// weight in 256ths (0 for a whole scale, which takes the first alone).
struct CanvasSample {
  int first = 0;
  int second = 0;
  std::uint32_t weight = 0;
  friend bool operator==(const CanvasSample&, const CanvasSample&) = default;
};

// One sample per image column (or row) for a canvas `canvas_length` pixels long shown
// `image_length` pixels long, at `whole_scale` (0 when it is not whole).
std::vector<CanvasSample> canvas_samples(int canvas_length, int image_length, int whole_scale);

// The distance on the canvas from one image pixel's centre to the next, in 65536ths of a
// canvas pixel, rounded to the nearest: the step a fixed-point scaler takes.
std::int32_t canvas_step(int canvas_length, int image_length);

// The window pixels of `window_area` that a scale writes: the part inside both the
// fit's image and a window `window` in size. Empty when there is none.
Rect scaled_window_area(const CanvasFit& fit, Rect window_area, Size window);

}  // namespace wayfarrow::ui
