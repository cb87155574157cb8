#pragma once
// The special items as the inventory screen lists them: sorted by item id, each as
// "• {name} x{quantity}" with the catalog's display name, three to a row from (70, 390),
// columns 350 apart and rows 40 apart. The listing stops after eight rows, so at most
// 24 items show and the rest are left out without a mark.

#include <string>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::ui {

struct InventoryLine {
  std::string text;
  Point top_left;
  friend bool operator==(const InventoryLine&, const InventoryLine&) = default;
};

inline constexpr std::size_t MAX_LISTED_ITEMS = 24;

// The lines to draw, in drawing order; empty for an empty inventory.
std::vector<InventoryLine> inventory_listing(const state::Inventory& inventory,
                                             const state::ItemCatalog& item_catalog);

}  // namespace wayfarrow::ui
