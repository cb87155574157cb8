#pragma once
// Canvas: a plain RGB frame buffer that the scenes and the map are painted on, at low
// resolution (a video frame is 160 x 120) and later scaled up by whole pixels for the
// chunky pixel-art look. Every drawing call clips to the canvas, so painters may draw
// shapes that hang over an edge. A value type; not shared between threads.

#include <cstddef>
#include <span>
#include <vector>

#include "rgb.hpp"

namespace wayfarrow::assets {

struct Point {
  int x = 0;
  int y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // Row-major pixels, width() per row.
  std::span<const Rgb> pixels() const { return pixels_; }

  // The pixel at (x, y); (x, y) must lie on the canvas.
  Rgb at(int x, int y) const;

  void set(int x, int y, Rgb colour);
  void fill(Rgb colour);
  void fill_rect(int x, int y, int width, int height, Rgb colour);
  // A checkerboard of two colours, the pixel-art way to blend two bands.
  void dither_rect(int x, int y, int width, int height, Rgb even, Rgb odd);
  // Horizontal run from x0 to x1, both included, in either order.
  void hline(int x0, int x1, int y, Rgb colour);
  // Vertical run from y0 to y1, both included, in either order.
  void vline(int x, int y0, int y1, Rgb colour);
  // A one-pixel line from (x0, y0) to (x1, y1), both ends included.
  void line(int x0, int y0, int x1, int y1, Rgb colour);
  void fill_circle(int cx, int cy, int radius, Rgb colour);
  // The ring of pixels at distance `radius` (rounded) from the centre.
  void circle(int cx, int cy, int radius, Rgb colour);
  void fill_ellipse(int cx, int cy, int rx, int ry, Rgb colour);
  // Fills a simple polygon by the even-odd rule, sampling pixel centres.
  void fill_polygon(std::span<const Point> corners, Rgb colour);

  friend bool operator==(const Canvas&, const Canvas&) = default;

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// The canvas scaled up `factor` times by repeating pixels (nearest neighbour).
Canvas scale_up(const Canvas& source, int factor);

// The top-left `width` x `height` part of a canvas (the whole canvas if it is smaller).
Canvas crop(const Canvas& source, int width, int height);

}  // namespace wayfarrow::assets
