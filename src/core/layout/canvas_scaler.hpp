#pragma once
// Copies the canvas into the window's pixels at the scale a CanvasFit gives. A whole
// scale repeats each canvas pixel (nearest neighbour), so pixel art stays crisp; any
// other scale blends the four nearest canvas pixels (bilinear), so text and shapes stay
// smooth instead of losing or doubling rows.
//
// Every window pixel is worked out from its own position alone, from tables made once
// per fit, so scaling a part of the image gives exactly the pixels that scaling the
// whole image gives there: the travel view's video can be shown on its own without a
// seam at its edges.
//
// Pixels are 32 bits in whatever channel order the two sides share; each of the four
// bytes is blended on its own. Pure: no SDL. Not thread-safe; main thread only.

#include <cstdint>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/window_fit.hpp"

namespace wayfarrow::ui {

// A block of 32-bit pixels, `pitch` bytes from one row to the next.
struct PixelBlock {
  std::uint8_t* pixels = nullptr;
  int w = 0;
  int h = 0;
  int pitch = 0;
};

class CanvasScaler {
 public:
  // Makes the sampling tables for showing a `canvas` sized picture under `fit`; does
  // nothing when they are already made for these two.
  void prepare(Size canvas, const CanvasFit& fit);

  // Writes the window pixels of `window_area` (window coordinates, clipped to the
  // image) from `canvas`, which must be the size prepare() was given, into `window`,
  // which must be at least the fit's window size.
  void scale(const PixelBlock& canvas, const PixelBlock& window, Rect window_area);

 private:
  // For one image column or row: the two canvas pixels it blends and the second one's
  // weight in 256ths (0 for a whole scale, which takes the first alone).
  struct Sample {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
  };

  static std::vector<Sample> samples(int canvas_length, int image_length, int whole_scale);

  Size canvas_;
  CanvasFit fit_;
  bool prepared_ = false;
  std::vector<Sample> columns_;
  std::vector<Sample> rows_;
  // One canvas row blended with the next, reused from row to row.
  std::vector<std::uint32_t> blended_row_;
};

}  // namespace wayfarrow::ui
