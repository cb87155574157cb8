#pragma once
// Where things stand on the game-over screen, as formulas of the window width: the
// banner with the title, the message and the date under it; on the left the statistics
// panel with its three lines and the score with its parts and total; on the right the
// best ten journeys; across the foot the graves the journey left, one row each, the
// diary's note, and the panel behind the key hints. Pure constexpr arithmetic on whole
// pixels; the tests check the numbers for the 1600-wide window.

#include <array>
#include <cstddef>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// Rows of the score's parts and of graves the screen has room for.
inline constexpr std::size_t GAME_OVER_SCORE_ROWS = 9;
inline constexpr std::size_t GAME_OVER_GRAVE_ROWS = 4;
inline constexpr std::size_t GAME_OVER_BEST_ROWS = 10;

struct GameOverLayout {
  Rect banner;                        // (400, 20, 800, 100)
  Point title_centre;                 // (800, 70)
  Point message_centre;               // (800, 146)
  Point date_centre;                  // (800, 182): the date the journey ended, under the message
  Rect statistics_panel;              // (30, 210, 580, 460)
  Point heading_centre;               // (320, 235)
  std::array<Point, 3> stat_lines{};  // top left of days, miles, survivors: x 55, y 262, 292, 322
  Point score_heading_centre;         // (320, 372)
  Point score_first_line;             // (55, 394): top left of the first part; then every SCORE_STEP
  int score_points_right = 0;         // 585: the points end here
  Point score_total_line;             // (55, 634)
  Rect best_panel;                    // (630, 210, 940, 460)
  Point best_heading_centre;          // (1100, 235)
  Rect best_first_row;                // (650, 262, 900, 36); then every BEST_STEP
  Rect graves_panel;                  // (30, 684, 1540, 170)
  Point graves_heading;               // (55, 694): top left
  Point graves_help_right;            // (1545, 698): top right of the help text
  Rect grave_first_row;               // (50, 726, 1500, 28); then every GRAVE_STEP
  Point diary_note_centre;            // (800, 868)
  Rect hint_panel;                    // (380, 886, 840, 64)

  static constexpr int SCORE_STEP = 26;
  static constexpr int BEST_STEP = 38;
  static constexpr int GRAVE_STEP = 31;
};

constexpr GameOverLayout game_over_layout(int width) {
  const int centre_x = width / 2;
  GameOverLayout l;
  l.banner = Rect{centre_x - 400, 20, 800, 100};
  l.title_centre = Point{centre_x, 70};
  l.message_centre = Point{centre_x, 146};
  l.date_centre = Point{centre_x, 182};
  l.statistics_panel = Rect{centre_x - 770, 210, 580, 460};
  l.heading_centre = Point{centre_x - 480, 235};
  for (int i = 0; i < 3; ++i) l.stat_lines[static_cast<unsigned>(i)] = Point{centre_x - 745, 262 + 30 * i};
  l.score_heading_centre = Point{centre_x - 480, 372};
  l.score_first_line = Point{centre_x - 745, 394};
  l.score_points_right = centre_x - 215;
  l.score_total_line = Point{centre_x - 745, 634};
  l.best_panel = Rect{centre_x - 170, 210, 940, 460};
  l.best_heading_centre = Point{centre_x + 300, 235};
  l.best_first_row = Rect{centre_x - 150, 262, 900, 36};
  l.graves_panel = Rect{centre_x - 770, 684, 1540, 170};
  l.graves_heading = Point{centre_x - 745, 694};
  l.graves_help_right = Point{centre_x + 745, 698};
  l.grave_first_row = Rect{centre_x - 750, 726, 1500, 28};
  l.diary_note_centre = Point{centre_x, 868};
  l.hint_panel = Rect{centre_x - 420, 886, 840, 64};
  return l;
}

// Row `row` of the best ten, and of the graves.
constexpr Rect game_over_best_row(const GameOverLayout& l, std::size_t row) {
  Rect r = l.best_first_row;
  r.y += GameOverLayout::BEST_STEP * static_cast<int>(row);
  return r;
}
constexpr Rect game_over_grave_row(const GameOverLayout& l, std::size_t row) {
  Rect r = l.grave_first_row;
  r.y += GameOverLayout::GRAVE_STEP * static_cast<int>(row);
  return r;
}

}  // namespace wayfarrow::ui
