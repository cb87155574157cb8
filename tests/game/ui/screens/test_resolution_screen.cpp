/*
 * Pixel tests for the resolution screen, which draws one outcome text on a parchment panel between
 * a heading panel and a hint panel. Each test renders a text into a fresh GameUI and reads the
 * captured frame. Panel checks use fixed coordinates. The long-text and line-break checks derive
 * their rows from the UI's BODY line height and text widths, so they hold for any font size.
 * Hostile inputs only need the hint panel to appear.
 */
#include "game/ui/screens/resolution_screen.hpp"

#include <gtest/gtest.h>

#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;
using screen_checks::ink_bounds;

class ResolutionScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(std::string_view text) {
    render_resolution_screen(ui(), text);
    return frame();
  }
};

TEST_F(ResolutionScreenTest, PanelsCornersAndHint) {
  const FrameImage f = draw("The ferry held. You crossed without losing a thing.");
  EXPECT_EQ(f.at(5, 5), DARK_GRAY);
  EXPECT_TRUE(all_colour(f, Rect{500, 30, 600, 6}, GOLD));
  EXPECT_EQ(f.at(1090, 110), DARK_BROWN);
  EXPECT_GT(count_colour(f, Rect{520, 55, 560, 40}, BRIGHT_YELLOW), 200) << "*** OUTCOME ***";
  // The parchment panel from y 150 to 600 with its four corner squares.
  EXPECT_TRUE(all_colour(f, Rect{80, 150, 6, 450}, DARK_BROWN));
  EXPECT_EQ(f.at(1400, 500), TAN);
  // Each corner square is 20 by 20, and the pixel just right of it is not dark brown, so the
  // squares are exactly 20 wide. The trace id joins x and y, so (90, 160) prints as 900160.
  for (const Point corner : {Point{90, 160}, Point{1490, 160}, Point{90, 580}, Point{1490, 580}}) {
    SCOPED_TRACE(corner.x * 10000 + corner.y);
    EXPECT_TRUE(all_colour(f, Rect{corner.x, corner.y, 20, 20}, DARK_BROWN));
    EXPECT_NE(f.at(corner.x + 20, corner.y + 10), DARK_BROWN);
  }
  // The border covers x 80 to 85. x 89 lies in the tan gap before the corner square, and x 110
  // lies just past it.
  EXPECT_EQ(f.at(85, 170), DARK_BROWN) << "the border";
  EXPECT_EQ(f.at(89, 170), TAN);
  EXPECT_EQ(f.at(110, 170), TAN);
  // The text in dark brown from (120, 200).
  EXPECT_GT(count_colour(f, Rect{120, 200, 400, 26}, DARK_BROWN), 100);
  // The hint panel.
  EXPECT_TRUE(all_colour(f, Rect{550, 650, 500, 6}, BRIGHT_YELLOW));
  EXPECT_EQ(f.at(570, 708), DARK_BLUE);
  EXPECT_GT(count_colour(f, Rect{600, 672, 400, 28}, OFF_WHITE), 100);
}

TEST_F(ResolutionScreenTest, LongTextStaysInThePanel) {
  std::string text;
  while (text.size() < 5000) text += "The long night passed slowly by the river. ";
  const FrameImage f = draw(text);
  const FrameImage empty = draw("");
  // Everything the text adds lies inside the panel's border (86 to 1514, 156 to 594).
  EXPECT_TRUE(screen_checks::differences_inside(empty, f, {Rect{86, 156, 1428, 438}}));
  // It fills the panel's seventeen lines and stops: below the last line's band (and the
  // descenders that reach a little past it) the parchment is bare.
  const int line = ui().line_height(FontRole::BODY);
  // Line index 16, the seventeenth, must carry ink. From 3 pixels below its band down to y 594
  // every pixel is tan, a height of 394 - 17·line - 3.
  EXPECT_GT(count_colour(f, Rect{120, 200 + 16 * line, 1360, line}, DARK_BROWN), 100);
  EXPECT_TRUE(all_colour(f, Rect{120, 200 + 17 * line + 3, 1360, 594 - 200 - 17 * line - 3}, TAN));
}

TEST_F(ResolutionScreenTest, ALineBreakStartsANewLine) {
  const FrameImage f = draw("The ferry held.\nYou crossed without losing a thing.");
  const int line = ui().line_height(FontRole::BODY);
  // Both bands are searched for non-tan ink, so each gives the extent of its own line only.
  const Rect first = ink_bounds(f, Rect{120, 200, 1360, line}, TAN);
  const Rect second = ink_bounds(f, Rect{120, 200 + line, 1360, line}, TAN);
  // If the second sentence had joined the first line, the ink would be wider than "The ferry held.
  // " plus 2 pixels of slack.
  EXPECT_LT(first.w, ui().text_width(FontRole::BODY, "The ferry held. ") + 2);
  EXPECT_GT(second.w, ui().text_width(FontRole::BODY, "You crossed without") - 2);
  // The second line starts at the left text margin, within 3 pixels of x 120.
  EXPECT_NEAR(second.x, 120, 3);
}

TEST_F(ResolutionScreenTest, HostileTextIsDrawnAsFarAsItCan) {
  const std::string texts[] = {
      std::string(50000, 'W'),
      "bad \xff\xfe\xc0 bytes \x01\x02\x1b[31m and a cut \xe2\x82",
      "",
      std::string(3000, ' '),
  };
  for (const std::string& text : texts) {
    // Traced by size, since the strings themselves print badly; the empty one shows as 0.
    SCOPED_TRACE(text.size());
    const FrameImage f = draw(text);
    EXPECT_TRUE(all_colour(f, Rect{550, 650, 500, 6}, BRIGHT_YELLOW));
  }
}

}  // namespace
}  // namespace wayfarrow::ui
