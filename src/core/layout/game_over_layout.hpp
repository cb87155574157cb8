#pragma once
// Where things stand on the game-over screen, as formulas of the window width: the
// banner with the title, the message under it, the statistics panel with its heading
// and three lines, and the panel behind the restart hint, all centred across the
// window. Pure constexpr arithmetic on whole pixels; the tests check the numbers for
// the 1600-wide window.

#include <array>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

struct GameOverLayout {
  Rect banner;                       // (400, 100, 800, 120)
  Point title_centre;                // (800, 160)
  Point message_centre;              // (800, 260)
  Point date_centre;                 // (800, 303): the date the journey ended, under the message
  Rect statistics_panel;             // (450, 340, 700, 280)
  Point heading_centre;              // (800, 365)
  std::array<Point, 3> stat_lines{};  // top left of days, miles, survivors: x 600, y 420, 470, 520
  Rect hint_panel;                   // (500, 660, 600, 80)
};

constexpr GameOverLayout game_over_layout(int width) {
  const int centre_x = width / 2;
  GameOverLayout l;
  l.banner = Rect{centre_x - 400, 100, 800, 120};
  l.title_centre = Point{centre_x, 160};
  l.message_centre = Point{centre_x, 260};
  l.date_centre = Point{centre_x, 303};
  l.statistics_panel = Rect{centre_x - 350, 340, 700, 280};
  l.heading_centre = Point{centre_x, 365};
  for (int i = 0; i < 3; ++i) l.stat_lines[static_cast<unsigned>(i)] = Point{centre_x - 200, 420 + 50 * i};
  l.hint_panel = Rect{centre_x - 300, 660, 600, 80};
  return l;
}

}  // namespace wayfarrow::ui
