/*
 * Checks ItemCatalog's default tables of ten item names and weights. It also checks the fallback
 * for unknown ids, which read as their own name and weigh 0. A table passed empty to the
 * constructor falls back to the default one, while the other table stays as given.
 */
#include "core/state/item_catalog.hpp"

#include <gtest/gtest.h>

namespace {

using wayfarrow::state::ItemCatalog;

TEST(ItemCatalog, DefaultHoldsTheTenItemsWithNamesAndWeights) {
  const ItemCatalog catalog;
  EXPECT_EQ(catalog.items().size(), 10u);
  EXPECT_EQ(catalog.weights().size(), 10u);
  EXPECT_TRUE(catalog.has_item("itm_wheel"));
  EXPECT_EQ(catalog.get_name("itm_spare_clothes"), "Spare Clothes");
  EXPECT_EQ(catalog.get_weight("itm_axle"), 60);
}

TEST(ItemCatalog, UnknownIdReadsAsItselfAndWeighsNothing) {
  const ItemCatalog catalog;
  EXPECT_FALSE(catalog.has_item("itm_banjo"));
  EXPECT_EQ(catalog.get_name("itm_banjo"), "itm_banjo");
  EXPECT_EQ(catalog.get_weight("itm_banjo"), 0);
}

// Weights still come from the default table, so a rifle missing from the given names weighs 10.
TEST(ItemCatalog, EmptyTablesAreReplacedIndependently) {
  const ItemCatalog catalog({{"itm_x", "X"}}, {});
  EXPECT_TRUE(catalog.has_item("itm_x"));
  EXPECT_FALSE(catalog.has_item("itm_rifle"));
  EXPECT_EQ(catalog.get_weight("itm_rifle"), 10);
}

}  // namespace
