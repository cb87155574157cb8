// The window cannot be made smaller than the smallest size at which the key hints still
// read, and a window of any size shows a picture: the fit never leaves it empty.

#include <gtest/gtest.h>

#include <SDL.h>

#include "core/layout/window_fit.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

class SmallestWindowTest : public testing::UiTest {
 protected:
  void TearDown() override {
    SDL_SetWindowSize(ui().window(), GameUI::DEFAULT_WIDTH, GameUI::DEFAULT_HEIGHT);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
};

TEST_F(SmallestWindowTest, TheWindowStopsAtTheSmallestSize) {
  EXPECT_EQ(MIN_WINDOW_SIZE, (Size{960, 600}));
  EXPECT_EQ(MIN_WINDOW_SIZE.w * 10, MIN_WINDOW_SIZE.h * 16) << "16:10, the canvas's shape";
  struct Case {
    const char* name;
    Size asked;
    Size given;
  };
  const Case cases[] = {
      {"one pixel", {1, 1}, MIN_WINDOW_SIZE},
      {"one pixel wide", {1, 800}, {960, 800}},
      {"one pixel high", {1200, 1}, {1200, 600}},
      {"just below the smallest", {959, 599}, MIN_WINDOW_SIZE},
      {"the smallest itself", MIN_WINDOW_SIZE, MIN_WINDOW_SIZE},
      {"larger", {1224, 765}, {1224, 765}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetWindowSize(ui().window(), c.asked.w, c.asked.h);
    EXPECT_EQ(ui().window_size(), c.given);
    // The frame drawn so far is shown in whatever the window now is.
    fill(ui().renderer(), testing::BACKGROUND);
    EXPECT_TRUE(ui().show_frame());
  }
}

TEST(SmallestFit, AWindowOfAnyAreaShowsAPicture) {
  constexpr Size CANVAS{1600, 1000};
  for (const Size window : {Size{1, 1}, Size{1, 1000}, Size{2000, 1}, Size{1, 2}, Size{3, 1}, Size{960, 600}}) {
    SCOPED_TRACE(::testing::Message() << window.w << " x " << window.h);
    const CanvasFit fit = fit_canvas(CANVAS, window);
    EXPECT_GE(fit.image.w, 1);
    EXPECT_GE(fit.image.h, 1);
    EXPECT_GE(fit.image.x, 0);
    EXPECT_GE(fit.image.y, 0);
    EXPECT_LE(fit.image.x + fit.image.w, window.w);
    EXPECT_LE(fit.image.y + fit.image.h, window.h);
    long long covered = static_cast<long long>(fit.image.w) * fit.image.h;
    for (int i = 0; i < fit.bar_count; ++i) {
      const Rect& bar = fit.bars[static_cast<std::size_t>(i)];
      covered += static_cast<long long>(bar.w) * bar.h;
    }
    EXPECT_EQ(covered, static_cast<long long>(window.w) * window.h) << "picture and bars cover the window";
  }
}

}  // namespace
}  // namespace wayfarrow::ui
