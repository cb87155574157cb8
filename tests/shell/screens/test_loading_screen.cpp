#include "shell/screens/loading_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/layout/loading_animation.hpp"
#include "screen_checks.hpp"
#include "shell/screens/outcome_wait_screen.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

class LoadingScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(double t) {
    render_loading_screen(ui(), t);
    return frame();
  }
};

TEST_F(LoadingScreenTest, BackgroundBannerAndHints) {
  const FrameImage f = draw(0.0);
  EXPECT_EQ(f.at(5, 5), DARK_BLUE);
  EXPECT_EQ(f.at(5, 499), DARK_BLUE);
  EXPECT_TRUE(all_colour(f, Rect{0, 500, 700, 2}, ORANGE));
  EXPECT_EQ(f.at(1595, 995), ORANGE);
  EXPECT_TRUE(all_colour(f, Rect{450, 150, 700, 6}, BRIGHT_YELLOW)) << "banner border";
  EXPECT_EQ(f.at(1140, 260), DARK_BROWN);
  EXPECT_GT(count_colour(f, Rect{460, 160, 680, 40}, BRIGHT_YELLOW), 200) << "title";
  // The dice comes from the symbol face: the title's ink reaches well left of where
  // "Generating Event..." alone would start.
  int left = 1600;
  int right = 0;
  for (int y = 156; y < 206; ++y) {
    for (int x = 456; x < 1144; ++x) {
      if (f.at(x, y) == BRIGHT_YELLOW) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(right - left, ui().text_width(FontRole::TITLE, "Generating Event...") + 20);
  EXPECT_GT(count_colour(f, Rect{600, 222, 400, 28}, OFF_WHITE), 100) << "working line";
  // The seconds on blue and the escape hint on orange, both black: a light grey did
  // not read on either half.
  EXPECT_GT(count_colour(f, Rect{700, 440, 200, 22}, LOADING_HINT_COLOUR), 30) << "seconds";
  EXPECT_GT(count_colour(f, Rect{600, 638, 400, 24}, LOADING_HINT_COLOUR), 100) << "escape hint";
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{700, 440, 200, 22}, DARK_BLUE), TEXT_CONTRAST);
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{600, 638, 400, 24}, ORANGE), TEXT_CONTRAST);
}

// Where the wagons and the spokes stand at a moment is the animation's to say (its own
// tests check the numbers); these tests read the places from it and check what is
// drawn there.
TEST_F(LoadingScreenTest, WagonsStandWhereTheAnimationPutsThem) {
  // The bed of a 48-pixel wagon icon, from x to x + 48, is dark brown at (x + 24, 380).
  const Rect row{0, 374, 1600, 20};
  // Before the convoy comes in, the lead wagon alone, the lead wagon further on, all three.
  for (const double t : {0.0, 1.26, 2.0, 4.0}) {
    SCOPED_TRACE(t);
    const LoadingFrame moment = loading_frame(t, 1600);
    const FrameImage f = draw(t);
    int in_wagons = 0;
    for (const LoadingWagon& wagon : moment.wagons) {
      if (!wagon.visible) continue;
      EXPECT_EQ(f.at(wagon.x + 24, 380), DARK_BROWN) << wagon.x;
      in_wagons += count_colour(f, Rect{wagon.x, row.y, 50, row.h}, DARK_BROWN);
    }
    // Nothing in the row beside the wagons the animation shows.
    EXPECT_EQ(count_colour(f, row, DARK_BROWN), in_wagons);
  }
}

TEST_F(LoadingScreenTest, WheelSpokesTurnHalfATurnASecond) {
  const Point hub{800, 550};
  // At the start, at 226.8 degrees, and a whole turn on.
  for (const double t : {0.0, 1.26, 2.0}) {
    SCOPED_TRACE(t);
    const FrameImage f = draw(t);
    for (const Point end : loading_frame(t, 1600).spoke_ends) {
      SCOPED_TRACE(::testing::PrintToString(end.x) + "," + ::testing::PrintToString(end.y));
      // A spoke runs from the hub to its end, both included.
      EXPECT_EQ(f.at(hub.x + end.x, hub.y + end.y), TAN);
      EXPECT_EQ(f.at(hub.x + end.x * 3 / 5, hub.y + end.y * 3 / 5), TAN);
    }
    // The hub: gold inside dark brown.
    EXPECT_EQ(f.at(hub.x, hub.y), GOLD);
    EXPECT_EQ(f.at(hub.x + 10, hub.y), DARK_BROWN);
  }
  // Between the spokes the ring shows, and the inside of the wheel is the background.
  const FrameImage start = draw(0.0);
  EXPECT_EQ(start.at(hub.x + 46, hub.y + 19), DARK_BROWN);
  EXPECT_EQ(start.at(hub.x + 30, hub.y + 12), ORANGE);
  // At 1.26 s no spoke ends on the ring's rightmost pixel, so the ring shows there.
  EXPECT_EQ(start.at(hub.x + 50, hub.y), TAN);
  EXPECT_EQ(draw(1.26).at(hub.x + 50, hub.y), DARK_BROWN);
}

// After the first frame the loop draws only what moved. Frame after frame over twenty
// seconds (the dots' steps, the seconds' tenths, the wheel, the convoy crossing and
// starting again at 18 s), the canvas must hold exactly what a whole frame holds, while
// the areas drawn stay a small part of the window.
TEST_F(LoadingScreenTest, DrawingOnlyWhatMovedGivesTheWholeFrame) {
  using Whole = void (*)(GameUI&, double);
  using Changes = std::vector<Rect> (*)(GameUI&, double, double);
  struct Case {
    const char* screen;
    Whole whole;
    Changes changes;
  };
  const Case cases[] = {
      {"loading", render_loading_screen, render_loading_screen_changes},
      {"outcome wait", render_outcome_wait_screen, render_outcome_wait_screen_changes},
  };
  constexpr int FRAMES = 20 * 60 + 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    c.whole(ui(), 0.0);
    EXPECT_TRUE(c.changes(ui(), 0.0, 0.0).empty()) << "the same moment changes nothing";
    double drawn = 0.0;
    long long largest_frame_area = 0;
    for (int step = 1; step <= FRAMES; ++step) {
      const double t = step / 60.0;
      long long area = 0;
      for (const Rect& r : c.changes(ui(), drawn, t)) area += static_cast<long long>(r.w) * r.h;
      drawn = t;
      // The convoy starting again at 18 s spans the window once; any other frame is small.
      if (step != 18 * 60) largest_frame_area = std::max(largest_frame_area, area);
      const bool check = step % 47 == 0 || (step >= 18 * 60 - 2 && step <= 18 * 60 + 2) || step == FRAMES;
      if (!check) continue;
      SCOPED_TRACE(t);
      const FrameImage partial = frame();
      c.whole(ui(), t);
      const FrameImage whole = frame();
      ASSERT_EQ(partial.pixels.size(), whole.pixels.size());
      ASSERT_TRUE(partial.pixels == whole.pixels) << screen_checks::differences_inside(partial, whole, {}).message();
    }
    EXPECT_GT(largest_frame_area, 0);
    EXPECT_LT(largest_frame_area, 1600 * 1000 / 20) << "at most a twentieth of the window in a frame";
  }
}

}  // namespace
}  // namespace wayfarrow::ui
