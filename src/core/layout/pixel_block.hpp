#pragma once
// A block of 32-bit pixels in someone else's memory: the canvas, the window's surface,
// a picture being filled. Pure: no SDL.

#include <cstdint>

namespace wayfarrow::ui {

// `pitch` bytes from one row to the next.
struct PixelBlock {
  std::uint8_t* pixels = nullptr;
  int w = 0;
  int h = 0;
  int pitch = 0;
};

}  // namespace wayfarrow::ui
