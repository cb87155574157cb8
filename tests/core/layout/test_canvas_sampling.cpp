#include "core/layout/canvas_sampling.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace wayfarrow::ui {
namespace {

TEST(CanvasSampling, SamplesTakeTheCanvasPixelsAroundEachImagePixelsCentre) {
  struct Case {
    const char* name;
    int canvas;
    int image;
    int whole_scale;
    std::vector<CanvasSample> expected;
  };
  const Case cases[] = {
      {"1:1", 3, 3, 1, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}},
      {"twice, each pixel repeated", 2, 4, 2, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}}},
      // Centres at -0.25, 0.25, 0.75 and 1.25 canvas pixels: the edges alone beyond the
      // first and last centres.
      {"twice, smoothed", 2, 4, 0, {{0, 0, 0}, {0, 1, 64}, {0, 1, 192}, {1, 1, 0}}},
      // Centres at 0.5 and 2.5: halfway between two pixels.
      {"half", 4, 2, 0, {{0, 1, 128}, {2, 3, 128}}},
      // Centres at 1/6, 3/2 and 17/6 canvas pixels.
      {"three quarters", 4, 3, 0, {{0, 1, 42}, {1, 2, 128}, {2, 3, 213}}},
      {"no image", 4, 0, 0, {}},
      {"no canvas", 0, 2, 0, {{0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canvas_samples(c.canvas, c.image, c.whole_scale), c.expected);
  }
}

TEST(CanvasSampling, StepsAreCanvasPixelsPerImagePixelIn65536ths) {
  EXPECT_EQ(canvas_step(1600, 1600), 65536);
  EXPECT_EQ(canvas_step(1600, 3200), 32768);
  // 1/3 rounds down, 2/3 up, to the nearest.
  EXPECT_EQ(canvas_step(1600, 4800), 21845);
  EXPECT_EQ(canvas_step(2, 3), 43691);
  EXPECT_EQ(canvas_step(1600, 1224), 85668);
  EXPECT_EQ(canvas_step(0, 10), 0);
  EXPECT_EQ(canvas_step(10, 0), 0);
  // Far beyond any window: held at the largest step there is, never wrapping.
  EXPECT_EQ(canvas_step(1 << 20, 1), 2147483647);
}

TEST(CanvasSampling, TheScaledAreaIsTheRequestedOneWithinTheImageAndTheWindow) {
  // A 16 x 10 canvas twice its size in a window 5 pixels wider: the image from x = 2.
  const CanvasFit fit = fit_canvas(Size{16, 10}, Size{37, 20});
  ASSERT_EQ(fit.image, (Rect{2, 0, 32, 20}));
  struct Case {
    const char* name;
    Rect area;
    Size window;
    Rect expected;
  };
  const Case cases[] = {
      {"inside", Rect{4, 3, 5, 6}, Size{37, 20}, Rect{4, 3, 5, 6}},
      {"over the left bar", Rect{0, 0, 6, 4}, Size{37, 20}, Rect{2, 0, 4, 4}},
      {"the whole window", Rect{0, 0, 37, 20}, Size{37, 20}, Rect{2, 0, 32, 20}},
      {"past every edge", Rect{-9, -9, 80, 80}, Size{37, 20}, Rect{2, 0, 32, 20}},
      {"in a window smaller than the fit", Rect{0, 0, 37, 20}, Size{20, 12}, Rect{2, 0, 18, 12}},
      {"on the right bar alone", Rect{34, 0, 3, 20}, Size{37, 20}, Rect{}},
      {"with no area", Rect{4, 4, 0, 3}, Size{37, 20}, Rect{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scaled_window_area(fit, c.area, c.window), c.expected);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
