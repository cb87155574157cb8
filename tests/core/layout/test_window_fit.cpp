/*
 * Tests the fitting of the fixed 1600 x 1000 canvas into a window. fit_canvas scales the image to
 * fit, centres it and gives the spare strips as bars. canvas_area_in_window maps a canvas
 * rectangle onto that fitted image. start_window_size picks an opening size for a desktop less the
 * window frame.
 */
#include "core/layout/window_fit.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

constexpr Size CANVAS{1600, 1000};

TEST(FitCanvas, ScalesKeepsTheShapeCentresAndBarsTheRest) {
  struct Case {
    const char* name;
    Size window;
    Rect image;
    int whole_scale;
    int bar_count;
    Rect first_bar;
    Rect second_bar;
  };
  // The scale is the smaller of the two axis ratios; 1366 x 768 gives 0.768, so 1228 wide with 138
  // spare, 69 per bar. whole_scale is the integer factor only when the image is an exact multiple
  // of the canvas, else 0. An odd spare pixel goes to the right or lower bar, and a single one
  // makes just one bar.
  const Case cases[] = {
      {"the canvas's own size", {1600, 1000}, {0, 0, 1600, 1000}, 1, 0, {}, {}},
      {"a 1366 x 768 laptop: bars left and right", {1366, 768}, {69, 0, 1228, 768}, 0, 2,
       {0, 0, 69, 768}, {1297, 0, 69, 768}},
      {"1280 x 800, the same shape smaller", {1280, 800}, {0, 0, 1280, 800}, 0, 0, {}, {}},
      {"3200 x 2000, twice the size", {3200, 2000}, {0, 0, 3200, 2000}, 2, 0, {}, {}},
      {"800 x 600: bars above and below", {800, 600}, {0, 50, 800, 500}, 0, 2, {0, 0, 800, 50},
       {0, 550, 800, 50}},
      {"2560 x 1080, ultra-wide", {2560, 1080}, {416, 0, 1728, 1080}, 0, 2, {0, 0, 416, 1080},
       {2144, 0, 416, 1080}},
      {"twice the size with spare width", {3300, 2000}, {50, 0, 3200, 2000}, 2, 2, {0, 0, 50, 2000},
       {3250, 0, 50, 2000}},
      {"one spare column: one bar, on the right", {1601, 1000}, {0, 0, 1600, 1000}, 1, 1,
       {1600, 0, 1, 1000}, {}},
      {"an odd spare height: the lower bar a pixel taller", {1600, 1003}, {0, 1, 1600, 1000}, 1, 2,
       {0, 0, 1600, 1}, {0, 1001, 1600, 2}},
      {"a 4K screen, three times", {4800, 3000}, {0, 0, 4800, 3000}, 3, 0, {}, {}},
      {"a minimised window", {0, 0}, {0, 0, 0, 0}, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasFit fit = fit_canvas(CANVAS, c.window);
    EXPECT_EQ(fit.window, c.window);
    EXPECT_EQ(fit.image, c.image);
    EXPECT_EQ(fit.whole_scale, c.whole_scale);
    // ASSERT so that bar entries are only compared once the count is right; unused entries must be
    // empty rectangles.
    ASSERT_EQ(fit.bar_count, c.bar_count);
    EXPECT_EQ(fit.bars[0], c.first_bar);
    EXPECT_EQ(fit.bars[1], c.second_bar);
  }
}

// Summed areas equal to the window's, with every bar inside it, show the image and bars tile the
// window without gaps; 7 x 3 tries a window far smaller than the canvas.
TEST(FitCanvas, ImageAndBarsCoverTheWindowExactlyOnce) {
  for (const Size window : {Size{1366, 768}, Size{1920, 1080}, Size{1024, 1366}, Size{1601, 999}, Size{7, 3}}) {
    SCOPED_TRACE(testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(CANVAS, window);
    // long long keeps the pixel products from overflowing int.
    long long area = static_cast<long long>(fit.image.w) * fit.image.h;
    for (int i = 0; i < fit.bar_count; ++i) {
      const Rect& bar = fit.bars[static_cast<std::size_t>(i)];
      area += static_cast<long long>(bar.w) * bar.h;
      EXPECT_GE(bar.x, 0);
      EXPECT_GE(bar.y, 0);
      EXPECT_LE(bar.x + bar.w, window.w);
      EXPECT_LE(bar.y + bar.h, window.h);
    }
    EXPECT_EQ(area, static_cast<long long>(window.w) * window.h);
  }
}

TEST(CanvasAreaInWindow, WholeScalesMapExactlyAndOthersWidenOutward) {
  const Rect video{30, 80, 737, 550};
  struct Case {
    const char* name;
    Size window;
    Rect area;
    Rect expected;
  };
  // Whole scales multiply exactly and add the image offset. Other scales use each axis's own ratio
  // of image to canvas, floor the start and ceil the end, widen by a margin (one pixel at 0.77 and
  // 1.2, two at 3.5 here) and clip to the image. Empty or off-canvas areas give an empty
  // rectangle.
  const Case cases[] = {
      {"1:1", {1600, 1000}, video, video},
      {"twice, margin ignored", {3200, 2000}, video, {60, 160, 1474, 1100}},
      {"twice, beside a bar", {3300, 2000}, video, {110, 160, 1474, 1100}},
      // x: 69 + floor(30 * 0.7675) - 1 = 91 to 69 + ceil(767 * 0.7675) + 1 = 659;
      // y: floor(80 * 0.768) - 1 = 60 to ceil(630 * 0.768) + 1 = 485.
      {"1366 x 768, a pixel of margin", {1366, 768}, video, {91, 60, 568, 425}},
      // Scale 1.2: x from 36 - 1 to ceil(920.4) + 1, y from 96 - 1 to 756 + 1.
      {"1920 x 1200, a pixel of margin", {1920, 1200}, video, {35, 95, 887, 662}},
      // Scale 3.5: x from 105 - 2 to ceil(2684.5) + 2, y from 280 - 2 to 2205 + 2.
      {"5600 x 3500, two pixels of margin", {5600, 3500}, video, {103, 278, 2584, 1929}},
      {"the margin stops at the image's edge", {1366, 768}, {0, 0, 10, 10}, {69, 0, 9, 9}},
      {"an area reaching past the canvas is clipped", {3200, 2000}, {1500, 900, 500, 500}, {3000, 1800, 200, 200}},
      {"an empty area", {1366, 768}, {10, 10, 0, 5}, {}},
      {"an area outside the canvas", {1366, 768}, {1600, 0, 10, 10}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canvas_area_in_window(fit_canvas(CANVAS, c.window), CANVAS, c.area), c.expected);
  }
}

TEST(StartWindowSize, TheCanvasSizeWhenItFitsElseTheLargestSixteenByTenThatDoes) {
  struct Case {
    const char* name;
    Size usable;
    FrameBorders borders;
    Size expected;
  };
  // If the canvas fits inside the usable size less the frame it is used as is; otherwise the
  // height left, say 1040 less a 41-pixel frame = 999, gives 1598.4 wide, floored to a multiple of
  // 8, 1592, and height 995. The narrower axis decides on portrait screens, an unknown 0 x 0
  // desktop gets the canvas, and a desktop under one step still gets 8 x 5.
  const Case cases[] = {
      {"1920 x 1080 less a taskbar", {1920, 1040}, {30, 0, 0, 0}, {1600, 1000}},
      {"exactly the canvas, no window manager", {1600, 1000}, {}, {1600, 1000}},
      // 999 high: 999 * 1.6 = 1598.4, down to a multiple of 8.
      {"a frame one pixel too tall", {1920, 1040}, {37, 4, 4, 4}, {1592, 995}},
      {"1366 x 768, no window manager", {1366, 768}, {}, {1224, 765}},
      {"1366 x 768 less a taskbar and a title bar", {1366, 728}, {30, 0, 0, 0}, {1112, 695}},
      {"a portrait screen: the width decides", {1080, 1880}, {}, {1080, 675}},
      {"a 4K screen", {3840, 2120}, {30, 2, 2, 2}, {1600, 1000}},
      {"1024 x 600 netbook", {1024, 600}, {}, {960, 600}},
      {"an unknown desktop", {0, 0}, {}, {1600, 1000}},
      {"a desktop smaller than one step", {5, 4}, {}, {8, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Size size = start_window_size(CANVAS, c.usable, c.borders);
    EXPECT_EQ(size, c.expected);
    // A width that is a multiple of 8 keeps the 16:10 height whole, a multiple of 5.
    EXPECT_EQ(size.w % 8, 0);
    EXPECT_EQ(size.h * 16, size.w * 10);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
