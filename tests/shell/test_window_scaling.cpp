// The canvas shown in a real X window (the test's own Xvfb) of another size than the
// canvas: the start size on a small screen, the black bars, the scaled picture, a
// resize, and fullscreen and back. Reads back what the window shows.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "shell/game_ui.hpp"
#include "shell/primitives.hpp"
#include "support/env_guard.hpp"
#include "support/xvfb_server.hpp"

namespace wayfarrow::ui {
namespace {

using testing::EnvGuard;
using testing::XvfbServer;

// One pixel of what the window shows.
Rgba shown_pixel(SDL_Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Rgba{0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  Rgba colour{};
  SDL_GetRGB(pixel, surface->format, &colour.r, &colour.g, &colour.b);
  return colour;
}

// Waits until the window has the size asked for: it returns as soon as it has, and gives
// up after a thousand waits of at most 10 ms each, long enough for a loaded machine.
Size settle(GameUI& ui, Size wanted) {
  for (int i = 0; i < 1000 && ui.window_size() != wanted; ++i) {
    SDL_WaitEventTimeout(nullptr, 10);
    ui.handle_events();
  }
  return ui.window_size();
}

// A frame whose four quarters have different colours, so scale and offset show.
void draw_quarters(GameUI& ui) {
  fill_rect(ui.renderer(), RED, Rect{0, 0, 800, 500});
  fill_rect(ui.renderer(), GREEN, Rect{800, 0, 800, 500});
  fill_rect(ui.renderer(), GOLD, Rect{0, 500, 800, 500});
  fill_rect(ui.renderer(), TAN, Rect{800, 500, 800, 500});
}

class WindowScaling : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.available()) GTEST_SKIP() << "Xvfb cannot be started";
    headless_.set("0");
    video_driver_.unset();
    display_.set(server_.display());
  }

  EnvGuard headless_{"UI_HEADLESS"};
  EnvGuard video_driver_{"SDL_VIDEODRIVER"};
  EnvGuard display_{"DISPLAY"};
  XvfbServer server_{1366, 768};
};

TEST_F(WindowScaling, ASmallScreenGetsTheLargestFittingWindowAndTheWholeCanvasInIt) {
  GameUI ui;
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  // No window manager: the whole 1366 x 768 screen is usable.
  EXPECT_EQ(ui.window_size(), (Size{1224, 765}));
  EXPECT_EQ(ui.width(), 1600);
  EXPECT_EQ(ui.height(), 1000);

  draw_quarters(ui);
  ui.update();
  // 1224 / 1600 = 0.765: the canvas fills the window, each quarter 612 x 382.5.
  EXPECT_EQ(shown_pixel(ui.window(), 300, 190), RED);
  EXPECT_EQ(shown_pixel(ui.window(), 900, 190), GREEN);
  EXPECT_EQ(shown_pixel(ui.window(), 300, 570), GOLD);
  EXPECT_EQ(shown_pixel(ui.window(), 900, 570), TAN);
  EXPECT_EQ(shown_pixel(ui.window(), 0, 0), RED);
  EXPECT_EQ(shown_pixel(ui.window(), 1223, 764), TAN);
  // Where the quarters meet, the smooth filter leaves an in-between colour: window row
  // 382 lies halfway between canvas rows 499 and 500.
  const Rgba seam = shown_pixel(ui.window(), 300, 382);
  EXPECT_NE(seam, RED);
  EXPECT_NE(seam, GOLD);
  EXPECT_EQ(seam.r, RED.r + (GOLD.r - RED.r) / 2);
  // The frame as drawn is still the canvas, 1600 x 1000.
  const FrameImage frame = ui.capture_frame();
  EXPECT_EQ(frame.width, 1600);
  EXPECT_EQ(frame.at(1599, 999), TAN);
}

TEST_F(WindowScaling, AResizedWindowShowsTheCanvasCentredBetweenBlackBars) {
  GameUI ui;
  SDL_SetWindowSize(ui.window(), 1200, 600);
  ASSERT_EQ(settle(ui, Size{1200, 600}), (Size{1200, 600}));
  draw_quarters(ui);
  ui.update();
  // 600 high: the image is 960 x 600 from x = 120, bars of 120 on each side.
  EXPECT_EQ(shown_pixel(ui.window(), 60, 300), BLACK);
  EXPECT_EQ(shown_pixel(ui.window(), 119, 10), BLACK);
  EXPECT_EQ(shown_pixel(ui.window(), 120, 10), RED);
  EXPECT_EQ(shown_pixel(ui.window(), 1079, 590), TAN);
  EXPECT_EQ(shown_pixel(ui.window(), 1080, 590), BLACK);
  EXPECT_EQ(shown_pixel(ui.window(), 1199, 0), BLACK);

  // A part shown alone lands where the whole frame put it.
  fill_rect(ui.renderer(), BLUE, Rect{0, 0, 1600, 1000});
  ui.update_area(Rect{800, 500, 400, 250});
  EXPECT_EQ(shown_pixel(ui.window(), 700, 400), BLUE);
  EXPECT_EQ(shown_pixel(ui.window(), 300, 100), RED) << "outside the area nothing is shown anew";
  EXPECT_EQ(shown_pixel(ui.window(), 60, 300), BLACK);
}

// Several changed areas shown at once, at a scale that smooths: inside each the window
// shows exactly what a whole frame shows there, and outside them nothing is shown anew.
TEST_F(WindowScaling, SeveralAreasShownAloneMatchTheWholeFrameAtAnySmoothedScale) {
  GameUI ui;
  ASSERT_EQ(ui.window_size(), (Size{1224, 765}));
  draw_quarters(ui);
  ui.update();
  const Rect areas[] = {Rect{700, 450, 200, 100}, Rect{40, 60, 37, 11}, Rect{1500, 900, 100, 100}};
  // A pattern with an edge through each area, over what the window shows now.
  for (const Rect& area : areas) {
    fill_rect(ui.renderer(), BLUE, Rect{area.x, area.y, area.w / 2, area.h});
    fill_rect(ui.renderer(), OFF_WHITE, Rect{area.x + area.w / 2, area.y, area.w - area.w / 2, area.h});
  }
  fill_rect(ui.renderer(), BLACK, Rect{300, 300, 10, 10});  // drawn but not in any area
  ui.update_areas(areas);
  std::vector<Rgba> parts;
  for (int y = 0; y < 765; ++y) {
    for (int x = 0; x < 1224; ++x) parts.push_back(shown_pixel(ui.window(), x, y));
  }
  EXPECT_EQ(shown_pixel(ui.window(), 235, 235), RED) << "outside the areas nothing is shown anew";
  EXPECT_EQ(shown_pixel(ui.window(), 570, 382), BLUE);

  ui.update();
  int differing = 0;
  int inside = 0;
  for (int y = 0; y < 765; ++y) {
    for (int x = 0; x < 1224; ++x) {
      const Rgba whole = shown_pixel(ui.window(), x, y);
      if (parts[static_cast<std::size_t>(y * 1224 + x)] == whole) continue;
      ++differing;
      // The one stray square is the only place where the two may differ.
      if (x >= 228 && x <= 238 && y >= 228 && y <= 238) ++inside;
    }
  }
  EXPECT_GT(differing, 0);
  EXPECT_EQ(differing, inside) << "every area shown alone equals the whole frame there";
}

// With no window manager on this X server, the size checked is the one SDL gives the
// window and its surface; a window manager also resizes the X window itself.
TEST_F(WindowScaling, FullscreenCoversTheScreenAndGivesTheWindowBack) {
  GameUI ui;
  const Size windowed = ui.window_size();
  ui.toggle_fullscreen();
  EXPECT_TRUE(ui.fullscreen());
  ASSERT_EQ(settle(ui, Size{1366, 768}), (Size{1366, 768}));
  draw_quarters(ui);
  ui.update();
  // 1366 x 768 holds a 1228 x 768 image with bars of 69 on each side.
  EXPECT_EQ(shown_pixel(ui.window(), 30, 400), BLACK);
  EXPECT_EQ(shown_pixel(ui.window(), 100, 100), RED);
  EXPECT_EQ(shown_pixel(ui.window(), 1330, 400), BLACK);

  ui.toggle_fullscreen();
  EXPECT_FALSE(ui.fullscreen());
  EXPECT_EQ(settle(ui, windowed), windowed);
}

}  // namespace
}  // namespace wayfarrow::ui
