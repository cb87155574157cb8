#pragma once
// What a store sells and what an order there comes to. The goods are food in steps of
// 10 lb, ammunition in boxes of 20 rounds and every item of the catalog; water is not
// sold (the rivers and springs give it). An order holds a number of units for each
// good: above 0 to buy, below 0 to sell (at the forts only). It is carried out whole
// or not at all: sales first, then purchases, so that nothing is ever half-bought.
//
// Pure: works on a GameState and writes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "core/store/price_table.hpp"

namespace wayfarrow::store {

struct Good {
  std::string id;    // "food", "ammo" or a catalog item id
  std::string name;  // "Food", "Ammunition" or the item's display name
  Amount unit = 1;   // 10 lb of food, 20 rounds of ammunition, one item
  Amount unit_weight_lb = 0;
};

// Food, ammunition, then the catalog's items in the store's order (medicine, wheel,
// axle, rope, tools, blankets, spare clothes, shovel, cookware, rifle), those the
// catalog knows.
std::vector<Good> store_goods(const state::ItemCatalog& catalog);

// What the wagon holds of `good`: pounds of food, rounds, or items.
Amount held(const state::GameState& state, const Good& good);
// How many whole units of it the party could sell.
Amount held_units(const state::GameState& state, const Good& good);

// Units of each good, in store_goods' order: above 0 buys, below 0 sells.
using Order = std::vector<Amount>;

struct OrderSums {
  Amount cost = 0;         // what the purchases come to
  Amount proceeds = 0;     // what the sales bring in
  Amount money_after = 0;  // may be below 0: the order is then refused
  Amount weight_after = 0; // the wagon's weight once the order is carried out
  bool affordable = true;
  // A sale of more than is held, or at Independence, or of a good the store does not
  // price: the order is refused.
  bool sellable = true;
};

// What `order` at `store` comes to for the party as it stands.
OrderSums order_sums(const state::GameState& state, const state::ItemCatalog& catalog, const StorePrices& store,
                     const std::vector<Good>& goods, const Order& order);

// Carries `order` out on `state` when it is affordable and sellable: sales first, then
// purchases, one line each ("Bought 200 lb of food for $40 at Independence; money left
// $160."). Otherwise changes nothing and gives no lines.
std::vector<std::string> carry_out(state::GameState& state, const state::ItemCatalog& catalog,
                                   const StorePrices& store, const std::vector<Good>& goods, const Order& order);

// "1,250": a whole number with a comma between thousands.
std::string with_commas(Amount value);
// "$1,250" ("-$20" below 0).
std::string dollars(Amount value);
// "200 lb of food", "1 box of ammunition", "2 boxes of ammunition", "1 Rope".
std::string quantity_text(const Good& good, Amount units);
// "per 10 lb", "per box of 20", "each".
std::string_view unit_text(const Good& good);

}  // namespace wayfarrow::store
