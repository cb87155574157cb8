// What an order at a store comes to and how it is carried out: prices and what the
// forts pay, the money and wagon weight after it, the lines it writes, and the orders
// that are refused whole (beyond the money, selling what is not held, selling at
// Independence).

#include "core/store/store_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace wayfarrow;
using store::Amount;
using store::Order;
using store::StorePrices;

// Builds a store's price table with every base price multiplied by scale. The fort uses 2, so its
// prices are double those at Independence.
StorePrices prices(std::string place, std::string name, Amount scale) {
  StorePrices s{std::move(place), std::move(name), {}};
  s.prices = {{"food", 2 * scale},      {"ammo", 2 * scale},        {"itm_medicine", 5 * scale},
              {"itm_wheel", 10 * scale}, {"itm_axle", 10 * scale},  {"itm_rope", 3 * scale},
              {"itm_tools", 8 * scale},  {"itm_blanket", 3 * scale}, {"itm_spare_clothes", 4 * scale},
              {"itm_shovel", 4 * scale}, {"itm_cookware", 5 * scale}, {"itm_rifle", 20 * scale}};
  return s;
}

class StoreOrderTest : public ::testing::Test {
 protected:
  // The units to buy of the goods named, in the store's order.
  Order order(std::initializer_list<std::pair<const char*, Amount>> units) const {
    // An Order holds one count per good, in goods_ order, and a negative count sells. Goods not
    // named stay 0, and names that are not goods are ignored.
    Order o(goods_.size(), 0);
    for (const auto& [id, count] : units) {
      for (std::size_t i = 0; i < goods_.size(); ++i) {
        if (goods_[i].id == id) o[i] = count;
      }
    }
    return o;
  }

  state::ItemCatalog catalog_;
  // catalog_ is declared before goods_, so it is already built when store_goods reads it.
  std::vector<store::Good> goods_ = store::store_goods(catalog_);
  state::GameState state_;
  StorePrices independence_ = prices("independence", "Independence", 1);
  StorePrices fort_ = prices("fort_hall", "Fort Hall", 2);
};

// There are twelve goods: food sold in units of 10 lb, ammunition in units of 20 rounds weighing
// 10 lb, and every catalog item under its catalog name.
TEST_F(StoreOrderTest, GoodsAreFoodAmmunitionAndEveryCatalogItemButNeverWater) {
  ASSERT_EQ(goods_.size(), 12u);
  EXPECT_EQ(goods_[0].id, "food");
  EXPECT_EQ(goods_[0].unit, 10);
  EXPECT_EQ(goods_[1].id, "ammo");
  EXPECT_EQ(goods_[1].unit, 20);
  EXPECT_EQ(goods_[1].unit_weight_lb, 10);  // twenty rounds at half a pound
  for (const auto& [id, name] : catalog_.items()) {
    EXPECT_TRUE(std::any_of(goods_.begin(), goods_.end(), [&](const store::Good& g) { return g.id == id && g.name == name; }))
        << id;
  }
  EXPECT_TRUE(std::none_of(goods_.begin(), goods_.end(), [](const store::Good& g) { return g.id == "water"; }));
}

// A fort pays half its own price: rope costs 6 and sells for 3, and food costs 4 a unit and sells
// for 2. Independence pays 0 and buys nothing. A good with no price, such as water, costs 0.
TEST_F(StoreOrderTest, FortsPayHalfTheirPriceAndIndependenceBuysNothing) {
  EXPECT_EQ(fort_.price_of("itm_rope"), 6);
  EXPECT_EQ(fort_.sale_price_of("itm_rope"), 3);
  EXPECT_EQ(fort_.sale_price_of("food"), 2);
  EXPECT_EQ(independence_.price_of("itm_rope"), 3);
  EXPECT_EQ(independence_.sale_price_of("itm_rope"), 0);
  EXPECT_EQ(fort_.price_of("water"), 0);
  EXPECT_FALSE(independence_.buys_from_party());
  EXPECT_TRUE(fort_.buys_from_party());
}

TEST_F(StoreOrderTest, SumsShowTheMoneyAndWeightAfterTheOrderBeforeAnythingIsBought) {
  const Amount weight_before = state_.calculate_wagon_weight(catalog_);
  // 200 lb of food ($40), 2 boxes ($4) and a wagon wheel ($10, 50 lb).
  const auto sums = store::order_sums(state_, catalog_, independence_, goods_,
                                      order({{"food", 20}, {"ammo", 2}, {"itm_wheel", 1}}));
  EXPECT_EQ(sums.cost, 54);
  EXPECT_EQ(sums.money_after, 146);
  EXPECT_TRUE(sums.affordable);
  // Twenty units of food add 200 lb, two boxes add 20 lb and the wheel adds 50.
  EXPECT_EQ(sums.weight_after, weight_before + 200 + 20 + 50);
  EXPECT_GT(sums.weight_after, 2000);  // the starting wagon is 1,822 lb: this order overloads it
  // Nothing has changed yet.
  EXPECT_EQ(state_, state::GameState{});
}

// carry_out walks goods_ in order and writes one line per good, with the money left after it and
// thousands grouped by commas. The 20 food units add 200 lb to 500, the box adds 20 rounds to 50,
// and 50 rifles at $20 come to $1,000 on top of the 2 already held.
TEST_F(StoreOrderTest, BuyingWritesOneLineEachWithTheMoneyLeft) {
  state::GameState s;
  s.money = 1200;
  const auto lines = store::carry_out(s, catalog_, independence_, goods_,
                                      order({{"food", 20}, {"ammo", 1}, {"itm_rope", 2}, {"itm_rifle", 50}}));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Bought 200 lb of food for $40 at Independence; money left $1,160.",
                       "Bought 1 box of ammunition for $2 at Independence; money left $1,158.",
                       "Bought 2 Rope for $6 at Independence; money left $1,152.",
                       "Bought 50 Rifle for $1,000 at Independence; money left $152.",
                   }));
  EXPECT_EQ(s.food, 700);
  EXPECT_EQ(s.ammo, 70);
  EXPECT_EQ(s.item_count("itm_rope"), 2);
  EXPECT_EQ(s.item_count("itm_rifle"), 52);
  EXPECT_EQ(s.money, 152);
  EXPECT_EQ(s.day, 1);  // shopping takes no day
}

TEST_F(StoreOrderTest, SalesComeFirstAndPayForThePurchases) {
  state::GameState s;
  s.money = 0;
  s.add_item("itm_rope", 1);
  // The rope ($3) and two blankets ($6) pay for 2 boxes ($8), though the purchases
  // stand first in the store's order.
  const auto lines = store::carry_out(s, catalog_, fort_, goods_, order({{"ammo", 2}, {"itm_rope", -1}, {"itm_blanket", -2}}));
  // Money runs 0, then +3 to 3, +6 to 9, and -8 to 1. The fort sells ammunition at $4 a box, and
  // the 2 boxes add 40 rounds to 50.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Sold 1 Rope for $3 at Fort Hall; money left $3.",
                       "Sold 2 Blanket for $6 at Fort Hall; money left $9.",
                       "Bought 2 boxes of ammunition for $8 at Fort Hall; money left $1.",
                   }));
  EXPECT_FALSE(s.has_item("itm_rope"));
  EXPECT_EQ(s.item_count("itm_blanket"), 2);
  EXPECT_EQ(s.ammo, 90);
}

// At Independence, 50 food units cost $100, five rifles $100 and rope $3, which is one dollar past
// the starting $200. Selling at a store that buys nothing, selling rope that is not held, and
// selling 51 units (510 lb) against 500 lb are each refused. carry_out then writes no line and
// leaves the state equal to a fresh one.
TEST_F(StoreOrderTest, OrdersThatCannotBeCarriedOutChangeNothing) {
  struct Case {
    const char* name;
    const StorePrices* store;
    Order order;
    bool affordable;
    bool sellable;
  };
  const std::vector<Case> cases = {
      {"a dollar beyond the money", &independence_, order({{"food", 50}, {"itm_rifle", 5}, {"itm_rope", 1}}), false, true},
      {"selling at Independence", &independence_, order({{"itm_blanket", -1}}), true, false},
      {"selling more rope than held", &fort_, order({{"itm_rope", -1}}), true, false},
      {"selling more food than held", &fort_, order({{"food", -51}}), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state::GameState s;
    const auto sums = store::order_sums(s, catalog_, *c.store, goods_, c.order);
    EXPECT_EQ(sums.affordable, c.affordable);
    EXPECT_EQ(sums.sellable, c.sellable);
    EXPECT_TRUE(store::carry_out(s, catalog_, *c.store, goods_, c.order).empty());
    EXPECT_EQ(s, state::GameState{});  // nothing half-bought
  }
  // Exactly the money is enough.
  state::GameState s;
  const Order all_in = order({{"food", 50}, {"itm_rifle", 5}});  // $100 + $100
  // Spending $200 out of $200 leaves 0, and the order goes through with one line per good.
  EXPECT_EQ(store::order_sums(s, catalog_, independence_, goods_, all_in).money_after, 0);
  EXPECT_EQ(store::carry_out(s, catalog_, independence_, goods_, all_in).size(), 2u);
  EXPECT_EQ(s.money, 0);
}

// with_commas handles the sign, including Amount's minimum, which has no positive counterpart.
// dollars puts the minus before the dollar sign. quantity_text turns food units into pounds, 150
// into 1,500 lb, and boxes take the plural above one.
TEST(StoreText, ThousandsTakeACommaAndAmountsReadNaturally) {
  const std::vector<std::pair<Amount, std::string>> cases = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1500, "-1,500"},
      {std::numeric_limits<Amount>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(store::with_commas(value), text);
  EXPECT_EQ(store::dollars(1250), "$1,250");
  EXPECT_EQ(store::dollars(-20), "-$20");
  const state::ItemCatalog catalog;
  const auto goods = store::store_goods(catalog);
  EXPECT_EQ(store::quantity_text(goods[0], 150), "1,500 lb of food");
  EXPECT_EQ(store::quantity_text(goods[1], 1), "1 box of ammunition");
  EXPECT_EQ(store::quantity_text(goods[1], 12), "12 boxes of ammunition");
}

}  // namespace
