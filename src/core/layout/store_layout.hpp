#pragma once
// The store screen: what it shows (a plain model filled in from the controller) and
// where each piece sits on the canvas. The goods stand one under another in a panel,
// each with its local price, what the store pays for it (at the forts), what the wagon
// holds, the amount to buy between two arrows and what that comes to; below them the
// money and the wagon's weight after the order, against the 2,000 lb overload line,
// then the store's last word and the hint line. The pointer finds rows and arrows
// through store_target_at on the same layout. Pure: no SDL.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/layout/camp_layout.hpp"
#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

struct StoreRowView {
  std::string name;    // "Food"
  std::string price;   // "$2 per 10 lb"
  std::string pays;    // "$1" where the store buys, else empty
  std::string held;    // "500 lb"
  std::string amount;  // "Buy 200 lb", "Sell 1", "0"
  std::string sum;     // "$40", "+$3", or empty
};

struct StoreScreenModel {
  std::string title;      // "The Store at Fort Hall"
  std::string date_line;  // "Day 1 · May 1, 1850"
  bool buys = false;      // the store buys from the party: the "Pays" column shows
  std::vector<StoreRowView> rows;
  std::size_t selected = 0;
  std::string money_line;   // "Money: $200 now, $160 after the order"
  std::string weight_line;  // "Wagon: 1,822 lb now, 2,022 lb after ..."
  bool short_of_money = false;
  bool overloaded = false;  // after the order
  long long weight_after = 0;
  std::string message;      // the store's last word
};

// The weight line's scale: the bar runs from 0 to this many pounds.
inline constexpr long long STORE_BAR_POUNDS = 3000;
inline constexpr long long STORE_OVERLOAD_LINE_LB = 2000;

struct StoreRowLayout {
  Rect box;
  Point name;    // top left of each column's text
  Point price;
  Point pays;
  Point held;
  Point amount_centre;
  Rect left_arrow;
  Rect right_arrow;
  Point sum_right;  // the sum's right end, vertically centred
};

struct StoreLayout {
  Point title_centre;
  Point date_centre;
  Rect rows_panel;
  int header_y = 0;  // the column headings' top
  std::vector<StoreRowLayout> rows;
  Rect summary_panel;
  Point money_line;   // top left
  Point weight_line;  // top left
  Rect weight_bar;
  Point message_centre;
  Point hint_centre;
};

inline constexpr int STORE_ROW_HEIGHT = 40;
inline constexpr int STORE_ROW_STEP = 45;

// The store screen for a canvas `width` x `height` with `row_count` goods.
StoreLayout store_layout(int width, int height, std::size_t row_count);

// The row or arrow under `point` (canvas pixels), if any.
std::optional<CampTarget> store_target_at(const StoreLayout& layout, Point point);

}  // namespace wayfarrow::ui
