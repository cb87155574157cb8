#pragma once
// Pixel checks for the screen tests: a GameUI opened for one test (the travel video
// state it holds must start fresh), and the colour counts of the shared UI fixture.
// Text is anti-aliased, so tests look for a text's exact colour somewhere in its box
// (glyph cores carry it) rather than at a particular pixel, and measure a text's
// contrast at its strongest pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "core/layout/contrast.hpp"
#include "core/layout/palette.hpp"
#include "shell/game_ui.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {

// gtest prints colours as (r, g, b) in failure messages.
inline void PrintTo(const Rgba& colour, std::ostream* out) {
  *out << '(' << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ')';
}

namespace screen_checks {

using wayfarrow::testing::all_colour;
using wayfarrow::testing::count_colour;
using wayfarrow::testing::ink_bounds;

// The contrast ratio to `fill` of the pixel of `area` farthest from it. For a text
// drawn on `fill` that is a glyph's core, drawn in the text's own colour.
inline double strongest_contrast(const FrameImage& image, Rect area, Rgba fill) {
  double best = 1.0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) best = std::max(best, contrast_ratio(image.at(x, y), fill));
  }
  return best;
}

// Every pixel where `a` and `b` differ lies inside one of `areas`; on failure the first
// stray pixel is reported.
inline ::testing::AssertionResult differences_inside(const FrameImage& a, const FrameImage& b,
                                                     const std::vector<Rect>& areas) {
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      const bool inside = std::any_of(areas.begin(), areas.end(), [x, y](const Rect& r) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      });
      if (!inside) return ::testing::AssertionFailure() << "drawn outside at (" << x << ", " << y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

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
