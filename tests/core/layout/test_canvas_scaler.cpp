#include "core/layout/canvas_scaler.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace wayfarrow::ui {
namespace {

constexpr std::uint32_t SENTINEL = 0x5A5A5A5Au;

// A block of pixels that owns its memory, with a little slack at each row's end so a
// write past the row would show.
struct Pixels {
  Pixels(int width, int height, std::uint32_t fill)
      : w(width), h(height), stride(width + 3), data(static_cast<std::size_t>(stride * height), fill) {}
  PixelBlock block() {
    return PixelBlock{reinterpret_cast<std::uint8_t*>(data.data()), w, h, stride * 4};
  }
  std::uint32_t& at(int x, int y) { return data[static_cast<std::size_t>(y * stride + x)]; }
  int w;
  int h;
  int stride;
  std::vector<std::uint32_t> data;
};

std::uint8_t channel(std::uint32_t pixel, int index) { return static_cast<std::uint8_t>(pixel >> (8 * index)); }

// A canvas whose every pixel differs, so a wrong sample shows.
Pixels patterned_canvas(int w, int h) {
  Pixels canvas(w, h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      canvas.at(x, y) = static_cast<std::uint32_t>(x * 37 + y * 11) * 0x01030507u;
    }
  }
  return canvas;
}

TEST(CanvasScaler, AWholeScaleRepeatsEachPixelAndLeavesTheBarsAlone) {
  Pixels canvas = patterned_canvas(16, 10);
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    // Spare width on both sides: the image sits between two bars.
    const Size window{16 * scale + 5, 10 * scale};
    const CanvasFit fit = fit_canvas(Size{16, 10}, window);
    ASSERT_EQ(fit.whole_scale, scale);
    Pixels out(window.w, window.h, SENTINEL);
    CanvasScaler scaler;
    scaler.prepare(Size{16, 10}, fit);
    scaler.scale(canvas.block(), out.block(), Rect{0, 0, window.w, window.h});
    for (int y = 0; y < window.h; ++y) {
      for (int x = 0; x < out.stride; ++x) {
        const bool inside = x >= fit.image.x && x < fit.image.x + fit.image.w;
        const std::uint32_t expected =
            inside ? canvas.at((x - fit.image.x) / scale, y / scale) : SENTINEL;
        ASSERT_EQ(out.at(x, y), expected) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(CanvasScaler, APartScaledAloneMatchesTheWholeImageThere) {
  Pixels canvas = patterned_canvas(40, 25);
  for (const Size window : {Size{31, 19}, Size{87, 50}, Size{40, 25}, Size{80, 53}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(Size{40, 25}, window);
    CanvasScaler scaler;
    scaler.prepare(Size{40, 25}, fit);
    Pixels whole(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), whole.block(), Rect{0, 0, window.w, window.h});

    // The parts of a canvas area, mapped as the game maps the video's area.
    const Rect part = canvas_area_in_window(fit, Size{40, 25}, Rect{7, 5, 17, 9});
    ASSERT_GT(part.w, 0);
    Pixels alone(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), alone.block(), part);
    for (int y = 0; y < window.h; ++y) {
      for (int x = 0; x < window.w; ++x) {
        const bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
        ASSERT_EQ(alone.at(x, y), inside ? whole.at(x, y) : SENTINEL) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(CanvasScaler, ShowingTheWindowPixelsOfAChangedAreaBringsTheWholeImageUpToDate) {
  const Size canvas_size{40, 25};
  // Its left edge lands on a whole window pixel at these scales: the filter's farthest
  // reach to the left.
  const Rect changed{10, 5, 12, 10};
  // Shrunk, enlarged by 1.3, 1.5 and 3.5 (where the filter reaches two window pixels
  // past the area), 1:1 and twice with bars.
  for (const Size window :
       {Size{31, 19}, Size{52, 33}, Size{61, 38}, Size{140, 88}, Size{40, 25}, Size{83, 50}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(canvas_size, window);
    CanvasScaler scaler;
    scaler.prepare(canvas_size, fit);
    Pixels canvas = patterned_canvas(40, 25);
    Pixels shown(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), shown.block(), Rect{0, 0, window.w, window.h});

    for (int y = changed.y; y < changed.y + changed.h; ++y) {
      for (int x = changed.x; x < changed.x + changed.w; ++x) canvas.at(x, y) = ~canvas.at(x, y);
    }
    scaler.scale(canvas.block(), shown.block(), canvas_area_in_window(fit, canvas_size, changed));
    Pixels fresh(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), fresh.block(), Rect{0, 0, window.w, window.h});
    for (int y = 0; y < window.h; ++y) {
      for (int x = 0; x < window.w; ++x) ASSERT_EQ(shown.at(x, y), fresh.at(x, y)) << "at " << x << ", " << y;
    }
  }
}

TEST(CanvasScaler, OtherScalesKeepFlatColoursAndSmoothEdges) {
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
    CanvasScaler scaler;
    scaler.prepare(Size{16, 10}, fit);
    Pixels out(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), out.block(), Rect{0, 0, window.w, window.h});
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

TEST(CanvasScaler, HalfSizeAveragesNeighboursChannelByChannel) {
  constexpr std::uint32_t A = 0x00FF00FFu;
  constexpr std::uint32_t B = 0xFF00FF00u;
  Pixels canvas(16, 10, A);
  for (int y = 0; y < 10; ++y) {
    for (int x = 1; x < 16; x += 2) canvas.at(x, y) = B;
  }
  const CanvasFit fit = fit_canvas(Size{16, 10}, Size{8, 5});
  CanvasScaler scaler;
  scaler.prepare(Size{16, 10}, fit);
  Pixels out(8, 5, SENTINEL);
  scaler.scale(canvas.block(), out.block(), Rect{0, 0, 8, 5});
  for (int x = 0; x < 8; ++x) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(channel(out.at(x, 2), c), 127.5, 1.0) << "pixel " << x << " channel " << c;
    }
  }
}


// The window pixels a fresh scaler writes for the whole window: what any other use of a
// scaler must match.
Pixels reference(Pixels& canvas, Size window) {
  const Size canvas_size{canvas.w, canvas.h};
  const CanvasFit fit = fit_canvas(canvas_size, window);
  CanvasScaler scaler;
  scaler.prepare(canvas_size, fit);
  Pixels out(window.w, window.h, SENTINEL);
  scaler.scale(canvas.block(), out.block(), Rect{0, 0, window.w, window.h});
  return out;
}

TEST(CanvasScaler, ANewFitRemakesTheTables) {
  Pixels canvas = patterned_canvas(16, 10);
  // One scaler through a window's life: resized, moved to another whole scale and back,
  // shrunk and smoothed, and twice to sizes whose whole scale is the same but whose
  // image sits elsewhere.
  const Size windows[] = {Size{16, 10}, Size{32, 20}, Size{37, 20}, Size{32, 23}, Size{24, 15},
                          Size{16, 10}, Size{11, 7},  Size{48, 30}, Size{16, 10}};
  CanvasScaler scaler;
  for (const Size window : windows) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    scaler.prepare(Size{16, 10}, fit_canvas(Size{16, 10}, window));
    Pixels out(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), out.block(), Rect{0, 0, window.w, window.h});
    EXPECT_EQ(out.data, reference(canvas, window).data);
  }
}

TEST(CanvasScaler, WritesNothingUnpreparedOrFromACanvasOfAnotherSize) {
  Pixels canvas = patterned_canvas(16, 10);
  const Size window{24, 15};
  struct Case {
    const char* name;
    bool prepared;
    Size canvas;  // the size the scaler was prepared for
  };
  const Case cases[] = {
      {"never prepared", false, Size{16, 10}},
      {"prepared for a narrower canvas", true, Size{15, 10}},
      {"prepared for a wider canvas", true, Size{17, 10}},
      {"prepared for a taller canvas", true, Size{16, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasScaler scaler;
    if (c.prepared) scaler.prepare(c.canvas, fit_canvas(c.canvas, window));
    Pixels out(window.w, window.h, SENTINEL);
    scaler.scale(canvas.block(), out.block(), Rect{0, 0, window.w, window.h});
    EXPECT_EQ(out.data, Pixels(window.w, window.h, SENTINEL).data);
  }
}

TEST(CanvasScaler, AnAreaPartlyOutsideTheWindowWritesOnlyItsPartInside) {
  Pixels canvas = patterned_canvas(16, 10);
  for (const Size window : {Size{32, 20}, Size{24, 15}, Size{37, 20}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const Pixels whole = reference(canvas, window);
    const CanvasFit fit = fit_canvas(Size{16, 10}, window);
    CanvasScaler scaler;
    scaler.prepare(Size{16, 10}, fit);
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
      scaler.scale(canvas.block(), out.block(), c.area);
      for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < out.stride; ++x) {
          const bool inside = x < window.w && x >= c.area.x && x < c.area.x + c.area.w && y >= c.area.y &&
                              y < c.area.y + c.area.h;
          ASSERT_EQ(out.at(x, y), inside ? whole.data[static_cast<std::size_t>(y * whole.stride + x)] : SENTINEL)
              << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(CanvasScaler, AWindowBlockSmallerThanTheFitIsWrittenOnlyWithinItself) {
  // The window shrank and its pixels came before the new fit did.
  Pixels canvas = patterned_canvas(16, 10);
  const Size fitted{37, 23};
  const Pixels whole = reference(canvas, fitted);
  CanvasScaler scaler;
  scaler.prepare(Size{16, 10}, fit_canvas(Size{16, 10}, fitted));
  Pixels out(20, 12, SENTINEL);
  scaler.scale(canvas.block(), out.block(), Rect{0, 0, fitted.w, fitted.h});
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.stride; ++x) {
      ASSERT_EQ(out.at(x, y), x < out.w ? whole.data[static_cast<std::size_t>(y * whole.stride + x)] : SENTINEL)
          << "at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
