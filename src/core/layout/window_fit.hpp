#pragma once
// How the game's fixed 1600 x 1000 canvas sits in a window of any size, and what size
// the window opens at. Every screen is drawn on the canvas; the window shows it scaled
// to fit, keeping its shape, centred, with black bars along the sides (or above and
// below) where the window's shape differs. Pure arithmetic on whole pixels, no SDL.

#include <array>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// Where the canvas appears in a window.
struct CanvasFit {
  Size window;
  // The scaled canvas inside the window: at least one pixel each way in a window
  // of any area, empty only when the window has none.
  Rect image;
  // The canvas is shown at this whole-number scale (1 for 1:1), or 0 when the scale is
  // not a whole number and the picture is smoothed.
  int whole_scale = 0;
  // The parts of the window outside the image, painted black: none, or two on opposite
  // sides (the second one a pixel wider when the spare room is odd).
  std::array<Rect, 2> bars{};
  int bar_count = 0;
};

// The canvas scaled to the largest size that fits `window` with its shape kept, and
// centred. The image's long side fills the window; the other side is the canvas's
// shape applied to it, rounded down.
CanvasFit fit_canvas(Size canvas, Size window);

// The window pixels whose colour depends on canvas `area` under `fit`, clipped to the
// image. Whole scales map exactly; otherwise the rectangle is widened outward to whole
// pixels and then by the reach of the smoothing filter, which blends each window pixel
// from the two nearest canvas pixels: one window pixel up to a scale of 3, more beyond.
// Empty when the area is empty or lies outside the canvas.
Rect canvas_area_in_window(const CanvasFit& fit, Size canvas, Rect area);

// The smallest window the player can make: the smallest 16:10 size at which the
// travel screen's key hints (the smallest text, 13-point at the canvas's size) still
// read clearly, measured by drawing the screen scaled into windows of each size. Below
// it their letters run together. A desktop whose usable area is smaller still keeps
// its start size as the smallest.
inline constexpr Size MIN_WINDOW_SIZE{960, 600};

// Room taken by the window manager's frame around a window.
struct FrameBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The size the window opens at: the canvas's own size when the usable desktop area,
// less the window frame, holds it; otherwise the largest size of the canvas's shape
// that fits, its width a multiple of 8 (the height is then whole for a 16:10 canvas).
// An unknown desktop (no area) opens at the canvas size.
Size start_window_size(Size canvas, Size usable_desktop, FrameBorders borders);

// Where the window's own area goes once its frame is known: the start size for the
// usable desktop `usable` (its place and size) and that frame, centred with the frame
// around it. Where the framed window is larger than the area (a desktop below the
// smallest step), its frame's top left corner stays inside the area.
Rect place_framed_window(Size canvas, Rect usable, FrameBorders borders);

}  // namespace wayfarrow::ui
