/*
 * Checks resolution_layout, a constexpr function that maps a screen width to the rectangles of the
 * outcome screen. These are the title panel, a parchment with four corner marks, the text area
 * inside it and a hint panel.
 */
#include "core/layout/resolution_layout.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

TEST(ResolutionLayout, OutcomeScreenAt1600) {
  constexpr ResolutionLayout l = resolution_layout(1600);
  // Both the title and the hint panel are centred on 800: 500 + 600 / 2 and 550 + 500 / 2. The
  // parchment spans 80 to 1520, and text_room insets it by 6 on each side.
  EXPECT_EQ(l.title_panel, (Rect{500, 30, 600, 90}));
  EXPECT_EQ(l.title_centre, (Point{800, 75}));
  EXPECT_EQ(l.parchment, (Rect{80, 150, 1440, 450}));
  EXPECT_EQ(l.corners, (std::array<Rect, 4>{Rect{90, 160, 20, 20}, Rect{1490, 160, 20, 20}, Rect{90, 580, 20, 20},
                                            Rect{1490, 580, 20, 20}}));
  EXPECT_EQ(l.text_room, (Rect{86, 156, 1428, 438}));
  EXPECT_EQ(l.text_origin, (Point{120, 200}));
  EXPECT_EQ(l.text_width, 1360);
  EXPECT_EQ(l.hint_panel, (Rect{550, 650, 500, 70}));
}

TEST(ResolutionLayout, TheTextStaysInsideTheParchmentsBorder) {
  for (const int width : {960, 1600, 2400}) {
    SCOPED_TRACE(width);
    const ResolutionLayout l = resolution_layout(width);
    EXPECT_GE(l.text_origin.x, l.text_room.x);
    EXPECT_GE(l.text_origin.y, l.text_room.y);
    EXPECT_LE(l.text_origin.x + l.text_width, l.text_room.x + l.text_room.w);
    // The lower corners end on the parchment's bottom edge; the upper ones lie inside.
    EXPECT_EQ(l.corners[2].y + l.corners[2].h, l.parchment.y + l.parchment.h);
    EXPECT_EQ(l.corners[1].x + l.corners[1].w, l.parchment.x + l.parchment.w - 10);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
