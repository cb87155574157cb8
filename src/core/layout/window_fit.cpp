#include "core/layout/window_fit.hpp"

#include <algorithm>
#include <cstdint>

namespace wayfarrow::ui {

namespace {

// Rounds a / b down or up, for b > 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

}  // namespace

CanvasFit fit_canvas(Size canvas, Size window) {
  CanvasFit fit;
  fit.window = window;
  if (canvas.w <= 0 || canvas.h <= 0 || window.w <= 0 || window.h <= 0) return fit;
  // Compare the shapes across (w1 * h2 against w2 * h1) to stay in whole numbers.
  const std::int64_t wide = std::int64_t{window.w} * canvas.h;
  const std::int64_t tall = std::int64_t{window.h} * canvas.w;
  Size image;
  if (wide <= tall) {
    image = Size{window.w, static_cast<int>(std::int64_t{window.w} * canvas.h / canvas.w)};
  } else {
    image = Size{static_cast<int>(std::int64_t{window.h} * canvas.w / canvas.h), window.h};
  }
  // However thin the window, it shows a picture: a pixel at least, and bars the rest.
  image.w = std::max(image.w, 1);
  image.h = std::max(image.h, 1);
  fit.image = Rect{(window.w - image.w) / 2, (window.h - image.h) / 2, image.w, image.h};
  if (image.w % canvas.w == 0 && image.w / canvas.w * canvas.h == image.h) fit.whole_scale = image.w / canvas.w;

  const Rect& im = fit.image;
  if (im.w < window.w) {
    fit.bars[0] = Rect{0, 0, im.x, window.h};
    fit.bars[1] = Rect{im.x + im.w, 0, window.w - im.x - im.w, window.h};
  } else if (im.h < window.h) {
    fit.bars[0] = Rect{0, 0, window.w, im.y};
    fit.bars[1] = Rect{0, im.y + im.h, window.w, window.h - im.y - im.h};
  }
  // A spare room of one pixel leaves the first bar empty.
  for (const Rect& bar : fit.bars) {
    if (bar.w > 0 && bar.h > 0) fit.bars[static_cast<std::size_t>(fit.bar_count++)] = bar;
  }
  for (auto i = static_cast<std::size_t>(fit.bar_count); i < fit.bars.size(); ++i) fit.bars[i] = Rect{};
  return fit;
}

Rect canvas_area_in_window(const CanvasFit& fit, Size canvas, Rect area) {
  if (fit.image.w <= 0 || canvas.w <= 0 || canvas.h <= 0 || area.w <= 0 || area.h <= 0) return Rect{};
  const std::int64_t left = std::max(area.x, 0);
  const std::int64_t top = std::max(area.y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{area.x} + area.w, canvas.w);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{area.y} + area.h, canvas.h);
  if (left >= right || top >= bottom) return Rect{};
  const Rect& im = fit.image;
  // A whole scale maps every canvas pixel onto whole window pixels: no margin needed.
  // Otherwise window pixel x samples the canvas at (x + 1/2) / s - 1/2 and blends the
  // pixels either side, so a changed canvas span reaches s / 2 - 1/2 window pixels past
  // its own rounded-out span: none when shrinking, one below a scale of 3, then more.
  // At least one is kept all the same.
  const int margin =
      fit.whole_scale != 0
          ? 0
          : static_cast<int>(std::max<std::int64_t>(1, (std::int64_t{im.w} + canvas.w) / (2 * std::int64_t{canvas.w})));
  // Canvas x maps to image.x + x * image.w / canvas.w.
  const std::int64_t x0 = im.x + floor_div(left * im.w, canvas.w) - margin;
  const std::int64_t x1 = im.x + ceil_div(right * im.w, canvas.w) + margin;
  const std::int64_t y0 = im.y + floor_div(top * im.h, canvas.h) - margin;
  const std::int64_t y1 = im.y + ceil_div(bottom * im.h, canvas.h) + margin;
  const std::int64_t cx0 = std::max<std::int64_t>(x0, im.x);
  const std::int64_t cy0 = std::max<std::int64_t>(y0, im.y);
  const std::int64_t cx1 = std::min<std::int64_t>(x1, std::int64_t{im.x} + im.w);
  const std::int64_t cy1 = std::min<std::int64_t>(y1, std::int64_t{im.y} + im.h);
  if (cx0 >= cx1 || cy0 >= cy1) return Rect{};
  return Rect{static_cast<int>(cx0), static_cast<int>(cy0), static_cast<int>(cx1 - cx0), static_cast<int>(cy1 - cy0)};
}

Size start_window_size(Size canvas, Size usable_desktop, FrameBorders borders) {
  if (canvas.w <= 0 || canvas.h <= 0 || usable_desktop.w <= 0 || usable_desktop.h <= 0) return canvas;
  const std::int64_t room_w = std::int64_t{usable_desktop.w} - std::max(borders.left, 0) - std::max(borders.right, 0);
  const std::int64_t room_h = std::int64_t{usable_desktop.h} - std::max(borders.top, 0) - std::max(borders.bottom, 0);
  if (room_w >= canvas.w && room_h >= canvas.h) return canvas;
  constexpr std::int64_t STEP = 8;
  const std::int64_t widest = std::min(room_w, room_h * canvas.w / canvas.h);
  const std::int64_t w = std::max(widest / STEP * STEP, STEP);
  return Size{static_cast<int>(w), static_cast<int>(w * canvas.h / canvas.w)};
}

Rect place_framed_window(Size canvas, Rect usable, FrameBorders borders) {
  const Size size = start_window_size(canvas, Size{usable.w, usable.h}, borders);
  const int left = std::max(borders.left, 0);
  const int top = std::max(borders.top, 0);
  const std::int64_t framed_w = std::int64_t{size.w} + left + std::max(borders.right, 0);
  const std::int64_t framed_h = std::int64_t{size.h} + top + std::max(borders.bottom, 0);
  const std::int64_t x = usable.x + std::max<std::int64_t>((usable.w - framed_w) / 2, 0) + left;
  const std::int64_t y = usable.y + std::max<std::int64_t>((usable.h - framed_h) / 2, 0) + top;
  return Rect{static_cast<int>(x), static_cast<int>(y), size.w, size.h};
}

}  // namespace wayfarrow::ui
