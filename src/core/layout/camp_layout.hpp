#pragma once
// The camp screen: what it shows (a plain model the controller's rows fill in) and where
// each piece sits on the canvas. The rows stand one under another in a panel, each with
// its label on the left and its value between two arrows; the party's health follows in
// a panel of its own, and the hint line closes the screen. The pointer finds rows and
// arrows through camp_target_at on the same layout, so what is clicked is what is
// drawn. Pure: no SDL.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "core/state/travel_pace.hpp"

namespace wayfarrow::ui {

struct CampRowView {
  std::string label;
  std::string value;
  bool changeable = false;  // Left and Right change it: arrows show
  bool action = false;      // Return acts on it
};

struct CampMemberView {
  std::string name;
  int health = 0;
};

struct CampScreenModel {
  std::string date_line;  // "Day 14 · May 14, 1850"
  std::vector<CampRowView> rows;
  std::size_t selected = 0;
  std::vector<CampMemberView> party;
};

// The camp's colours: light text on the dark ground, dark text on the tan panels, and
// the selected row in light text on deep slate. Every pair reads at 4.5:1 or better.
inline constexpr Rgba CAMP_GROUND = DARK_BROWN;
inline constexpr Rgba CAMP_TITLE = BRIGHT_YELLOW;  // the title and date on the ground
inline constexpr Rgba CAMP_HINT = OFF_WHITE;       // the hint line on the ground
inline constexpr Rgba CAMP_PANEL = TAN;
inline constexpr Rgba CAMP_TEXT = DARK_BROWN;  // labels, values and names on the panels
inline constexpr Rgba CAMP_SELECTED_FILL = DEEP_SLATE;
inline constexpr Rgba CAMP_SELECTED_LABEL = OFF_WHITE;
inline constexpr Rgba CAMP_SELECTED_VALUE = BRIGHT_YELLOW;
// "Pace: Steady" and "Rations: Bare bones", as the status panels show them.
// `text` with its first letter in capitals: "Bare bones".
std::string capitalised(std::string_view text);
std::string pace_text(state::Pace pace);
std::string rations_text(state::Rations rations);

// A member's health on the tan panel, as on the game-over screen's statistics.
Rgba camp_health_colour(int health);

struct CampRowLayout {
  Rect box;            // the whole row; a click on it selects it
  Point label;         // top left of the label
  Point value_centre;  // the value, centred between the arrows
  Rect left_arrow;
  Rect right_arrow;
  Point action_hint;   // top left of "[ENTER]" on an action row, right of the arrows
};

struct CampLayout {
  Point title_centre;
  Point date_centre;
  Rect rows_panel;
  std::vector<CampRowLayout> rows;
  Rect party_panel;
  Point party_heading;  // top left
  std::vector<Point> member_rows;  // top left of each member's name; the bar follows
  int bar_x = 0;                   // the health bar's left, 20 high
  int bar_width = 0;
  Point hint_centre;
};

inline constexpr int CAMP_ROW_HEIGHT = 60;
inline constexpr int CAMP_ROW_STEP = 70;
inline constexpr int CAMP_MEMBER_STEP = 34;

// The camp screen for a canvas `width` x `height` with `row_count` rows and
// `member_count` party members.
CampLayout camp_layout(int width, int height, std::size_t row_count, std::size_t member_count);

// What the pointer is on: a row, or one of its arrows.
enum class CampPart { ROW, LEFT_ARROW, RIGHT_ARROW };
struct CampTarget {
  std::size_t row = 0;
  CampPart part = CampPart::ROW;
  friend bool operator==(const CampTarget&, const CampTarget&) = default;
};

// The row or arrow under `point` (canvas pixels), if any.
std::optional<CampTarget> camp_target_at(const CampLayout& layout, Point point);

}  // namespace wayfarrow::ui
