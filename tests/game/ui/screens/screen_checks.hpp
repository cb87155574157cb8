#pragma once
// Pixel checks for the screen tests: a GameUI opened for one test (the travel video
// state it holds must start fresh), and the colour counts of the shared UI fixture.
// Text is anti-aliased, so tests look for a text's exact colour somewhere in its box
// (glyph cores carry it) rather than at a particular pixel.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "game/ui/game_ui.hpp"
#include "game/ui/palette.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {

// gtest prints colours as (r, g, b) in failure messages.
inline void PrintTo(const Rgba& colour, std::ostream* out) {
  *out << '(' << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ')';
}

namespace screen_checks {

using wayfarrow::testing::all_colour;
using wayfarrow::testing::count_colour;

// A window for one test; ui_tests runs with UI_HEADLESS=1, so it stays hidden.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ui_ = std::make_unique<GameUI>(); }
  void TearDown() override { ui_.reset(); }

  GameUI& ui() { return *ui_; }
  FrameImage frame() const { return ui_->capture_frame(); }

 private:
  std::unique_ptr<GameUI> ui_;
};

}  // namespace screen_checks
}  // namespace wayfarrow::ui
