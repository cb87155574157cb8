// A frame the window could not take is not counted as shown: update() says so, and the
// main loop draws it again in the next pass instead of leaving a stale picture up until
// something in the game changes. The window loses its surface here the way a real one
// can for a moment: SDL cannot make a surface for a window larger than it can address.

#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "shell/loop/wayfarrow_game.hpp"
#include "support/env_guard.hpp"
#include "support/held_workers.hpp"

namespace wayfarrow::runner {
namespace {

using testing::EnvGuard;
using testing::HeldWorkers;

// So wide that a 32-bit row of it does not fit SDL's pitch: no window surface.
constexpr int UNADDRESSABLE_WIDTH = 1 << 30;

class UnshownFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    key_guard_.unset();
    game_ = std::make_unique<WayfarrowGame>(HeldWorkers::services(held_));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < 3; ++i) game_->run_pass();
  }
  void TearDown() override {
    held_->release();
    game_.reset();
  }

  // Resizes the window without the resize reaching the loop as a window event, so
  // only the loop's own record decides whether the next pass draws.
  void resize_quietly(int width, int height) {
    SDL_SetWindowSize(game_->ui().window(), width, height);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  long long frames_in(int passes) {
    const long long before = game_->ui().frames_presented();
    for (int i = 0; i < passes; ++i) game_->run_pass();
    return game_->ui().frames_presented() - before;
  }

  EnvGuard key_guard_{"GEMINI_API_KEY"};
  std::shared_ptr<HeldWorkers> held_ = std::make_shared<HeldWorkers>();
  std::unique_ptr<WayfarrowGame> game_;
};

TEST_F(UnshownFrameTest, UpdateSaysWhetherTheFrameWasShown) {
  ui::GameUI& ui = game_->ui();
  const ui::Size size = ui.window_size();
  EXPECT_TRUE(ui.update());
  const long long shown = ui.frames_presented();

  resize_quietly(UNADDRESSABLE_WIDTH, size.h);
  if (SDL_GetWindowSurface(ui.window()) != nullptr) GTEST_SKIP() << "this SDL makes a surface of any width";
  EXPECT_FALSE(ui.update());
  EXPECT_FALSE(ui.update_area(ui::Rect{0, 0, 10, 10}));
  EXPECT_EQ(ui.frames_presented(), shown) << "a frame not shown is not counted";

  resize_quietly(size.w, size.h);
  EXPECT_TRUE(ui.update());
  EXPECT_EQ(ui.frames_presented(), shown + 1);
}

TEST_F(UnshownFrameTest, TheLoopDrawsAFrameAgainThatWasNotShown) {
  const ui::Size size = game_->ui().window_size();
  ASSERT_EQ(frames_in(3), 0) << "the travel screen on day 1 stands still";

  // Something changes while the window cannot show it.
  resize_quietly(UNADDRESSABLE_WIDTH, size.h);
  if (SDL_GetWindowSurface(game_->ui().window()) != nullptr) GTEST_SKIP() << "this SDL makes a surface of any width";
  game_->controller().game_state().food -= 1;
  EXPECT_EQ(frames_in(3), 0);

  // The window can show frames again, and nothing else has changed in the game: the
  // frame that was missed is shown now, once.
  resize_quietly(size.w, size.h);
  EXPECT_EQ(frames_in(3), 1);
}

}  // namespace
}  // namespace wayfarrow::runner
