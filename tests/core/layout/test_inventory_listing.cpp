/*
 * Checks inventory_listing, which turns (id, count) pairs into positioned bullet lines. Lines are
 * sorted by id, not by display name, and are named from the ItemCatalog when the id is known, or
 * by the id itself otherwise. They are laid out three to a row from (70, 390), 350 apart across
 * and 40 apart down, and cut off at MAX_LISTED_ITEMS.
 */
#include "core/layout/inventory_listing.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::ui {
namespace {

TEST(InventoryListing, StartingInventorySortedByIdWithDisplayNames) {
  const state::ItemCatalog catalog;
  const auto lines = inventory_listing(state::starting_inventory(), catalog);
  const std::vector<InventoryLine> expected{
      {"\u2022 Blanket x4", {70, 390}},
      {"\u2022 Cookware x1", {420, 390}},
      {"\u2022 Rifle x2", {770, 390}},
      {"\u2022 Spare Clothes x4", {70, 430}},
  };
  EXPECT_EQ(lines, expected);
}

TEST(InventoryListing, UnknownIdsShowTheIdAndSortByBytes) {
  const state::ItemCatalog catalog;
  const state::Inventory inventory{{"zzz", 1}, {"Zed", 2}, {"itm_rifle", 1}, {"\xC3\xA9t\xC3\xA9", 3}};
  const auto lines = inventory_listing(inventory, catalog);
  ASSERT_EQ(lines.size(), 4u);
  // Uppercase bytes sort before lowercase, so "Zed" comes first and the rifle's id sorts between
  // it and "zzz".
  EXPECT_EQ(lines[0].text, "\u2022 Zed x2");
  EXPECT_EQ(lines[1].text, "\u2022 Rifle x1");
  EXPECT_EQ(lines[2].text, "\u2022 zzz x1");
  // Non-ASCII ids sort after ASCII ones, as their code points do.
  EXPECT_EQ(lines[3].text, "\u2022 \xC3\xA9t\xC3\xA9 x3");
}

TEST(InventoryListing, StopsAfterTwentyFourItems) {
  const state::ItemCatalog catalog;
  state::Inventory inventory;
  // Added in reverse order; the zero padding makes byte order match numeric order, so sorting puts
  // itm_x01 first and only x01 to x24 are kept.
  for (int i = 30; i >= 1; --i) {
    inventory.emplace_back("itm_x" + std::string(i < 10 ? "0" : "") + std::to_string(i), i);
  }
  const auto lines = inventory_listing(inventory, catalog);
  ASSERT_EQ(lines.size(), MAX_LISTED_ITEMS);
  EXPECT_EQ(lines.front().text, "\u2022 itm_x01 x1");
  EXPECT_EQ(lines.back().text, "\u2022 itm_x24 x24");
  // Eight rows from 390 to 670, three columns.
  EXPECT_EQ(lines.back().top_left, (Point{770, 670}));
  // Index 21 opens the eighth row, since 21 / 3 = 7.
  EXPECT_EQ(lines[21].top_left, (Point{70, 670}));

  // resize keeps the first entries in insertion order, x30 down to x07; at 25 items the list is
  // still cut to 24.
  inventory.resize(24);
  EXPECT_EQ(inventory_listing(inventory, catalog).size(), 24u);
  inventory.resize(25);
  EXPECT_EQ(inventory_listing(inventory, catalog).size(), 24u);
}

TEST(InventoryListing, EmptyInventoryListsNothing) {
  EXPECT_TRUE(inventory_listing({}, state::ItemCatalog{}).empty());
}

}  // namespace
}  // namespace wayfarrow::ui
