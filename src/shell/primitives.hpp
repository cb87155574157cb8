#pragma once
// The drawing primitives every screen is built from, as free functions on the window's
// renderer (GameUI::renderer()). Each paints over what is already there in the exact
// palette colour: nothing is blended or smoothed, so a test can read back the pixels.
// Shapes partly or wholly outside the window are clipped; shapes with no area (a width
// or height of 0 or less, a radius or line width below 1) paint nothing. A null
// renderer (the window already shut) paints nothing either. Main thread only.
//
// Angles are in radians, counted from the rightmost point of the shape and growing
// counter-clockwise as seen on the screen, so 0 to pi is the upper half.

#include <initializer_list>
#include <optional>
#include <span>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "shell/picture.hpp"

namespace wayfarrow::ui {

// Paints the whole window.
void fill(SDL_Renderer* renderer, Rgba colour);

// Paints the whole window except the `covered` rectangles: a screen's background, under
// panels that the screen draws next and that paint their whole rectangles. Painting
// under them first would only double the memory traffic of the frame.
void fill_except(SDL_Renderer* renderer, Rgba colour, std::span<const Rect> covered);
void fill_except(SDL_Renderer* renderer, Rgba colour, std::initializer_list<Rect> covered);

// Paints `rect`.
void fill_rect(SDL_Renderer* renderer, Rgba colour, Rect rect);

// A border `line_width` pixels thick lying inside `rect`; a border thick enough to meet
// itself fills the rectangle.
void draw_rect_outline(SDL_Renderer* renderer, Rgba colour, Rect rect, int line_width);

// A disc covering centre.x - radius .. centre.x + radius (and the same vertically).
void fill_circle(SDL_Renderer* renderer, Rgba colour, Point centre, int radius);

// A circle outline `line_width` pixels thick whose outer edge is the disc of
// fill_circle with the same radius; a line as wide as the radius fills the disc.
void draw_ring(SDL_Renderer* renderer, Rgba colour, Point centre, int radius, int line_width);

// The ellipse inscribed in `bounds`, no pixel outside it.
void fill_ellipse(SDL_Renderer* renderer, Rgba colour, Rect bounds);

// The part of the outline of the ellipse inscribed in `bounds` from `start` to `stop`
// radians, `line_width` pixels thick toward the inside. A stop below the start goes
// round through 2 pi; a span of a full turn or more draws the whole outline.
void draw_arc(SDL_Renderer* renderer, Rgba colour, Rect bounds, double start, double stop,
              int line_width);

// A filled polygon through `points` (at least three).
void fill_polygon(SDL_Renderer* renderer, Rgba colour, std::span<const Point> points);

// A line from `from` to `to`, both ends included, `line_width` pixels thick. The
// thickness grows across the line's main direction: a horizontal line at y with width w
// covers rows y - (w - 1) / 2 to y + w / 2.
void draw_line(SDL_Renderer* renderer, Rgba colour, Point from, Point to, int line_width);

// Copies `picture` with its top left corner at `top_left`, stretched to `size` without
// smoothing when one is given.
void draw_picture(SDL_Renderer* renderer, const Picture& picture, Point top_left,
                  std::optional<Size> size = std::nullopt);

// While it lives, everything drawn on `renderer` (primitives and text alike) is kept
// inside `area`, within any clip already set; the clip that was set before comes back
// when it ends. Screens use it to keep a text inside the panel it belongs to.
class ClipScope {
 public:
  ClipScope(SDL_Renderer* renderer, Rect area);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  bool had_clip_ = false;
  SDL_Rect previous_{};
};

}  // namespace wayfarrow::ui
