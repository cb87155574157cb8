#include "core/layout/event_screen_layout.hpp"

#include <algorithm>

namespace wayfarrow::ui {

namespace {

constexpr std::size_t MAX_LAID_OUT_CHOICES = 10'000;

}  // namespace

EventScreenLayout event_screen_layout(int width, int height, std::size_t choice_count) {
  EventScreenLayout l;
  const int n = static_cast<int>(std::min(choice_count, MAX_LAID_OUT_CHOICES));
  l.choice_count = n;

  if (n <= 3) {
    l.columns = 1;
    l.rows = n;
    l.choice_width = width - 80;
    l.choice_wrap_width = l.choice_width - 100;
  } else {
    l.columns = 2;
    l.rows = floor_div(n + 1, 2);
    l.choice_width = floor_div(width - 110, 2);
    l.choice_wrap_width = l.choice_width - 95;
  }

  // The block counts 80 for every choice, also when two columns share the rows. From
  // six choices on that puts most of the title panel above the window; there the block
  // counts 80 per row instead, which is the room the choices really take.
  l.start_y = floor_div(height - 250 - (360 + 80 * n), 2);
  if (l.start_y + TITLE_PANEL_HEIGHT / 2 < 0) l.start_y = floor_div(height - 250 - (360 + 80 * l.rows), 2);
  const int centre_x = floor_div(width, 2);

  l.title_panel = Rect{centre_x - 400, l.start_y, 800, TITLE_PANEL_HEIGHT};
  l.title_centre = Point{centre_x, l.start_y + 25};

  const int narrative_y = l.start_y + 80;
  l.narrative_panel = Rect{40, narrative_y, width - 80, 200};
  l.narrative_text = Point{70, narrative_y + 25};
  l.narrative_wrap_width = width - 140;

  const int header_y = narrative_y + 220;
  l.header_panel = Rect{40, header_y, width - 80, 60};
  l.header_text = Point{60, header_y + 15};

  l.first_row_y = header_y + 80;
  l.hint_centre = Point{centre_x, l.first_row_y + CHOICE_ROW_STEP * l.rows + 10};
  return l;
}

Rect EventScreenLayout::choice_panel(int index) const {
  int column = 0;
  int row = index;
  if (columns == 2 && rows > 0) {
    column = floor_div(index, rows);
    row = index - column * rows;
  }
  return Rect{40 + column * (choice_width + 30), first_row_y + CHOICE_ROW_STEP * row,
              choice_width, CHOICE_PANEL_HEIGHT};
}

}  // namespace wayfarrow::ui
