#pragma once
// The event screen's arithmetic: a title panel, the narrative panel, the "Choose Your
// Action:" header, the choice panels in one column (up to three) or two columns (four
// and more), and the key hint. The block is centred in the space above the status
// panels by a start height that counts 80 pixels per choice; that turns negative from
// five choices on, so every division here takes the floor (-11 / 2 is -6), which moves
// a negative start further up. Where that start would leave less than half of the
// title panel in the window (six and seven choices), the block counts 80 per row of
// choices instead, so the title shows.

#include <cstddef>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// Division rounding toward negative infinity.
constexpr int floor_div(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  const bool inexact = quotient * denominator != numerator;
  return inexact && ((numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

struct EventScreenLayout {
  int choice_count = 0;
  int start_y = 0;           // S: top of the title panel (see above)
  Rect title_panel;          // 800 x 60, centred across the window
  Point title_centre;        // (W / 2, S + 25)
  Rect narrative_panel;      // (40, S + 80, W - 80, 200)
  Point narrative_text;      // (70, N + 25), wrapped to narrative_wrap_width
  int narrative_wrap_width = 0;
  Rect header_panel;         // (40, N + 220, W - 80, 60)
  Point header_text;         // (60, C + 15)
  int first_row_y = 0;       // Y0 = C + 80
  int columns = 1;           // 1 for up to three choices, else 2
  int rows = 0;              // rows of choice panels: n, or (n + 1) / 2 in two columns
  int choice_width = 0;      // W - 80 in one column, (W - 110) / 2 in two
  int choice_wrap_width = 0; // choice_width - 100 in one column, choice_width - 95 in two
  Point hint_centre;         // (W / 2, Y0 + 82 x rows + 10)

  // The panel of choice `index` (from 0), 70 high; the first `rows` fill the left
  // column top to bottom, the rest the right one.
  Rect choice_panel(int index) const;
};

inline constexpr int TITLE_PANEL_HEIGHT = 60;
inline constexpr int CHOICE_PANEL_HEIGHT = 70;
inline constexpr int CHOICE_ROW_STEP = 82;  // 70 plus a gap of 12

// The layout for `choice_count` choices in a window `width` x `height`. A count far
// beyond any event is laid out as if it were 10,000, which keeps the arithmetic in range.
EventScreenLayout event_screen_layout(int width, int height, std::size_t choice_count);

}  // namespace wayfarrow::ui
