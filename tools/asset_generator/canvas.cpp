/*
 * Implements the Canvas frame buffer's drawing calls and the two whole-canvas copies, scale_up and
 * crop. Pixels sit in one row-major vector reached through index. set and fill_rect clip to the
 * canvas, and every shape call ends in one of them, so callers may pass coordinates off the edge.
 * hline and vline become one-row or one-column fill_rects, fill_circle becomes fill_ellipse, and
 * fill_ellipse and fill_polygon emit one hline per row.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace wayfarrow::assets {

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height) {
  // A zero or negative size throws before any pixel is allocated, so a constructed canvas always
  // has a positive width and height.
  if (width <= 0 || height <= 0) throw std::invalid_argument("Canvas needs a positive size");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

// No clipping here: callers check first. Widening to size_t before multiplying keeps y times width
// from overflowing int.
std::size_t Canvas::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

// vector::at throws std::out_of_range for an index past the end.
Rgb Canvas::at(int x, int y) const { return pixels_.at(index(x, y)); }

void Canvas::set(int x, int y, Rgb colour) {
  // Pixels off the canvas are dropped without error.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[index(x, y)] = colour;
}

void Canvas::fill(Rgb colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Canvas::fill_rect(int x, int y, int width, int height, Rgb colour) {
  // Clamps the rectangle to the canvas. A negative size, or a rectangle wholly off the canvas,
  // leaves x1 <= x0 or y1 <= y0 and paints nothing. For example, fill_rect(-3, 2, 5, 1) paints
  // only columns 0 and 1.
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_);
  const int y1 = std::min(y + height, height_);
  for (int row = y0; row < y1; ++row) {
    for (int col = x0; col < x1; ++col) pixels_[index(col, row)] = colour;
  }
}

void Canvas::dither_rect(int x, int y, int width, int height, Rgb even, Rgb odd) {
  for (int row = y; row < y + height; ++row) {
    // The parity of col + row is tied to canvas coordinates, so neighbouring dithered rectangles
    // join without a break in the checkerboard.
    for (int col = x; col < x + width; ++col) set(col, row, ((col + row) & 1) == 0 ? even : odd);
  }
}

void Canvas::hline(int x0, int x1, int y, Rgb colour) {
  if (x1 < x0) std::swap(x0, x1);
  fill_rect(x0, y, x1 - x0 + 1, 1, colour);
}

void Canvas::vline(int x, int y0, int y1, Rgb colour) {
  if (y1 < y0) std::swap(y0, y1);
  fill_rect(x, y0, 1, y1 - y0 + 1, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb colour) {
  // Bresenham, so a line is the same pixels whichever way it is drawn.
  const int dx = std::abs(x1 - x0);
  // dy is negated so that one running error term covers both axes. For (0,0) to (3,1) the steps
  // give the pixels (0,0), (1,0), (2,1), (3,1).
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Canvas::fill_circle(int cx, int cy, int radius, Rgb colour) {
  fill_ellipse(cx, cy, radius, radius, colour);
}

void Canvas::circle(int cx, int cy, int radius, Rgb colour) {
  // Pixels whose centre lies within half a pixel of the circle.
  const double outer = (radius + 0.5) * (radius + 0.5);
  // For radius 2 the squared distances 4 and 5 fall in [2.25, 6.25], which gives a ring of 12
  // pixels. Radius 0 draws nothing.
  const double inner = (radius - 0.5) * (radius - 0.5);
  for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      const double distance = dx * dx + dy * dy;
      if (distance <= outer && distance >= inner) set(cx + dx, cy + dy, colour);
    }
  }
}

void Canvas::fill_ellipse(int cx, int cy, int rx, int ry, Rgb colour) {
  // A negative radius draws nothing. A zero radius draws one pixel.
  if (rx < 0 || ry < 0) return;
  // The half-pixel margin gives round, symmetric blobs at tiny sizes.
  const double ax = rx + 0.5;
  const double ay = ry + 0.5;
  for (int dy = -ry; dy <= ry; ++dy) {
    const double t = 1.0 - (dy * dy) / (ay * ay);
    // The half-width of each row comes from the ellipse equation. For rx = ry = 2, with ax = 2.5,
    // the rows are 3, 5, 5, 5 and 3 pixels wide.
    const int half = static_cast<int>(std::floor(ax * std::sqrt(std::max(t, 0.0))));
    hline(cx - half, cx + half, cy + dy, colour);
  }
}

void Canvas::fill_polygon(std::span<const Point> corners, Rgb colour) {
  // Fewer than three corners paints nothing.
  if (corners.size() < 3) return;
  int top = corners.front().y;
  int bottom = top;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int row = std::max(top, 0); row <= std::min(bottom, height_ - 1); ++row) {
    // Scanlines are sampled at the row centre. Corners sit on whole rows, so no corner lies
    // exactly on a scanline.
    const double y = row + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // Skips edges that do not cross the scanline, horizontal ones included, so the division
      // below never divides by zero.
      if ((a.y <= y) == (b.y <= y)) continue;
      crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel columns whose centre lies inside the span.
      const int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int x1 = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      if (x0 <= x1) hline(x0, x1, row, colour);
    }
  }
}

Canvas scale_up(const Canvas& source, int factor) {
  // Each source pixel becomes a factor x factor block, so a 64-pixel canvas at factor 4 becomes
  // 256 pixels.
  if (factor < 1) throw std::invalid_argument("scale factor must be at least 1");
  Canvas result(source.width() * factor, source.height() * factor);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      result.fill_rect(x * factor, y * factor, factor, factor, source.at(x, y));
    }
  }
  return result;
}

Canvas crop(const Canvas& source, int width, int height) {
  // A width or height of zero or less makes the Canvas constructor throw.
  const int w = std::min(width, source.width());
  const int h = std::min(height, source.height());
  Canvas result(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) result.set(x, y, source.at(x, y));
  }
  return result;
}

}  // namespace wayfarrow::assets
