/*
 * Builds the store screen's geometry from the canvas size and the number of goods, and finds what
 * the pointer is over in a layout built that way. A 1240-wide panel is centred on the canvas; the
 * rows stack STORE_ROW_STEP apart inside it, and the summary panel, message and hint follow below.
 * Because the summary panel's top depends on the row count, the layout must be rebuilt whenever
 * the goods change.
 */
#include "core/layout/store_layout.hpp"

#include "core/layout/hit_test.hpp"

namespace wayfarrow::ui {

namespace {

constexpr int PANEL_WIDTH = 1240;
constexpr int ARROW_SIZE = 32;
constexpr int AMOUNT_FROM_LEFT = 880;  // the amount's centre from the panel's left edge
constexpr int ARROW_GAP = 95;          // from the amount's centre to an arrow's near edge

}  // namespace

StoreLayout store_layout(int width, int height, std::size_t row_count) {
  StoreLayout l;
  // For a 1600-wide canvas: left = 800 - 620 = 180, so the panel spans x 180 to 1420.
  const int left = width / 2 - PANEL_WIDTH / 2;
  l.title_centre = Point{width / 2, 55};
  l.date_centre = Point{width / 2, 105};
  const int rows = static_cast<int>(row_count);
  // 45 pixels of heading above the first row plus 10 below the last: 4 rows give 55 + 180 = 235.
  l.rows_panel = Rect{left, 135, PANEL_WIDTH, 55 + rows * STORE_ROW_STEP};
  l.header_y = l.rows_panel.y + 14;
  for (int i = 0; i < rows; ++i) {
    StoreRowLayout r;
    r.box = Rect{left + 10, l.rows_panel.y + 45 + i * STORE_ROW_STEP, PANEL_WIDTH - 20, STORE_ROW_HEIGHT};
    const int text_y = r.box.y + 8;
    r.name = Point{left + 30, text_y};
    r.price = Point{left + 300, text_y};
    r.pays = Point{left + 520, text_y};
    r.held = Point{left + 620, text_y};
    r.amount_centre = Point{left + AMOUNT_FROM_LEFT, r.box.y + STORE_ROW_HEIGHT / 2};
    const int arrow_y = r.box.y + (STORE_ROW_HEIGHT - ARROW_SIZE) / 2;
    // With left 180 the amount centre is at 1060, so the left arrow spans 933 to 965 and the right
    // arrow 1155 to 1187, each 4 pixels below the row's top.
    r.left_arrow = Rect{r.amount_centre.x - ARROW_GAP - ARROW_SIZE, arrow_y, ARROW_SIZE, ARROW_SIZE};
    r.right_arrow = Rect{r.amount_centre.x + ARROW_GAP, arrow_y, ARROW_SIZE, ARROW_SIZE};
    r.sum_right = Point{left + PANEL_WIDTH - 30, r.box.y + STORE_ROW_HEIGHT / 2};
    l.rows.push_back(r);
  }
  l.summary_panel = Rect{left, l.rows_panel.y + l.rows_panel.h + 15, PANEL_WIDTH, 110};
  l.money_line = Point{left + 30, l.summary_panel.y + 14};
  l.weight_line = Point{left + 30, l.summary_panel.y + 46};
  l.weight_bar = Rect{left + 30, l.summary_panel.y + 80, PANEL_WIDTH - 60, 16};
  l.message_centre = Point{width / 2, l.summary_panel.y + l.summary_panel.h + 30};
  l.hint_centre = Point{width / 2, height - 35};
  return l;
}

std::optional<CampTarget> store_target_at(const StoreLayout& layout, Point point) {
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const StoreRowLayout& r = layout.rows[i];
    // The arrows lie inside the row box, so they are tested before it; testing the box first would
    // report ROW for every arrow click.
    if (contains(r.left_arrow, point)) return CampTarget{i, CampPart::LEFT_ARROW};
    if (contains(r.right_arrow, point)) return CampTarget{i, CampPart::RIGHT_ARROW};
    if (contains(r.box, point)) return CampTarget{i, CampPart::ROW};
  }
  return std::nullopt;
}

}  // namespace wayfarrow::ui
