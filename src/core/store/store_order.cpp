/*
 * Lists a store's goods, works out what an order would come to, and carries the order out only
 * when those sums allow it. order_sums applies every purchase and sale to a copy of the state to
 * learn the money and wagon weight afterwards. carry_out then applies the same changes to the real
 * state, sales first, and writes one log line per good. The number formatters at the end build
 * those lines.
 */
#include "core/store/store_order.hpp"

#include <array>
#include <cstdlib>

#include "core/base/saturating.hpp"

namespace wayfarrow::store {

using base::saturating_add;
using base::saturating_mul;
using base::saturating_sub;

namespace {

// An order counts in store units, while the state counts food in pounds and ammunition in rounds,
// so units are multiplied by these steps.
constexpr Amount FOOD_STEP_LB = 10;
constexpr Amount ROUNDS_PER_BOX = 20;
// A round weighs half a pound, as the wagon's weight counts it.
constexpr Amount BOX_WEIGHT_LB = ROUNDS_PER_BOX / 2;

// The store's display order for catalog items; store_goods leaves out any id the catalog lacks.
constexpr std::array<std::string_view, 10> ITEM_ORDER = {
    "itm_medicine", "itm_wheel",         "itm_axle",   "itm_rope",     "itm_tools",
    "itm_blanket",  "itm_spare_clothes", "itm_shovel", "itm_cookware", "itm_rifle"};

// Adds `units` (below 0: takes them away) of `good` to the wagon.
void change_held(state::GameState& s, const Good& good, Amount units) {
  // Scales store units to what the state counts: 3 steps of food become 30 lb, and -2 boxes of
  // ammunition become -40 rounds.
  const Amount amount = saturating_mul(units, good.unit);
  if (good.id == FOOD || good.id == AMMO) {
    s.modify_resource(good.id, amount);
  } else if (amount >= 0) {
    s.add_item(good.id, amount);
  } else {
    // Items are never changed by a negative amount; a sale removes the negated count instead.
    s.remove_item(good.id, -amount);
  }
}

}  // namespace

std::vector<Good> store_goods(const state::ItemCatalog& catalog) {
  std::vector<Good> goods;
  // A 10 lb step of food weighs 10 lb, and a box of 20 rounds also weighs 10 lb.
  goods.push_back(Good{std::string(FOOD), "Food", FOOD_STEP_LB, FOOD_STEP_LB});
  goods.push_back(Good{std::string(AMMO), "Ammunition", ROUNDS_PER_BOX, BOX_WEIGHT_LB});
  for (const std::string_view id : ITEM_ORDER) {
    if (catalog.has_item(id)) goods.push_back(Good{std::string(id), catalog.get_name(id), 1, catalog.get_weight(id)});
  }
  return goods;
}

Amount held(const state::GameState& s, const Good& good) {
  if (good.id == FOOD) return s.food;
  if (good.id == AMMO) return s.ammo;
  return s.item_count(good.id);
}

// Rounds down: 35 rounds make 1 whole box to sell, and 95 lb of food make 9 steps.
Amount held_units(const state::GameState& s, const Good& good) { return held(s, good) / good.unit; }

OrderSums order_sums(const state::GameState& s, const state::ItemCatalog& catalog, const StorePrices& store,
                     const std::vector<Good>& goods, const Order& order) {
  OrderSums sums;
  // Every change goes to this copy, so the wagon weight after the order can be computed while the
  // caller's state stays untouched.
  state::GameState after = s;
  for (std::size_t i = 0; i < goods.size() && i < order.size(); ++i) {
    const Amount units = order[i];
    if (units == 0) continue;
    const Good& good = goods[i];
    if (units > 0) {
      const Amount price = store.price_of(good.id);
      // A purchase of an unpriced good marks the order unsellable, but it still counts in the cost
      // and the copy.
      if (price <= 0) sums.sellable = false;  // not sold here
      sums.cost = saturating_add(sums.cost, saturating_mul(units, price));
      change_held(after, good, units);
    } else {
      const Amount price = store.sale_price_of(good.id);
      // The held check reads the original state, not the copy, so a sale is measured against what
      // the party held before the order.
      if (price <= 0 || -units > held_units(s, good)) {
        sums.sellable = false;
        continue;
      }
      sums.proceeds = saturating_add(sums.proceeds, saturating_mul(-units, price));
      change_held(after, good, units);
    }
  }
  // Saturating arithmetic keeps huge orders from wrapping. For example, money 100 with proceeds 20
  // and cost 150 gives -30, which makes the order unaffordable.
  sums.money_after = saturating_sub(saturating_add(s.money, sums.proceeds), sums.cost);
  sums.affordable = sums.money_after >= 0;
  sums.weight_after = after.calculate_wagon_weight(catalog);
  return sums;
}

std::vector<std::string> carry_out(state::GameState& s, const state::ItemCatalog& catalog, const StorePrices& store,
                                   const std::vector<Good>& goods, const Order& order) {
  const OrderSums sums = order_sums(s, catalog, store, goods, order);
  // The refusal comes before any change, so a refused order leaves the state exactly as it was.
  if (!sums.affordable || !sums.sellable) return {};
  std::vector<std::string> lines;
  // Sales first, so that what they bring in pays for the purchases after them.
  for (const bool selling : {true, false}) {
    for (std::size_t i = 0; i < goods.size() && i < order.size(); ++i) {
      const Amount units = order[i];
      // The first pass takes only sales (units below 0) and the second only purchases, matching
      // the order of the money changes.
      if (units == 0 || (units < 0) != selling) continue;
      const Good& good = goods[i];
      const Amount count = std::llabs(units);
      const Amount sum = saturating_mul(count, selling ? store.sale_price_of(good.id) : store.price_of(good.id));
      change_held(s, good, units);
      // Money changes good by good, so each line's "money left" shows the running total after that
      // good.
      s.modify_resource("money", selling ? sum : -sum);
      lines.push_back(std::string(selling ? "Sold " : "Bought ") + quantity_text(good, count) + " for " +
                      dollars(sum) + " at " + store.name + "; money left " + dollars(s.money) + ".");
    }
  }
  return lines;
}

std::string with_commas(Amount value) {
  const bool negative = value < 0;
  // The digits of the magnitude, built from the lowest; the lowest value is handled by
  // working on negative remainders.
  std::string digits;
  // rest keeps the sign of the value and each digit's sign is flipped instead, so the lowest int64
  // is never negated. Tracing -1234: the digits 4, 3 and 2 come first, then a comma, then 1,
  // giving "1,234" with "-" in front.
  Amount rest = value;
  int count = 0;
  do {
    if (count > 0 && count % 3 == 0) digits.insert(digits.begin(), ',');
    const Amount digit = rest % 10;
    digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
    rest /= 10;
    ++count;
  } while (rest != 0);
  return negative ? "-" + digits : digits;
}

std::string dollars(Amount value) {
  const std::string digits = with_commas(value);
  // For a negative value with_commas gives "-1,250"; substr(1) drops that minus so the sign can
  // stand before the dollar mark.
  return value < 0 ? "-$" + digits.substr(1) : "$" + digits;
}

std::string quantity_text(const Good& good, Amount units) {
  // Food is shown in pounds, not steps: 20 steps give "200 lb of food".
  if (good.id == FOOD) return with_commas(saturating_mul(units, good.unit)) + " lb of food";
  // Ammunition is shown in boxes, with the singular only for exactly 1.
  if (good.id == AMMO) return with_commas(units) + (units == 1 ? " box" : " boxes") + " of ammunition";
  return with_commas(units) + " " + good.name;
}

std::string_view unit_text(const Good& good) {
  if (good.id == FOOD) return "per 10 lb";
  if (good.id == AMMO) return "per box of 20";
  return "each";
}

}  // namespace wayfarrow::store
