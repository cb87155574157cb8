#include "shell/screens/resolution_screen.hpp"

#include <gtest/gtest.h>

#include "core/layout/resolution_layout.hpp"
#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;
using screen_checks::ink_bounds;

// Where the panels and the text stand is the layout's to say (its own tests check the
// numbers); these tests read the places from it and check what is drawn there.
constexpr ResolutionLayout LAYOUT = resolution_layout(1600);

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
  const Rect title = LAYOUT.title_panel;
  EXPECT_TRUE(all_colour(f, Rect{title.x, title.y, title.w, 6}, GOLD));
  EXPECT_EQ(f.at(title.x + title.w - 10, title.y + title.h - 10), DARK_BROWN);
  EXPECT_GT(count_colour(f, Rect{title.x + 20, LAYOUT.title_centre.y - 20, title.w - 40, 40}, BRIGHT_YELLOW), 200)
      << "*** OUTCOME ***";
  // The parchment panel with its four corner squares.
  const Rect parchment = LAYOUT.parchment;
  EXPECT_TRUE(all_colour(f, Rect{parchment.x, parchment.y, 6, parchment.h}, DARK_BROWN));
  EXPECT_EQ(f.at(parchment.x + parchment.w - 120, parchment.y + 350), TAN);
  for (const Rect& corner : LAYOUT.corners) {
    SCOPED_TRACE(corner.x * 10000 + corner.y);
    EXPECT_TRUE(all_colour(f, corner, DARK_BROWN));
    EXPECT_NE(f.at(corner.x + corner.w, corner.y + 10), DARK_BROWN);
  }
  const Rect first = LAYOUT.corners[0];
  EXPECT_EQ(f.at(parchment.x + 5, first.y + 10), DARK_BROWN) << "the border";
  EXPECT_EQ(f.at(first.x - 1, first.y + 10), TAN);
  EXPECT_EQ(f.at(first.x + first.w, first.y + 10), TAN);
  // The text in dark brown from its origin.
  EXPECT_GT(count_colour(f, Rect{LAYOUT.text_origin.x, LAYOUT.text_origin.y, 400, 26}, DARK_BROWN), 100);
  // The hint panel.
  const Rect hint = LAYOUT.hint_panel;
  EXPECT_TRUE(all_colour(f, Rect{hint.x, hint.y, hint.w, 6}, BRIGHT_YELLOW));
  EXPECT_EQ(f.at(hint.x + 20, hint.y + hint.h - 12), DARK_BLUE);
  EXPECT_GT(count_colour(f, Rect{600, 672, 400, 28}, OFF_WHITE), 100);
}

TEST_F(ResolutionScreenTest, LongTextStaysInThePanel) {
  std::string text;
  while (text.size() < 5000) text += "The long night passed slowly by the river. ";
  const FrameImage f = draw(text);
  const FrameImage empty = draw("");
  // Everything the text adds lies inside the panel's border.
  const Rect room = LAYOUT.text_room;
  EXPECT_TRUE(screen_checks::differences_inside(empty, f, {room}));
  // It fills the panel's seventeen lines and stops: below the last line's band (and the
  // descenders that reach a little past it) the parchment is bare.
  const int line = ui().line_height(FontRole::BODY);
  const Point origin = LAYOUT.text_origin;
  const int bottom = room.y + room.h;
  EXPECT_GT(count_colour(f, Rect{origin.x, origin.y + 16 * line, LAYOUT.text_width, line}, DARK_BROWN), 100);
  EXPECT_TRUE(all_colour(f, Rect{origin.x, origin.y + 17 * line + 3, LAYOUT.text_width, bottom - origin.y - 17 * line - 3},
                         TAN));
}

TEST_F(ResolutionScreenTest, ALineBreakStartsANewLine) {
  const FrameImage f = draw("The ferry held.\nYou crossed without losing a thing.");
  const int line = ui().line_height(FontRole::BODY);
  const Point origin = LAYOUT.text_origin;
  const Rect first = ink_bounds(f, Rect{origin.x, origin.y, LAYOUT.text_width, line}, TAN);
  const Rect second = ink_bounds(f, Rect{origin.x, origin.y + line, LAYOUT.text_width, line}, TAN);
  EXPECT_LT(first.w, ui().text_width(FontRole::BODY, "The ferry held. ") + 2);
  EXPECT_GT(second.w, ui().text_width(FontRole::BODY, "You crossed without") - 2);
  EXPECT_NEAR(second.x, origin.x, 3);
}

TEST_F(ResolutionScreenTest, HostileTextIsDrawnAsFarAsItCan) {
  const std::string texts[] = {
      std::string(50000, 'W'),
      "bad \xff\xfe\xc0 bytes \x01\x02\x1b[31m and a cut \xe2\x82",
      "",
      std::string(3000, ' '),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    const FrameImage f = draw(text);
    const Rect hint = LAYOUT.hint_panel;
    EXPECT_TRUE(all_colour(f, Rect{hint.x, hint.y, hint.w, 6}, BRIGHT_YELLOW));
  }
}

}  // namespace
}  // namespace wayfarrow::ui
