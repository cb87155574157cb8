#pragma once
// Where things stand on the outcome screen, as formulas of the window width: the title
// panel at the top, the parchment panel with its four corner squares and the outcome
// text inside it, and the panel behind the continue hint. Pure constexpr arithmetic on
// whole pixels; the tests check the numbers for the 1600-wide window.

#include <array>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

struct ResolutionLayout {
  Rect title_panel;                  // (500, 30, 600, 90)
  Point title_centre;                // (800, 75)
  Rect parchment;                    // (80, 150, 1440, 450)
  // 20 x 20 squares, 10 in from the parchment's sides: the upper pair 10 below its top,
  // the lower pair ending on its bottom edge, over the border: (90, 160), (1490, 160),
  // (90, 580), (1490, 580).
  std::array<Rect, 4> corners{};
  Rect text_room;                    // (86, 156, 1428, 438): inside the parchment's border
  Point text_origin;                 // (120, 200)
  int text_width = 0;                // 1360
  Rect hint_panel;                   // (550, 650, 500, 70)
};

constexpr ResolutionLayout resolution_layout(int width) {
  constexpr int BORDER = 6;
  constexpr int CORNER = 20;
  const int centre_x = width / 2;
  ResolutionLayout l;
  l.title_panel = Rect{centre_x - 300, 30, 600, 90};
  l.title_centre = Point{centre_x, 75};
  l.parchment = Rect{80, 150, width - 160, 450};
  const int left = l.parchment.x + 10;
  const int right = l.parchment.x + l.parchment.w - 10 - CORNER;
  const int top = l.parchment.y + 10;
  const int bottom = l.parchment.y + l.parchment.h - CORNER;
  l.corners = {Rect{left, top, CORNER, CORNER}, Rect{right, top, CORNER, CORNER}, Rect{left, bottom, CORNER, CORNER},
               Rect{right, bottom, CORNER, CORNER}};
  l.text_room = Rect{l.parchment.x + BORDER, l.parchment.y + BORDER, l.parchment.w - 2 * BORDER,
                     l.parchment.h - 2 * BORDER};
  l.text_origin = Point{120, 200};
  l.text_width = width - 240;
  l.hint_panel = Rect{centre_x - 250, 650, 500, 70};
  return l;
}

}  // namespace wayfarrow::ui
