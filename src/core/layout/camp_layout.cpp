/*
 * Places the camp screen's pieces for a canvas size and the counts of rows and members, and maps
 * pointer positions back onto them. camp_target_at reads only the rows this layout holds, so the
 * layout must be built with the row count the screen shows. The panels are centred across the
 * canvas and grow downward with the counts; nothing here keeps them within the canvas height.
 */
#include "core/layout/camp_layout.hpp"

#include "core/layout/hit_test.hpp"

namespace wayfarrow::ui {

namespace {

constexpr int PANEL_WIDTH = 800;
constexpr int ARROW_SIZE = 40;
constexpr int VALUE_CENTRE_FROM_LEFT = 520;  // from the panel's left edge
constexpr int ARROW_GAP = 130;               // from the value's centre to an arrow's near edge

}  // namespace

CampLayout camp_layout(int width, int height, std::size_t row_count, std::size_t member_count) {
  CampLayout l;
  // Centred across the canvas: on a canvas 1280 wide, the panels span x 240 to 1040.
  const int left = width / 2 - PANEL_WIDTH / 2;
  l.title_centre = Point{width / 2, 70};
  l.date_centre = Point{width / 2, 125};
  const int rows = static_cast<int>(row_count);
  // 10 px of padding above and below the rows, without the gap after the last row. Three rows give
  // 20 + 210 − 10 = 220 px.
  l.rows_panel = Rect{left, 160, PANEL_WIDTH, 20 + rows * CAMP_ROW_STEP - (CAMP_ROW_STEP - CAMP_ROW_HEIGHT)};
  for (int i = 0; i < rows; ++i) {
    CampRowLayout r;
    r.box = Rect{left + 10, l.rows_panel.y + 10 + i * CAMP_ROW_STEP, PANEL_WIDTH - 20, CAMP_ROW_HEIGHT};
    r.label = Point{r.box.x + 25, r.box.y + 16};
    r.value_centre = Point{left + VALUE_CENTRE_FROM_LEFT, r.box.y + CAMP_ROW_HEIGHT / 2};
    // This centres the 40 px arrows in the 60 px row: 10 px below its top.
    const int arrow_y = r.box.y + (CAMP_ROW_HEIGHT - ARROW_SIZE) / 2;
    // With the value at left + 520, the left arrow spans left + 350 to 390 and the right arrow
    // left + 650 to 690.
    r.left_arrow = Rect{r.value_centre.x - ARROW_GAP - ARROW_SIZE, arrow_y, ARROW_SIZE, ARROW_SIZE};
    r.right_arrow = Rect{r.value_centre.x + ARROW_GAP, arrow_y, ARROW_SIZE, ARROW_SIZE};
    r.action_hint = Point{r.right_arrow.x + ARROW_SIZE + 15, r.box.y + 20};
    l.rows.push_back(r);
  }
  const int members = static_cast<int>(member_count);
  // The party panel starts 20 px below the rows panel; the 60 px hold the heading and margins.
  l.party_panel = Rect{left, l.rows_panel.y + l.rows_panel.h + 20, PANEL_WIDTH, 60 + members * CAMP_MEMBER_STEP};
  l.party_heading = Point{left + 20, l.party_panel.y + 12};
  for (int i = 0; i < members; ++i) l.member_rows.push_back(Point{left + 35, l.party_panel.y + 52 + i * CAMP_MEMBER_STEP});
  l.bar_x = left + 260;
  l.bar_width = 360;
  l.hint_centre = Point{width / 2, height - 50};
  return l;
}

std::string capitalised(std::string_view text) {
  std::string shown(text);
  // Only an ASCII lowercase first byte is changed; an empty text, or one whose first byte is
  // anything else, comes back as given.
  if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  return shown;
}

std::string pace_text(state::Pace pace) { return "Pace: " + capitalised(state::to_string(pace)); }
std::string rations_text(state::Rations rations) { return "Rations: " + capitalised(state::to_string(rations)); }

Rgba camp_health_colour(int health) {
  // Health of 51 and above is green, 21 to 50 orange, and 20 or below red.
  if (health > 50) return DARK_GREEN;
  if (health > 20) return DARK_ORANGE;
  return DARK_RED;
}

std::optional<CampTarget> camp_target_at(const CampLayout& layout, Point point) {
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const CampRowLayout& r = layout.rows[i];
    // The arrows lie inside their row's box, so they are tested first or a click on one would read
    // as a row click. The first row that matches wins.
    if (contains(r.left_arrow, point)) return CampTarget{i, CampPart::LEFT_ARROW};
    if (contains(r.right_arrow, point)) return CampTarget{i, CampPart::RIGHT_ARROW};
    if (contains(r.box, point)) return CampTarget{i, CampPart::ROW};
  }
  return std::nullopt;
}

}  // namespace wayfarrow::ui
