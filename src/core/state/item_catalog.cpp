/*
 * Fills an ItemCatalog from the tables it is given, falling back to the built-in items for
 * whichever table is left empty. Afterwards it answers lookups by id with a name or a weight, or
 * with a fallback when the id is unknown.
 */
#include "core/state/item_catalog.hpp"

#include <utility>

namespace wayfarrow::state {

namespace {

// One built-in entry: the id, its display name and its weight in pounds. The constructor copies
// names and weights out of it separately.
struct BuiltInItem {
  const char* id;
  const char* name;
  int weight;
};

constexpr BuiltInItem BUILT_IN_ITEMS[] = {
    {"itm_shovel", "Shovel", 8},
    {"itm_rifle", "Rifle", 10},
    {"itm_medicine", "Medicine", 2},
    {"itm_wheel", "Wagon Wheel", 50},
    {"itm_axle", "Wagon Axle", 60},
    {"itm_rope", "Rope", 5},
    {"itm_blanket", "Blanket", 4},
    {"itm_cookware", "Cookware", 15},
    {"itm_spare_clothes", "Spare Clothes", 3},
    {"itm_tools", "Tools", 20},
};

}  // namespace

ItemCatalog::ItemCatalog(Names items, Weights weights)
    : items_(std::move(items)), weights_(std::move(weights)) {
  // Names and weights are checked independently, so a caller can give its own names and still get
  // the built-in weights.
  if (items_.empty()) {
    for (const auto& item : BUILT_IN_ITEMS) items_.emplace(item.id, item.name);
  }
  if (weights_.empty()) {
    for (const auto& item : BUILT_IN_ITEMS) weights_.emplace(item.id, item.weight);
  }
}

bool ItemCatalog::has_item(std::string_view item_id) const { return items_.contains(item_id); }

std::string ItemCatalog::get_name(std::string_view item_id) const {
  const auto it = items_.find(item_id);
  // An unknown id comes back as its own name, so get_name("itm_x") gives "itm_x".
  return it != items_.end() ? it->second : std::string(item_id);
}

int ItemCatalog::get_weight(std::string_view item_id) const {
  const auto it = weights_.find(item_id);
  return it != weights_.end() ? it->second : 0;
}

}  // namespace wayfarrow::state
