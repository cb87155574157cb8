/*
 * Scales a canvas of 32-bit pixels into an area of the window, either by copying whole pixels or
 * by blending neighbours. prepare() builds one Sample table for columns and one for rows from the
 * canvas size and the fit, and rebuilds them only when those change. scale() walks the requested
 * window area, clipped to the image rectangle, and reads canvas pixels through the tables. prepare
 * must run first; scale does nothing until it has, or when the canvas size differs from the
 * prepared one.
 */
#include "game/ui/layout/canvas_scaler.hpp"

#include <algorithm>
#include <cstring>

namespace wayfarrow::ui {

namespace {

// a and b mixed with b's weight in 256ths, two channels at a time: the masks leave each
// channel 8 spare bits, enough for a product with a weight of at most 256.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // keep + weight is always 256, so the two inputs' shares sum to a whole; example: weight 128
  // mixes channels 0 and 255 into (0*128 + 255*128) >> 8 = 127.
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t red_blue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  // The green and alpha products come out already shifted up by 8 bits, so masking with 0xFF00FF00
  // both divides by 256 and puts the channels back in place without another shift.
  const std::uint32_t green_alpha = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return red_blue | green_alpha;
}

const std::uint32_t* row_of(const PixelBlock& block, int y) {
  // pitch is in bytes, so the row offset is added to the byte pointer before it is read as 32-bit
  // pixels.
  return reinterpret_cast<const std::uint32_t*>(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pitch);
}

std::uint32_t* mutable_row_of(const PixelBlock& block, int y) {
  return reinterpret_cast<std::uint32_t*>(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pitch);
}

}  // namespace

std::vector<CanvasScaler::Sample> CanvasScaler::samples(int canvas_length, int image_length, int whole_scale) {
  // A negative image length gives an empty table.
  std::vector<Sample> table(static_cast<std::size_t>(std::max(image_length, 0)));
  for (int i = 0; i < image_length; ++i) {
    Sample& s = table[static_cast<std::size_t>(i)];
    if (whole_scale > 0) {
      // Each canvas pixel covers whole_scale image pixels; with scale 3, image pixel 7 reads
      // canvas pixel 2, clamped to the last canvas pixel.
      s.first = s.second = std::min(i / whole_scale, canvas_length - 1);
      continue;
    }
    // The image pixel's centre, (i + 0.5) * canvas / image, less half a canvas pixel,
    // in units of 1 / (2 * image) to stay in whole numbers.
    const std::int64_t unit = 2 * std::int64_t{image_length};
    // Example: canvas 320, image 960, i 5: position is 11*320 - 960 = 2560 and unit is 1920, so
    // first is 1 and weight is 640*256/1920 = 85, a third of the way to canvas pixel 2.
    const std::int64_t position = (2 * std::int64_t{i} + 1) * canvas_length - image_length;
    if (position <= 0) continue;  // before the first canvas pixel's centre: the first alone
    const std::int64_t first = position / unit;
    // Past the last canvas centre there is no neighbour to blend with, so both samples are the
    // last pixel.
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

void CanvasScaler::prepare(Size canvas, const CanvasFit& fit) {
  // Only the canvas size, the image rectangle and the whole scale decide whether the tables are
  // rebuilt.
  if (prepared_ && canvas == canvas_ && fit.image == fit_.image && fit.whole_scale == fit_.whole_scale) return;
  canvas_ = canvas;
  fit_ = fit;
  columns_ = samples(canvas.w, fit.image.w, fit.whole_scale);
  rows_ = samples(canvas.h, fit.image.h, fit.whole_scale);
  prepared_ = true;
}

void CanvasScaler::scale(const PixelBlock& canvas, const PixelBlock& window, Rect window_area) const {
  if (!prepared_ || canvas.w != canvas_.w || canvas.h != canvas_.h) return;
  const Rect& image = fit_.image;
  // Clipping to the window area, the image and the window bounds keeps every table index and
  // output row in range.
  const int x0 = std::max({window_area.x, image.x, 0});
  const int y0 = std::max({window_area.y, image.y, 0});
  const int x1 = std::min({window_area.x + window_area.w, image.x + image.w, window.w});
  const int y1 = std::min({window_area.y + window_area.h, image.y + image.h, window.h});
  if (x0 >= x1 || y0 >= y1) return;

  for (int y = y0; y < y1; ++y) {
    const Sample& row = rows_[static_cast<std::size_t>(y - image.y)];
    const std::uint32_t* top = row_of(canvas, row.first);
    std::uint32_t* out = mutable_row_of(window, y);
    if (fit_.whole_scale == 1) {
      // At scale 1 a canvas row is copied straight across, four bytes per pixel.
      std::memcpy(out + x0, top + (x0 - image.x), static_cast<std::size_t>(x1 - x0) * 4);
      continue;
    }
    if (fit_.whole_scale > 1) {
      for (int x = x0; x < x1; ++x) out[x] = top[columns_[static_cast<std::size_t>(x - image.x)].first];
      continue;
    }
    const std::uint32_t* bottom = row_of(canvas, row.second);
    for (int x = x0; x < x1; ++x) {
      const Sample& column = columns_[static_cast<std::size_t>(x - image.x)];
      // Each output pixel blends horizontally in both source rows, then blends those two results
      // vertically by the row weight.
      const std::uint32_t upper = mix(top[column.first], top[column.second], column.weight);
      const std::uint32_t lower = mix(bottom[column.first], bottom[column.second], column.weight);
      out[x] = mix(upper, lower, row.weight);
    }
  }
}

}  // namespace wayfarrow::ui
