/*
 * Checks the camp screen's geometry for three, four and six rows on a 1600 by 1000 canvas. The
 * rows must lie inside their panel, each row's arrows inside the row on either side of its value,
 * rows must not touch, and the party panel and hint must sit below. It then checks that the
 * pointer maps back to the row or arrow drawn there and to nothing between them. Every text colour
 * must meet a 4.5 to 1 contrast on its ground, and the setting labels are capitalised.
 */
#include "core/layout/camp_layout.hpp"

#include <gtest/gtest.h>

#include "core/layout/contrast.hpp"
#include "core/layout/hit_test.hpp"

namespace wayfarrow::ui {
namespace {

TEST(CampLayout, RowsArrowsAndPartyStayApartAndOnTheCanvas) {
  for (const std::size_t rows : {std::size_t{3}, std::size_t{4}, std::size_t{6}}) {
    SCOPED_TRACE(rows);
    const CampLayout l = camp_layout(1600, 1000, rows, 4);
    ASSERT_EQ(l.rows.size(), rows);
    for (std::size_t i = 0; i < rows; ++i) {
      const CampRowLayout& r = l.rows[i];
      // The far corner is checked at x + w - 1 and y + h - 1, the box's last pixel.
      EXPECT_TRUE(contains(l.rows_panel, Point{r.box.x, r.box.y}));
      EXPECT_TRUE(contains(l.rows_panel, Point{r.box.x + r.box.w - 1, r.box.y + r.box.h - 1}));
      for (const Rect arrow : {r.left_arrow, r.right_arrow}) {
        EXPECT_TRUE(contains(r.box, Point{arrow.x, arrow.y}));
        EXPECT_TRUE(contains(r.box, Point{arrow.x + arrow.w - 1, arrow.y + arrow.h - 1}));
      }
      EXPECT_LT(r.left_arrow.x + r.left_arrow.w, r.value_centre.x);
      EXPECT_GT(r.right_arrow.x, r.value_centre.x);
      if (i > 0) {
        EXPECT_LT(l.rows[i - 1].box.y + l.rows[i - 1].box.h, r.box.y) << "rows do not touch";
      }
    }
    EXPECT_GT(l.party_panel.y, l.rows_panel.y + l.rows_panel.h);
    ASSERT_EQ(l.member_rows.size(), 4u);
    // The last member row, 30 pixels further down, must still end inside the party panel.
    EXPECT_LT(l.member_rows.back().y + 30, l.party_panel.y + l.party_panel.h);
    // At least 20 pixels separate the party panel from the hint's centre.
    EXPECT_LT(l.party_panel.y + l.party_panel.h, l.hint_centre.y - 20);
    EXPECT_LT(l.hint_centre.y, 1000);
  }
}

TEST(CampLayout, ThePointerFindsTheRowOrArrowDrawnThere) {
  const CampLayout l = camp_layout(1600, 1000, 4, 4);
  const auto centre = [](Rect r) { return Point{r.x + r.w / 2, r.y + r.h / 2}; };
  struct Case {
    const char* name;
    Point point;
    std::optional<CampTarget> expected;
  };
  // A label point counts as its whole row. An arrow's last pixel still hits that arrow. Two pixels
  // below row 0 falls in the gap and hits nothing.
  const Case cases[] = {
      {"a row's label", l.rows[1].label, CampTarget{1, CampPart::ROW}},
      {"a left arrow", centre(l.rows[2].left_arrow), CampTarget{2, CampPart::LEFT_ARROW}},
      {"a right arrow", centre(l.rows[0].right_arrow), CampTarget{0, CampPart::RIGHT_ARROW}},
      {"an arrow's last pixel", Point{l.rows[3].right_arrow.x + l.rows[3].right_arrow.w - 1, l.rows[3].right_arrow.y},
       CampTarget{3, CampPart::RIGHT_ARROW}},
      {"between two rows", Point{800, l.rows[0].box.y + l.rows[0].box.h + 2}, std::nullopt},
      {"the title", l.title_centre, std::nullopt},
      {"the party", centre(l.party_panel), std::nullopt},
      {"off the canvas", Point{-5, -5}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(camp_target_at(l, c.point), c.expected);
  }
}

TEST(CampLayout, EveryTextReadsAtFourAndAHalfToOne) {
  const std::pair<Rgba, Rgba> pairs[] = {
      {CAMP_TITLE, CAMP_GROUND},          {CAMP_HINT, CAMP_GROUND},
      {CAMP_TEXT, CAMP_PANEL},            {CAMP_SELECTED_LABEL, CAMP_SELECTED_FILL},
      {CAMP_SELECTED_VALUE, CAMP_SELECTED_FILL}, {camp_health_colour(100), CAMP_PANEL},
      {camp_health_colour(50), CAMP_PANEL}, {camp_health_colour(20), CAMP_PANEL},
  };
  // Health colours are sampled at 100, 50 and 20, and each must read on the panel as well.
  for (const auto& [text, ground] : pairs) EXPECT_GE(contrast_ratio(text, ground), 4.5);
}

TEST(CampLayout, SettingsReadWithACapital) {
  EXPECT_EQ(pace_text(state::Pace::GRUELING), "Pace: Grueling");
  EXPECT_EQ(rations_text(state::Rations::BARE_BONES), "Rations: Bare bones");
  // An empty string comes back empty.
  EXPECT_EQ(capitalised(""), "");
}

}  // namespace
}  // namespace wayfarrow::ui
