#pragma once
// Copies the canvas into the window's pixels at the scale a CanvasFit gives, with
// pixman's SIMD code: a plain copy at 1:1, each canvas pixel repeated at other whole
// scales (nearest neighbour), and a bilinear blend at any other scale, sampled where
// canvas_sampling.hpp says (pixman weighs the blend in 128ths, against 256ths in
// canvas_samples(): a channel may differ from that arithmetic by a level or two).
//
// Each window pixel is worked out from its own position alone, so scaling a part of the
// image gives exactly the pixels that scaling the whole image gives there: the travel
// view's video and the wait screens' moving parts are shown on their own without a seam.
//
// Pixels are 32 bits in whatever channel order the two sides share; each of the four
// bytes is treated alike. Main thread only.

#include <cstdint>
#include <memory>

#include "core/layout/geometry.hpp"
#include "core/layout/pixel_block.hpp"
#include "core/layout/window_fit.hpp"

namespace wayfarrow::ui {

class WindowScaler {
 public:
  WindowScaler();
  ~WindowScaler();
  WindowScaler(const WindowScaler&) = delete;
  WindowScaler& operator=(const WindowScaler&) = delete;

  // Writes the window pixels of `window_area` (window coordinates, clipped to the fit's
  // image and to `window`) from `canvas` shown under `fit`. Nothing is written when the
  // canvas is empty or `fit` was made for no image.
  void scale(const PixelBlock& canvas, const PixelBlock& window, const CanvasFit& fit, Rect window_area);

 private:
  struct Images;
  std::unique_ptr<Images> images_;
};

}  // namespace wayfarrow::ui
