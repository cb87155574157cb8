/*
 * Tests the outcome wait screen, drawn by render_outcome_wait_screen for a time in seconds,
 * against the loading screen's look. It keeps the background, title panel, seconds line, escape
 * hint and turning wheel, but has no working line and no wagons. Spoke ends are read from
 * loading_frame, the same animation the loading screen uses, so both wheels turn alike.
 */
#include "shell/screens/outcome_wait_screen.hpp"

#include <gtest/gtest.h>

#include "core/layout/loading_animation.hpp"
#include "screen_checks.hpp"
#include "shell/screens/loading_screen.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

class OutcomeWaitScreenTest : public screen_checks::ScreenTest {};

TEST_F(OutcomeWaitScreenTest, LoadingStyleWithTitleTimerWheelAndHintButNoWagons) {
  render_outcome_wait_screen(ui(), 0.0);
  const FrameImage f = frame();
  EXPECT_EQ(f.at(5, 5), DARK_BLUE);
  EXPECT_EQ(f.at(1595, 995), ORANGE);
  EXPECT_TRUE(all_colour(f, Rect{450, 150, 700, 6}, BRIGHT_YELLOW)) << "title panel border";
  EXPECT_GT(count_colour(f, Rect{460, 160, 680, 40}, BRIGHT_YELLOW), 200) << "title";
  // This box holds the loading screen's working line, and here it must have no off-white at all.
  EXPECT_EQ(count_colour(f, Rect{600, 222, 400, 28}, OFF_WHITE), 0) << "no working line";
  EXPECT_GT(count_colour(f, Rect{700, 440, 200, 22}, LOADING_HINT_COLOUR), 30) << "seconds";
  EXPECT_GT(count_colour(f, Rect{600, 638, 400, 24}, LOADING_HINT_COLOUR), 100) << "escape hint";
  // The wheel turns as the loading screen's does (its spokes are the animation's).
  const Point hub{800, 550};
  EXPECT_EQ(f.at(hub.x, hub.y), GOLD) << "wheel hub";
  const Point first = loading_frame(0.0, 1600).spoke_ends[0];
  EXPECT_EQ(f.at(hub.x + first.x, hub.y + first.y), TAN) << "the first spoke";

  // The title is the outcome's, not the loading screen's, and at four seconds, when
  // the loading screen's convoy would stand at 0, 150 and 300, no wagon shows.
  render_outcome_wait_screen(ui(), 4.0);
  const FrameImage later = frame();
  // The whole wagon row the loading test samples holds no dark brown.
  EXPECT_EQ(count_colour(later, Rect{0, 374, 1600, 20}, DARK_BROWN), 0);
  const Point third = loading_frame(4.0, 1600).spoke_ends[2];
  EXPECT_EQ(later.at(hub.x + third.x, hub.y + third.y), TAN) << "the third spoke after 4 s (two whole turns)";
  const int title_width = ui().text_width(FontRole::TITLE, "Writing the Outcome...");
  int ink = 0;
  // This counts columns, not pixels. A column counts once if it has any yellow in the title band,
  // scanning the centred title's expected width plus 4 pixels on each side. More than half the
  // columns must be inked, so a title of a different width or position fails.
  for (int x = 800 - title_width / 2 - 4; x <= 800 + title_width / 2 + 4; ++x) {
    ink += count_colour(later, Rect{x, 160, 1, 40}, BRIGHT_YELLOW) > 0;
  }
  // The band from the panel's inner left edge, 460, to 10 pixels before the centred title's start
  // must hold no yellow at all.
  EXPECT_LE(count_colour(later, Rect{460, 160, 800 - title_width / 2 - 10 - 460, 40}, BRIGHT_YELLOW), 0)
      << "nothing left of the centred title";
  EXPECT_GT(ink, title_width / 2);
}

}  // namespace
}  // namespace wayfarrow::ui
