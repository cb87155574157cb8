/*
 * Exercises GameUI through the UiTest fixture, whose ui() is the open window and whose frame()
 * captures the 1600 by 1000 canvas as a FrameImage. Each test draws with the shell's primitives or
 * pushes events onto SDL's queue, then checks pixels, window flags or return values. Panel checks
 * compare whole rectangles against one colour with all_colour. The last test builds its own GameUI
 * outside the fixture so that it can call quit() and check that every later call returns an empty,
 * null or false result.
 */
#include "shell/game_ui.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "shell/primitives.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using testing::all_colour;
using testing::BACKGROUND;

class GameUiTest : public testing::UiTest {};

// The fixture's window is expected to be headless and hidden, and the window, width(), height()
// and the captured frame all report the same 1600 by 1000 size.
TEST_F(GameUiTest, OpensAHiddenResizableWindowAtTheCanvasSizeWithTheGamesCaption) {
  ASSERT_NE(ui().window(), nullptr);
  EXPECT_EQ(ui().width(), 1600);
  EXPECT_EQ(ui().height(), 1000);
  EXPECT_TRUE(ui().headless());
  EXPECT_STREQ(SDL_GetWindowTitle(ui().window()), "WAYFARROW - The Oregon Trail Journey");
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(ui().window(), &w, &h);
  EXPECT_EQ(w, 1600);
  EXPECT_EQ(h, 1000);
  const Uint32 flags = SDL_GetWindowFlags(ui().window());
  EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(flags & SDL_WINDOW_HIDDEN, 0u);
  const FrameImage image = frame();
  EXPECT_EQ(image.width, 1600);
  EXPECT_EQ(image.height, 1000);
}

TEST_F(GameUiTest, F11AndAltReturnToggleFullscreenAndBack) {
  ASSERT_FALSE(ui().fullscreen());
  // The ASSERT inside this lambda can only return from the lambda on failure, so the test body
  // carries on after a failed push.
  const auto press = [](SDL_Keycode code, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  press(SDLK_F11, KMOD_NONE);
  // Only the first toggle checks window_changed; the later presses check just the fullscreen
  // state.
  EXPECT_TRUE(ui().handle_events().window_changed);
  EXPECT_TRUE(ui().fullscreen());
  press(SDLK_F11, KMOD_NONE);
  ui().handle_events();
  EXPECT_FALSE(ui().fullscreen());
  // Return with right Alt and then with left Alt each flip the state once: on, then off again.
  press(SDLK_RETURN, KMOD_RALT);
  ui().handle_events();
  EXPECT_TRUE(ui().fullscreen());
  press(SDLK_RETURN, KMOD_LALT);
  ui().handle_events();
  EXPECT_FALSE(ui().fullscreen());
  // The canvas keeps its size throughout.
  EXPECT_EQ(frame().width, 1600);
  EXPECT_EQ(frame().height, 1000);
}

// Only the order is checked, so font sizes may change freely as long as each role stays strictly
// taller than the next and TINY stays above zero.
TEST_F(GameUiTest, FontsGetSmallerFromTitleToTiny) {
  const int title = ui().line_height(FontRole::TITLE);
  const int heading = ui().line_height(FontRole::HEADING);
  const int body = ui().line_height(FontRole::BODY);
  const int small = ui().line_height(FontRole::SMALL);
  const int tiny = ui().line_height(FontRole::TINY);
  EXPECT_GT(title, heading);
  EXPECT_GT(heading, body);
  EXPECT_GT(body, small);
  EXPECT_GT(small, tiny);
  EXPECT_GT(tiny, 0);
}

TEST_F(GameUiTest, PanelBorderLiesInsideAndTheHighlightIsTheFillPlusThirty) {
  struct Case {
    const char* name;
    Rgba fill;
    bool thick;
    Rgba highlight;
  };
  // The highlight is the fill plus 30 on each channel, capped at 255: BLACK gives 0 + 30 = 30 on
  // every channel.
  const Case cases[] = {
      {"orange, red capped at 255", ORANGE, false, Rgba{255, 156, 64}},
      {"dark gray", DARK_GRAY, true, Rgba{82, 103, 124}},
      {"black", BLACK, true, Rgba{30, 30, 30}},
  };
  const int x = 100;
  const int y = 200;
  const int w = 300;
  const int h = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(ui().renderer(), BACKGROUND);
    ui().draw_panel(x, y, w, h, c.fill, GOLD, c.thick);
    const FrameImage f = frame();
    // With b = 4, x = 100, y = 200, w = 300 and h = 150, the full bottom rows are 347 to 349, the
    // right columns 397 to 399, and row 346 and column 396 are checked apart because their ends
    // carry the highlight.
    const int b = c.thick ? 6 : 4;

    // The border is b pixels wide on every side, inside the rectangle. The highlight
    // lines end on the first pixel of the right and the bottom border.
    EXPECT_TRUE(all_colour(f, Rect{x, y, w, b}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{x, y + h - b + 1, w, b - 1}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{x + b + 2, y + h - b, w - 2 * b - 2, 1}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{x, y, b, h}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{x + w - b + 1, y, b - 1, h}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{x + w - b, y + b + 2, 1, h - 2 * b - 2}, GOLD));
    // Nothing outside the rectangle.
    EXPECT_TRUE(all_colour(f, Rect{x - 1, y - 1, w + 2, 1}, BACKGROUND));
    EXPECT_TRUE(all_colour(f, Rect{x - 1, y + h, w + 2, 1}, BACKGROUND));
    EXPECT_TRUE(all_colour(f, Rect{x - 1, y, 1, h}, BACKGROUND));
    EXPECT_TRUE(all_colour(f, Rect{x + w, y, 1, h}, BACKGROUND));
    // Two-pixel highlights run along the inside of the top and the left border,
    // from (x + b, y + b) to x + w - b and to y + h - b.
    EXPECT_TRUE(all_colour(f, Rect{x + b, y + b, w - 2 * b, 2}, c.highlight));
    EXPECT_TRUE(all_colour(f, Rect{x + b, y + b, 2, h - 2 * b}, c.highlight));
    // The highlight's far ends overwrite one border pixel each: (396, 204) and (104, 346) for b =
    // 4.
    EXPECT_EQ(f.at(x + w - b, y + b), c.highlight);
    EXPECT_EQ(f.at(x + b, y + h - b), c.highlight);
    // The rest is the fill.
    EXPECT_TRUE(all_colour(f, Rect{x + b + 2, y + b + 2, w - 2 * b - 2, h - 2 * b - 2}, c.fill));
  }
}

// read_pixel returns transparent black outside the canvas: -1 is one pixel left of column 0 and
// 1600 one past the last column, 1599.
TEST_F(GameUiTest, ReadPixelMatchesTheCapturedFrame) {
  fill_rect(ui().renderer(), RED, Rect{10, 20, 1, 1});
  EXPECT_EQ(ui().read_pixel(10, 20), RED);
  EXPECT_EQ(ui().read_pixel(11, 20), BACKGROUND);
  EXPECT_EQ(ui().read_pixel(-1, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(ui().read_pixel(1600, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(frame().at(10, 20), RED);
}

TEST_F(GameUiTest, SavesTheFrameAsPng) {
  fill_rect(ui().renderer(), GREEN, Rect{0, 0, 5, 5});
  // SDL_GetTicks64 in the name makes the path differ from run to run; the file is removed once it
  // has been checked.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wayfarrow_ui_test_" + std::to_string(SDL_GetTicks64()) + ".png");
  ASSERT_TRUE(ui().save_png(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 1600);
  EXPECT_EQ(loaded->h, 1000);
  Uint8 r = 0, g = 0, b = 0;
  // The first 32-bit word of the pixels is pixel (0, 0), inside the 5 by 5 green square.
  SDL_LockSurface(loaded);
  const Uint32 pixel = *static_cast<Uint32*>(loaded->pixels);
  SDL_GetRGB(pixel, loaded->format, &r, &g, &b);
  SDL_UnlockSurface(loaded);
  EXPECT_EQ((Rgba{r, g, b}), GREEN);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);

  // A directory that does not exist makes save_png return false.
  EXPECT_FALSE(ui().save_png("/nonexistent-directory/frame.png"));
}

// The TINY line height read before quit() must still be returned afterwards.
TEST(GameUiLifetime, QuitShutsTheWindowAndLaterCallsDoNothing) {
  GameUI ui;
  const int tiny = ui.line_height(FontRole::TINY);
  ui.quit();
  EXPECT_FALSE(ui.is_open());
  EXPECT_EQ(ui.renderer(), nullptr);
  EXPECT_EQ(ui.window(), nullptr);
  // Nothing draws or crashes, and the destructor afterwards frees nothing twice.
  EXPECT_EQ(ui.draw_text("After the end", FontRole::TINY, OFF_WHITE, 10, 10), 0);
  ui.draw_panel(0, 0, 100, 100, BLACK, GOLD);
  // After quit() the renderer is null, and fill is expected to draw nothing and not crash.
  fill(ui.renderer(), RED);
  EXPECT_FALSE(ui.handle_events().key.has_value());
  ui.update();
  EXPECT_TRUE(ui.capture_frame().pixels.empty());
  EXPECT_FALSE(ui.save_png(std::filesystem::temp_directory_path() / "wayfarrow_never.png"));
  EXPECT_EQ(ui.line_height(FontRole::TINY), tiny);
  ui.quit();  // a second quit is harmless too
}

}  // namespace
}  // namespace wayfarrow::ui
