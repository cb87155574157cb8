#pragma once
// A copy of the window's pixels as drawn so far in the current frame, row by row from
// the top left. Tests read layouts back from it and screenshot tools save it. No SDL.

#include <vector>

#include "core/layout/palette.hpp"

namespace wayfarrow::ui {

struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row-major

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // The pixel at (x, y); transparent black outside the image.
  Rgba at(int x, int y) const {
    if (!contains(x, y)) return Rgba{0, 0, 0, 0};
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

}  // namespace wayfarrow::ui
