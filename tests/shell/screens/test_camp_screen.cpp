/*
 * Pixel tests of the camp screen. Each test draws a CampScreenModel into a fresh window through
 * draw, which renders and then captures the frame. It then reads colours at places taken from
 * camp_layout, called with the same size and the four rows and four members of four_rows.
 * four_rows sets its selection from the argument and gives the party health values of 100, 50, 20
 * and 0.
 */
#include "shell/screens/camp_screen.hpp"

#include <gtest/gtest.h>

#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::count_colour;

class CampScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(const CampScreenModel& model) {
    render_camp_screen(ui(), model);
    return frame();
  }
};

CampScreenModel four_rows(std::size_t selected) {
  CampScreenModel m;
  m.date_line = "Day 1 \u00b7 May 1, 1850";
  m.rows = {{"Pace", "Steady", true, false},
            {"Rations", "Filling", true, false},
            {"Rest", "1 day", true, true},
            {"Departure", "May 1, 1850", true, false}};
  m.selected = selected;
  m.party = {{"Sarah", 100}, {"John", 50}, {"Mary", 20}, {"Tom", 0}};
  return m;
}

TEST_F(CampScreenTest, TheSelectedRowStandsOutAndEachRowShowsItsTexts) {
  // The layout's arguments must match the drawn model; otherwise the rects read here would not
  // line up with what was drawn.
  const CampLayout l = camp_layout(1600, 1000, 4, 4);
  const FrameImage f = draw(four_rows(1));
  EXPECT_EQ(f.at(5, 5), CAMP_GROUND);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Rect box = l.rows[i].box;
    // Inside the row, left of its label: the selected row's fill, the others the panel.
    EXPECT_EQ(f.at(box.x + 8, box.y + box.h / 2), i == 1 ? CAMP_SELECTED_FILL : CAMP_PANEL);
    const Rgba label = i == 1 ? CAMP_SELECTED_LABEL : CAMP_TEXT;
    const Rgba value = i == 1 ? CAMP_SELECTED_VALUE : CAMP_TEXT;
    EXPECT_GT(count_colour(f, Rect{l.rows[i].label.x, l.rows[i].label.y, 150, 30}, label), 20) << "label";
    EXPECT_GT(count_colour(f, Rect{l.rows[i].value_centre.x - 80, box.y + 10, 160, 40}, value), 20) << "value";
    // The arrows' frames, in the label's colour.
    EXPECT_EQ(f.at(l.rows[i].left_arrow.x, l.rows[i].left_arrow.y + 20), label);
    EXPECT_EQ(f.at(l.rows[i].right_arrow.x + l.rows[i].right_arrow.w - 1, l.rows[i].right_arrow.y + 20), label);
  }
  // Only the rest row acts: "[ENTER]" right of its arrows.
  EXPECT_GT(count_colour(f, Rect{l.rows[2].action_hint.x, l.rows[2].action_hint.y, 80, 22}, CAMP_TEXT), 10);
  // The first row's hint area is compared against CAMP_TEXT to show that no hint is drawn there.
  EXPECT_EQ(count_colour(f, Rect{l.rows[0].action_hint.x, l.rows[0].action_hint.y, 80, 22}, CAMP_TEXT), 0);
}

TEST_F(CampScreenTest, HealthBarsFollowEachMember) {
  const CampLayout l = camp_layout(1600, 1000, 4, 4);
  const FrameImage f = draw(four_rows(0));
  // The bar's fill starts at bar_x + 2, so the fill area is 4 pixels narrower than the bar. For
  // example, a bar_width of 204 expects fills of 200, 100, 40 and 0 pixels for health 100, 50, 20
  // and 0.
  const int inside = l.bar_width - 4;
  const int expected[] = {inside, inside / 2, inside / 5, 0};
  const Rgba colours[] = {camp_health_colour(100), camp_health_colour(50), camp_health_colour(20), DARK_RED};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int y = l.member_rows[i].y + 3 + 10;
    EXPECT_EQ(count_colour(f, Rect{l.bar_x + 2, y, inside, 1}, colours[i]), expected[i]);
  }
}

TEST_F(CampScreenTest, AnEmptyOrOddModelDrawsWithoutHarm) {
  // Selection 9 and health values outside 0 to 100 only have to draw without failing, which is
  // checked by the ground colour at a corner.
  CampScreenModel odd = four_rows(9);  // a selection past the rows
  odd.party = {{"Nobody", -40}, {"Everybody", 400}};
  const FrameImage f = draw(odd);
  EXPECT_EQ(f.at(5, 5), CAMP_GROUND);
  const FrameImage empty = draw(CampScreenModel{});
  EXPECT_EQ(empty.at(5, 5), CAMP_GROUND);
}

}  // namespace
}  // namespace wayfarrow::ui
