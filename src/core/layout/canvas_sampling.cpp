/*
 * Builds the per-axis sampling tables and the fixed-point step for showing the canvas at a fit's
 * scale, and clips a window area to the fitted image. canvas_samples is called once per axis. Its
 * entries are indexed from the image's own left or top edge, not from the window's.
 */
#include "core/layout/canvas_sampling.hpp"

#include <algorithm>
#include <limits>

namespace wayfarrow::ui {

std::vector<CanvasSample> canvas_samples(int canvas_length, int image_length, int whole_scale) {
  // An image length of zero or less gives an empty table. A canvas length of zero or less gives
  // entries that are all zero.
  std::vector<CanvasSample> table(static_cast<std::size_t>(std::max(image_length, 0)));
  if (canvas_length <= 0) return table;
  for (int i = 0; i < image_length; ++i) {
    CanvasSample& s = table[static_cast<std::size_t>(i)];
    if (whole_scale > 0) {
      // At scale 3, image pixels 0 to 2 show canvas pixel 0 and pixels 3 to 5 show canvas pixel 1.
      // The min keeps any surplus image pixels on the last canvas pixel.
      s.first = s.second = std::min(i / whole_scale, canvas_length - 1);
      continue;
    }
    // The image pixel's centre, (i + 0.5) * canvas / image, less half a canvas pixel,
    // in units of 1 / (2 * image) to stay in whole numbers.
    const std::int64_t unit = 2 * std::int64_t{image_length};
    // Canvas 4 shown over image 6: unit is 12, and pixel 2 gives 5 × 4 − 6 = 14, so first is 1 and
    // weight is (14 − 12) × 256 / 12 = 42.
    const std::int64_t position = (2 * std::int64_t{i} + 1) * canvas_length - image_length;
    if (position <= 0) continue;  // before the first canvas pixel's centre: the first alone
    const std::int64_t first = position / unit;
    // At or past the last canvas pixel's centre, that pixel alone is taken, with weight 0.
    if (first >= canvas_length - 1) {
      s.first = s.second = canvas_length - 1;
      continue;
    }
    s.first = static_cast<int>(first);
    s.second = s.first + 1;
    s.weight = static_cast<std::uint32_t>((position - first * unit) * 256 / unit);
  }
  return table;
}

std::int32_t canvas_step(int canvas_length, int image_length) {
  if (canvas_length <= 0 || image_length <= 0) return 0;
  // Adding half the divisor rounds to the nearest 65536th. Canvas 320 over image 1280 gives (320 ×
  // 65536 + 640) / 1280 = 16384, a quarter of a pixel.
  const std::int64_t step = ((std::int64_t{canvas_length} << 16) + image_length / 2) / image_length;
  return static_cast<std::int32_t>(std::min<std::int64_t>(step, std::numeric_limits<std::int32_t>::max()));
}

Rect scaled_window_area(const CanvasFit& fit, Rect window_area, Size window) {
  const Rect& image = fit.image;
  const int x0 = std::max({window_area.x, image.x, 0});
  const int y0 = std::max({window_area.y, image.y, 0});
  const int x1 = std::min({window_area.x + window_area.w, image.x + image.w, window.w});
  const int y1 = std::min({window_area.y + window_area.h, image.y + image.h, window.h});
  // When there is no overlap, the result is an empty Rect rather than one with a negative size.
  if (x0 >= x1 || y0 >= y1) return Rect{};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace wayfarrow::ui
