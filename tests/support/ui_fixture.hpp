#pragma once
// A fixture for tests that draw through the real GameUI, headless (ui_tests runs with
// UI_HEADLESS=1). One window serves a whole test suite; each test starts with a frame
// filled in BACKGROUND and an empty input queue. Helpers read regions of a captured
// frame back. Main thread only.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "shell/frame_image.hpp"
#include "shell/game_ui.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::testing {

// A colour no drawing code uses, so anything else in the frame was drawn by the test.
inline constexpr ui::Rgba BACKGROUND{1, 2, 3};

class UiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared_ui() = std::make_unique<ui::GameUI>(); }
  static void TearDownTestSuite() { shared_ui().reset(); }

  void SetUp() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ui::fill(ui().renderer(), BACKGROUND);
  }

  static ui::GameUI& ui() { return *shared_ui(); }
  static ui::FrameImage frame() { return ui().capture_frame(); }

 private:
  static std::unique_ptr<ui::GameUI>& shared_ui() {
    static std::unique_ptr<ui::GameUI> instance;
    return instance;
  }
};

// How many pixels of `area` have exactly `colour`.
inline int count_colour(const ui::FrameImage& image, ui::Rect area, ui::Rgba colour) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (image.at(x, y) == colour) ++count;
    }
  }
  return count;
}

// Whether every pixel of `area` has exactly `colour`.
inline bool all_colour(const ui::FrameImage& image, ui::Rect area, ui::Rgba colour) {
  return count_colour(image, area, colour) == area.w * area.h;
}

// The smallest rectangle holding every pixel of `area` that differs from `background`;
// empty (w = h = 0) when there is none.
inline ui::Rect ink_bounds(const ui::FrameImage& image, ui::Rect area, ui::Rgba background = BACKGROUND) {
  int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (image.at(x, y) == background) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return ui::Rect{};
  return ui::Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace wayfarrow::testing
