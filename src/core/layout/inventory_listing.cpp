#include "core/layout/inventory_listing.hpp"

#include <algorithm>

namespace wayfarrow::ui {

namespace {

constexpr int FIRST_X = 70;
constexpr int FIRST_Y = 390;
constexpr int COLUMN_STEP = 350;
constexpr int ROW_STEP = 40;
constexpr int LAST_ROW_Y = 680;  // a row that would start below this is not drawn

}  // namespace

std::vector<InventoryLine> inventory_listing(const state::Inventory& inventory,
                                             const state::ItemCatalog& item_catalog) {
  // Sort pointers, not entries: the inventory may be long and only 24 are shown.
  std::vector<const state::Inventory::value_type*> sorted;
  sorted.reserve(inventory.size());
  for (const auto& entry : inventory) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->first < b->first; });

  std::vector<InventoryLine> lines;
  int column = 0;
  int y = FIRST_Y;
  for (const auto* entry : sorted) {
    lines.push_back(InventoryLine{
        "\u2022 " + item_catalog.get_name(entry->first) + " x" + std::to_string(entry->second),
        Point{FIRST_X + COLUMN_STEP * column, y}});
    if (++column == 3) {
      column = 0;
      y += ROW_STEP;
      if (y > LAST_ROW_Y) break;
    }
  }
  return lines;
}

}  // namespace wayfarrow::ui
