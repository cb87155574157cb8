#include "shell/window_scaler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/layout/canvas_sampling.hpp"

namespace wayfarrow::ui {
namespace {

constexpr std::uint32_t SENTINEL = 0x5A5A5A5Au;

// A block of pixels that owns its memory, with a little slack at each row's end so a
// write past the row would show.
struct Pixels {
  Pixels(int width, int height, std::uint32_t fill)
      : w(width), h(height), stride(width + 3), data(index(width + 3, 0, height), fill) {}
  PixelBlock block() { return PixelBlock{reinterpret_cast<std::uint8_t*>(data.data()), w, h, stride * 4}; }
  std::uint32_t& at(int x, int y) { return data[index(stride, x, y)]; }
  std::uint32_t at(int x, int y) const { return data[index(stride, x, y)]; }
  static std::size_t index(int stride, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x);
  }
  int w;
  int h;
  int stride;
  std::vector<std::uint32_t> data;
};

int channel(std::uint32_t pixel, int index) { return static_cast<int>((pixel >> (8 * index)) & 0xFFu); }

// A canvas whose every pixel differs from its neighbours in every channel, so a wrong
// sample shows: the hardest kind of picture for a smoothing that differs in rounding.
Pixels patterned_canvas(int w, int h) {
  Pixels canvas(w, h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) canvas.at(x, y) = static_cast<std::uint32_t>(x * 37 + y * 11) * 0x01030507u;
  }
  return canvas;
}

// The smoothing the game had before pixman, pixel by pixel: the two canvas rows blended
// in 256ths, then the two columns of that, each byte on its own, rounding down.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t value =
        (static_cast<std::uint32_t>(channel(a, c)) * (256 - weight) + static_cast<std::uint32_t>(channel(b, c)) * weight) >> 8;
    out |= value << (8 * c);
  }
  return out;
}

Pixels reference(const Pixels& canvas, Size window) {
  const CanvasFit fit = fit_canvas(Size{canvas.w, canvas.h}, window);
  const std::vector<CanvasSample> columns = canvas_samples(canvas.w, fit.image.w, fit.whole_scale);
  const std::vector<CanvasSample> rows = canvas_samples(canvas.h, fit.image.h, fit.whole_scale);
  Pixels out(window.w, window.h, SENTINEL);
  for (int y = 0; y < fit.image.h; ++y) {
    const CanvasSample& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < fit.image.w; ++x) {
      const CanvasSample& column = columns[static_cast<std::size_t>(x)];
      const std::uint32_t left = mix(canvas.at(column.first, row.first), canvas.at(column.first, row.second), row.weight);
      const std::uint32_t right =
          mix(canvas.at(column.second, row.first), canvas.at(column.second, row.second), row.weight);
      out.at(fit.image.x + x, fit.image.y + y) = mix(left, right, column.weight);
    }
  }
  return out;
}

Pixels scaled(Pixels& canvas, Size window) {
  const CanvasFit fit = fit_canvas(Size{canvas.w, canvas.h}, window);
  Pixels out(window.w, window.h, SENTINEL);
  WindowScaler scaler;
  scaler.scale(canvas.block(), out.block(), fit, Rect{0, 0, window.w, window.h});
  return out;
}

struct Difference {
  int largest = 0;
  double psnr = INFINITY;  // over every channel of the image, in dB
};

Difference difference(const Pixels& a, const Pixels& b) {
  Difference d;
  double squares = 0;
  std::size_t count = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int delta = channel(a.at(x, y), c) - channel(b.at(x, y), c);
        d.largest = std::max(d.largest, std::abs(delta));
        squares += static_cast<double>(delta) * delta;
        ++count;
      }
    }
  }
  if (squares > 0) d.psnr = 10.0 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(count)));
  return d;
}

TEST(WindowScaler, MatchesTheEarlierSmoothingOnATableOfSizes) {
  // Whole scales give the earlier pixels exactly; other scales blend in 128ths where the
  // earlier code blended in 256ths. On this canvas, whose neighbours differ by up to 255
  // in a channel, half a 128th of weight each way moves a channel by up to 2 levels per
  // direction, and the two roundings add a few more (the game's own screens, with their
  // flat colours, stay within 3 levels).
  constexpr int LARGEST_SMOOTHED_DIFFERENCE = 8;
  constexpr double SMALLEST_SMOOTHED_PSNR = 45.0;
  struct Case {
    Size canvas;
    Size window;
  };
  const Case cases[] = {
      {{16, 10}, {16, 10}},     {{16, 10}, {32, 20}},      {{16, 10}, {53, 30}},      {{16, 10}, {48, 37}},
      {{16, 10}, {11, 7}},      {{16, 10}, {8, 5}},        {{16, 10}, {27, 17}},      {{40, 25}, {140, 88}},
      {{40, 25}, {31, 19}},     {{40, 25}, {61, 38}},      {{1600, 1000}, {1224, 765}}, {{1600, 1000}, {1600, 1000}},
      {{1600, 1000}, {3200, 2000}}, {{1600, 1000}, {1366, 768}}, {{1600, 1000}, {1920, 1080}}, {{1600, 1000}, {960, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canvas.w << " x " << c.canvas.h << " in " << c.window.w << " x "
                                    << c.window.h);
    Pixels canvas = patterned_canvas(c.canvas.w, c.canvas.h);
    const Pixels expected = reference(canvas, c.window);
    const Pixels out = scaled(canvas, c.window);
    const CanvasFit fit = fit_canvas(c.canvas, c.window);
    if (fit.whole_scale > 0) {
      // The bars (sentinels) and the slack after each row are compared too.
      ASSERT_TRUE(out.data == expected.data);
      continue;
    }
    const Difference d = difference(out, expected);
    EXPECT_LE(d.largest, LARGEST_SMOOTHED_DIFFERENCE);
    EXPECT_GE(d.psnr, SMALLEST_SMOOTHED_PSNR);
    // Outside the image nothing is written.
    for (int y = 0; y < c.window.h; ++y) {
      for (int x = 0; x < out.stride; ++x) {
        const bool inside = x >= fit.image.x && x < fit.image.x + fit.image.w && y >= fit.image.y &&
                            y < fit.image.y + fit.image.h;
        if (!inside) {
          ASSERT_EQ(out.at(x, y), SENTINEL) << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(WindowScaler, AWholeScaleRepeatsEachPixelAndLeavesTheBarsAlone) {
  Pixels canvas = patterned_canvas(16, 10);
  for (const int scale : {1, 2, 3, 5}) {
    SCOPED_TRACE(scale);
    // Spare width on both sides: the image sits between two bars.
    const Size window{16 * scale + 5, 10 * scale};
    const CanvasFit fit = fit_canvas(Size{16, 10}, window);
    ASSERT_EQ(fit.whole_scale, scale);
    const Pixels out = scaled(canvas, window);
    for (int y = 0; y < window.h; ++y) {
      for (int x = 0; x < out.stride; ++x) {
        const bool inside = x >= fit.image.x && x < fit.image.x + fit.image.w;
        const std::uint32_t expected = inside ? canvas.at((x - fit.image.x) / scale, y / scale) : SENTINEL;
        ASSERT_EQ(out.at(x, y), expected) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(WindowScaler, APartScaledAloneMatchesTheWholeImageThere) {
  const Size canvas_size{40, 25};
  Pixels canvas = patterned_canvas(canvas_size.w, canvas_size.h);
  // Shrunk, enlarged at scales that are not whole, 1:1, twice with bars, and the game's
  // own canvas in a 1366 x 768 screen's window.
  for (const Size window : {Size{31, 19}, Size{87, 50}, Size{40, 25}, Size{80, 53}, Size{52, 33}, Size{140, 88}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(canvas_size, window);
    const Pixels whole = scaled(canvas, window);
    // Areas mapped as the game maps a changed canvas area, and window areas of every
    // odd kind: one pixel, one column, one row.
    const Rect parts[] = {canvas_area_in_window(fit, canvas_size, Rect{7, 5, 17, 9}),
                          canvas_area_in_window(fit, canvas_size, Rect{0, 0, 3, 25}),
                          Rect{fit.image.x + 5, fit.image.y + 3, 1, 1},
                          Rect{fit.image.x + 9, 0, 1, window.h},
                          Rect{0, fit.image.y + 4, window.w, 1},
                          Rect{fit.image.x + fit.image.w - 3, fit.image.y + 1, 3, 7}};
    for (const Rect& part : parts) {
      SCOPED_TRACE(testing::Message() << "part " << part.x << ", " << part.y << ", " << part.w << " x " << part.h);
      ASSERT_GT(part.w, 0);
      Pixels alone(window.w, window.h, SENTINEL);
      WindowScaler scaler;
      scaler.scale(canvas.block(), alone.block(), fit, part);
      for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < window.w; ++x) {
          const bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
          ASSERT_EQ(alone.at(x, y), inside ? whole.at(x, y) : SENTINEL) << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(WindowScaler, AGameSizedCanvasShownInPartsHasNoSeams) {
  // The travel view's video area and the loading wheel's, scaled on their own into a
  // window that already shows the whole frame, at the scales a player meets.
  const Size canvas_size{1600, 1000};
  Pixels canvas = patterned_canvas(canvas_size.w, canvas_size.h);
  const Rect changed[] = {Rect{30, 80, 737, 550}, Rect{712, 462, 176, 176}};
  for (const Size window : {Size{1224, 765}, Size{1600, 1000}, Size{3200, 2000}, Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(canvas_size, window);
    const Pixels whole = scaled(canvas, window);
    Pixels shown(window.w, window.h, SENTINEL);
    WindowScaler scaler;
    for (const Rect& area : changed) scaler.scale(canvas.block(), shown.block(), fit, canvas_area_in_window(fit, canvas_size, area));
    for (const Rect& area : changed) {
      const Rect part = canvas_area_in_window(fit, canvas_size, area);
      for (int y = part.y; y < part.y + part.h; ++y) {
        for (int x = part.x; x < part.x + part.w; ++x) ASSERT_EQ(shown.at(x, y), whole.at(x, y)) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(WindowScaler, ShowingTheWindowPixelsOfAChangedAreaBringsTheWholeImageUpToDate) {
  const Size canvas_size{40, 25};
  // Its left edge lands on a whole window pixel at these scales: the filter's farthest
  // reach to the left.
  const Rect changed{10, 5, 12, 10};
  // Shrunk, enlarged by 1.3, 1.5 and 3.5 (where the filter reaches two window pixels
  // past the area), 1:1 and twice with bars.
  for (const Size window : {Size{31, 19}, Size{52, 33}, Size{61, 38}, Size{140, 88}, Size{40, 25}, Size{83, 50}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(canvas_size, window);
    WindowScaler scaler;
    Pixels canvas = patterned_canvas(40, 25);
    Pixels shown(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), shown.block(), fit, Rect{0, 0, window.w, window.h});

    for (int y = changed.y; y < changed.y + changed.h; ++y) {
      for (int x = changed.x; x < changed.x + changed.w; ++x) canvas.at(x, y) = ~canvas.at(x, y);
    }
    scaler.scale(canvas.block(), shown.block(), fit, canvas_area_in_window(fit, canvas_size, changed));
    EXPECT_TRUE(shown.data == scaled(canvas, window).data);
  }
}

TEST(WindowScaler, OtherScalesKeepFlatColoursAndSmoothEdges) {
  // Left half one colour, right half another, each channel different.
  constexpr std::uint32_t LEFT = 0xFF102030u;
  constexpr std::uint32_t RIGHT = 0xFFF0E0D0u;
  Pixels canvas(16, 10, LEFT);
  for (int y = 0; y < 10; ++y) {
    for (int x = 8; x < 16; ++x) canvas.at(x, y) = RIGHT;
  }
  for (const Size window : {Size{11, 7}, Size{27, 17}, Size{8, 5}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(Size{16, 10}, window);
    ASSERT_EQ(fit.whole_scale, 0);
    const Pixels out = scaled(canvas, window);
    for (int y = 0; y < fit.image.h; ++y) {
      const int row = fit.image.y + y;
      // The outer columns are exactly the flat colours, with no darkening at the edges.
      EXPECT_EQ(out.at(fit.image.x, row), LEFT);
      EXPECT_EQ(out.at(fit.image.x + fit.image.w - 1, row), RIGHT);
      int blended = 0;
      for (int x = fit.image.x; x < fit.image.x + fit.image.w; ++x) {
        const std::uint32_t pixel = out.at(x, row);
        if (pixel != LEFT && pixel != RIGHT) ++blended;
        for (int c = 0; c < 4; ++c) {
          // Each channel lies between the two colours' own: no bleeding between channels.
          EXPECT_GE(channel(pixel, c), channel(LEFT, c));
          EXPECT_LE(channel(pixel, c), channel(RIGHT, c));
          // And never falls back moving right.
          if (x > fit.image.x) {
            EXPECT_GE(channel(pixel, c), channel(out.at(x - 1, row), c));
          }
        }
      }
      // Where the halves meet, a smooth filter gives an in-between colour (a shrink to
      // exactly half lands each image pixel between two canvas pixels of the same half).
      if (window.w != 8) {
        EXPECT_GT(blended, 0);
      }
    }
  }
}

TEST(WindowScaler, HalfSizeAveragesNeighboursChannelByChannel) {
  constexpr std::uint32_t A = 0x00FF00FFu;
  constexpr std::uint32_t B = 0xFF00FF00u;
  Pixels canvas(16, 10, A);
  for (int y = 0; y < 10; ++y) {
    for (int x = 1; x < 16; x += 2) canvas.at(x, y) = B;
  }
  const Pixels out = scaled(canvas, Size{8, 5});
  for (int x = 0; x < 8; ++x) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(channel(out.at(x, 2), c), 127.5, 1.0) << "pixel " << x << " channel " << c;
  }
}

TEST(WindowScaler, OneScalerThroughAWindowsLifeGivesWhatAFreshOneGives) {
  Pixels canvas = patterned_canvas(16, 10);
  // Resized, moved to another whole scale and back, shrunk and smoothed, and twice to
  // sizes whose whole scale is the same but whose image sits elsewhere.
  const Size windows[] = {Size{16, 10}, Size{32, 20}, Size{37, 20}, Size{32, 23}, Size{24, 15},
                          Size{16, 10}, Size{11, 7},  Size{48, 30}, Size{16, 10}};
  WindowScaler scaler;
  for (const Size window : windows) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    Pixels out(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), out.block(), fit_canvas(Size{16, 10}, window), Rect{0, 0, window.w, window.h});
    EXPECT_TRUE(out.data == scaled(canvas, window).data);
  }
}

TEST(WindowScaler, WritesNothingWithoutACanvasOrAnImage) {
  Pixels canvas = patterned_canvas(16, 10);
  const Size window{24, 15};
  Pixels out(window.w, window.h, SENTINEL);
  WindowScaler scaler;
  const CanvasFit fit = fit_canvas(Size{16, 10}, window);
  scaler.scale(PixelBlock{}, out.block(), fit, Rect{0, 0, window.w, window.h});
  scaler.scale(canvas.block(), out.block(), fit_canvas(Size{16, 10}, Size{}), Rect{0, 0, window.w, window.h});
  scaler.scale(canvas.block(), PixelBlock{}, fit, Rect{0, 0, window.w, window.h});
  EXPECT_TRUE(out.data == Pixels(window.w, window.h, SENTINEL).data);
}

TEST(WindowScaler, AnAreaPartlyOutsideTheWindowWritesOnlyItsPartInside) {
  Pixels canvas = patterned_canvas(16, 10);
  for (const Size window : {Size{32, 20}, Size{24, 15}, Size{37, 20}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const Pixels whole = scaled(canvas, window);
    const CanvasFit fit = fit_canvas(Size{16, 10}, window);
    struct Case {
      const char* name;
      Rect area;
    };
    const Case cases[] = {
        {"past every edge", Rect{-7, -5, window.w + 20, window.h + 20}},
        {"over the top left corner", Rect{-4, -3, 10, 8}},
        {"over the bottom right corner", Rect{window.w - 5, window.h - 4, 12, 9}},
        {"wholly left of the window", Rect{-30, 2, 20, 5}},
        {"wholly below the window", Rect{2, window.h, 10, 10}},
        {"with no area", Rect{3, 3, 0, 5}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Pixels out(window.w, window.h, SENTINEL);
      WindowScaler scaler;
      scaler.scale(canvas.block(), out.block(), fit, c.area);
      for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < out.stride; ++x) {
          const bool inside =
              x < window.w && x >= c.area.x && x < c.area.x + c.area.w && y >= c.area.y && y < c.area.y + c.area.h;
          ASSERT_EQ(out.at(x, y), inside ? whole.at(x, y) : SENTINEL) << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(WindowScaler, AWindowBlockSmallerThanTheFitIsWrittenOnlyWithinItself) {
  // The window shrank and its pixels came before the new fit did.
  Pixels canvas = patterned_canvas(16, 10);
  const Size fitted{37, 23};
  const Pixels whole = scaled(canvas, fitted);
  WindowScaler scaler;
  Pixels out(20, 12, SENTINEL);
  scaler.scale(canvas.block(), out.block(), fit_canvas(Size{16, 10}, fitted), Rect{0, 0, fitted.w, fitted.h});
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.stride; ++x) {
      ASSERT_EQ(out.at(x, y), x < out.w ? whole.at(x, y) : SENTINEL) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
