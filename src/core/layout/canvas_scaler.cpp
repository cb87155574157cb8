#include "core/layout/canvas_scaler.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wayfarrow::ui {

namespace {

// a and b mixed with b's weight in 256ths, two channels at a time: the masks leave each
// channel 8 spare bits, enough for a product with a weight of at most 256.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t red_blue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t green_alpha = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return red_blue | green_alpha;
}

// The same mix for a run of pixels: out[i] = mix(a[i], b[i], weight). With SSE2 (every
// x86-64 processor) four pixels at a time, each channel widened to 16 bits, with the
// very same arithmetic, so both ways give the same pixels.
void mix_run(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight, std::uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
  for (; i + 4 <= count; i += 4) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    // 255 * 256 at most: the sums fit 16 bits without a sign.
    const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), keep),
                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), take)),
                                       8);
    const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), keep),
                                                      _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), take)),
                                        8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) out[i] = mix(a[i], b[i], weight);
}

const std::uint32_t* row_of(const PixelBlock& block, int y) {
  return reinterpret_cast<const std::uint32_t*>(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pitch);
}

std::uint32_t* mutable_row_of(const PixelBlock& block, int y) {
  return reinterpret_cast<std::uint32_t*>(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pitch);
}

}  // namespace

std::vector<CanvasScaler::Sample> CanvasScaler::samples(int canvas_length, int image_length, int whole_scale) {
  std::vector<Sample> table(static_cast<std::size_t>(std::max(image_length, 0)));
  for (int i = 0; i < image_length; ++i) {
    Sample& s = table[static_cast<std::size_t>(i)];
    if (whole_scale > 0) {
      s.first = s.second = std::min(i / whole_scale, canvas_length - 1);
      continue;
    }
    // The image pixel's centre, (i + 0.5) * canvas / image, less half a canvas pixel,
    // in units of 1 / (2 * image) to stay in whole numbers.
    const std::int64_t unit = 2 * std::int64_t{image_length};
    const std::int64_t position = (2 * std::int64_t{i} + 1) * canvas_length - image_length;
    if (position <= 0) continue;  // before the first canvas pixel's centre: the first alone
    const std::int64_t first = position / unit;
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
  if (prepared_ && canvas == canvas_ && fit.image == fit_.image && fit.whole_scale == fit_.whole_scale) return;
  canvas_ = canvas;
  fit_ = fit;
  columns_ = samples(canvas.w, fit.image.w, fit.whole_scale);
  rows_ = samples(canvas.h, fit.image.h, fit.whole_scale);
  prepared_ = true;
}

void CanvasScaler::scale(const PixelBlock& canvas, const PixelBlock& window, Rect window_area) {
  if (!prepared_ || canvas.w != canvas_.w || canvas.h != canvas_.h) return;
  const Rect& image = fit_.image;
  const int x0 = std::max({window_area.x, image.x, 0});
  const int y0 = std::max({window_area.y, image.y, 0});
  const int x1 = std::min({window_area.x + window_area.w, image.x + image.w, window.w});
  const int y1 = std::min({window_area.y + window_area.h, image.y + image.h, window.h});
  if (x0 >= x1 || y0 >= y1) return;
  const auto column = [this, &image](int x) -> const Sample& { return columns_[static_cast<std::size_t>(x - image.x)]; };
  const auto width = static_cast<std::size_t>(x1 - x0);

  for (int y = y0; y < y1; ++y) {
    const Sample& row = rows_[static_cast<std::size_t>(y - image.y)];
    const std::uint32_t* top = row_of(canvas, row.first);
    std::uint32_t* out = mutable_row_of(window, y);
    if (fit_.whole_scale > 0) {
      // A row that repeats the canvas row of the one above is a copy of it.
      if (y > y0 && rows_[static_cast<std::size_t>(y - 1 - image.y)].first == row.first) {
        std::memcpy(out + x0, mutable_row_of(window, y - 1) + x0, width * 4);
      } else if (fit_.whole_scale == 1) {
        std::memcpy(out + x0, top + (x0 - image.x), width * 4);
      } else {
        for (int x = x0; x < x1; ++x) out[x] = top[column(x).first];
      }
      continue;
    }
    // Blend the two canvas rows first, over the columns this part reads, then blend
    // across: each canvas pixel is mixed once per row instead of once per window pixel.
    // The blended row has one spare pixel at its end, so that a pair read from the last
    // column stays inside it (its weight there is 0).
    const int first = column(x0).first;
    const int last = column(x1 - 1).second;
    blended_row_.resize(static_cast<std::size_t>(canvas.w) + 1, 0);
    std::uint32_t* blended = blended_row_.data();
    if (row.weight != 0) {
      mix_run(top + first, row_of(canvas, row.second) + first, row.weight, blended + first, last - first + 1);
    } else {
      std::memcpy(blended + first, top + first, static_cast<std::size_t>(last - first + 1) * 4);
    }
    int x = x0;
#if defined(__SSE2__)
    // Each window pixel mixes the pair of pixels at its column's first: both loaded at
    // once and multiplied by (256 - weight, weight) channel by channel.
    const __m128i zero = _mm_setzero_si128();
    for (; x < x1; ++x) {
      const Sample& s = column(x);
      const __m128i pair =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blended + s.first)), zero);
      const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - s.weight)),
                                                 _mm_set1_epi16(static_cast<short>(s.weight)));
      const __m128i products = _mm_mullo_epi16(pair, weights);
      const __m128i sum = _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), 8);
      out[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    }
#endif
    for (; x < x1; ++x) {
      const Sample& s = column(x);
      out[x] = mix(blended[s.first], blended[s.second], s.weight);
    }
  }
}

}  // namespace wayfarrow::ui
