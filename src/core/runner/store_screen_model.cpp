/*
 * Builds the store screen's view model from the journey's state and a store visit. Each good gets
 * a row with its price, the sale price where the store buys, the order's sum, what the wagon holds
 * and the amount ordered. Money and weight lines follow, computed as they would stand after the
 * order. The controller overload gathers the store, goods and visit from the controller and passes
 * them on. A null store gives a closed store: no prices, no sums, and money and weight unchanged.
 */
#include "core/runner/store_screen_model.hpp"

#include <algorithm>
#include <string>

#include "core/layout/timeline.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/travel_day.hpp"

namespace wayfarrow::runner {

namespace {

using store::Amount;
using store::dollars;
using store::with_commas;

// "500 lb", "50 rounds", "2".
std::string held_text(const store::Good& good, Amount held) {
  if (good.id == store::FOOD) return with_commas(held) + " lb";
  if (good.id == store::AMMO) return with_commas(held) + " rounds";
  // Goods other than food and ammunition show a plain count.
  return with_commas(held);
}

// "Buy 200 lb", "Sell 2 boxes", "0".
std::string amount_text(const store::Good& good, Amount units) {
  // Units are signed: positive buys, negative sells, and the sign picks the word while the
  // magnitude is shown.
  if (units == 0) return "0";
  const Amount count = units < 0 ? -units : units;
  std::string shown;
  if (good.id == store::FOOD) {
    // Food is ordered in units of good.unit pounds and shown in pounds; with a unit of 100 lb, 2
    // units show as "Buy 200 lb".
    shown = with_commas(count * good.unit) + " lb";
  } else if (good.id == store::AMMO) {
    // Ammunition is ordered and shown in boxes here, while held_text counts it in rounds.
    shown = with_commas(count) + (count == 1 ? " box" : " boxes");
  } else {
    shown = with_commas(count);
  }
  return (units > 0 ? "Buy " : "Sell ") + shown;
}

// What the overload line means after the order: the miles a day lost over it.
std::string weight_text(Amount now, Amount after) {
  std::string text = "Wagon: " + with_commas(now) + " lb now, " + with_commas(after) + " lb after";
  // The text spells out 2,000 lb and 200 lb; it must be changed together with
  // OVERLOAD_THRESHOLD_LB and OVERLOAD_STEP_LB.
  if (after <= OVERLOAD_THRESHOLD_LB) return text + " (under the 2,000 lb overload line)";
  // Integer division counts only full steps: with the 2,000 lb line and 200 lb steps, 2,450 lb
  // after gives 450 / 200 = 2 miles a day.
  const Amount miles = (after - OVERLOAD_THRESHOLD_LB) / OVERLOAD_STEP_LB;
  // Zero miles means the wagon is over the line by less than one full step.
  const std::string loss = miles == 0 ? "no miles lost yet, 1 a day for each full 200 lb over"
                                      : std::to_string(miles) + (miles == 1 ? " mile" : " miles") + " a day less";
  return text + " (over the 2,000 lb line: " + loss + ")";
}

}  // namespace

ui::StoreScreenModel store_screen_model(const GameController& c) {
  return store_screen_model(c.game_state(), c.item_catalog(), c.store_here(), c.store_goods(), c.store_visit());
}

ui::StoreScreenModel store_screen_model(const state::GameState& s, const state::ItemCatalog& catalog,
                                        const store::StorePrices* store, const std::vector<store::Good>& goods,
                                        const StoreVisit& visit) {
  ui::StoreScreenModel model;
  model.title = store != nullptr ? "The Store at " + store->name : "The Store";
  model.date_line = ui::timeline_day_text(s.day, state::format_date(s.date()));
  model.buys = store != nullptr && store->buys_from_party();
  for (std::size_t i = 0; i < goods.size(); ++i) {
    const store::Good& good = goods[i];
    // An order shorter than the goods list counts its missing entries as 0.
    const Amount units = i < visit.order.size() ? visit.order[i] : 0;
    ui::StoreRowView row;
    row.name = good.name;
    if (store != nullptr) {
      row.price = dollars(store->price_of(good.id)) + " " + std::string(store::unit_text(good));
      if (model.buys) row.pays = dollars(store->sale_price_of(good.id));
      // A buy's sum is its units times the store's price.
      if (units > 0) row.sum = dollars(units * store->price_of(good.id));
      // A sale shows what it brings in at the sale price, with a plus: -3 units shows "+" and the
      // price of 3 units.
      if (units < 0) row.sum = "+" + dollars(-units * store->sale_price_of(good.id));
    }
    row.held = held_text(good, store::held(s, good));
    row.amount = amount_text(good, units);
    model.rows.push_back(std::move(row));
  }
  // Keeps the selection within the rows; with no rows it is 0.
  model.selected = std::min(visit.row, model.rows.empty() ? 0 : model.rows.size() - 1);
  // Without a store the order is not priced: cost and proceeds are 0, and money and weight after
  // are those of now.
  const store::OrderSums sums = store != nullptr ? store::order_sums(s, catalog, *store, goods, visit.order)
                                                 : store::OrderSums{0, 0, s.money, s.calculate_wagon_weight(catalog)};
  model.short_of_money = !sums.affordable;
  model.money_line = "Money: " + dollars(s.money) + " now, " + dollars(sums.money_after) + " after the order" +
                     (sums.affordable ? "" : " (not enough)");
  const Amount weight_now = s.calculate_wagon_weight(catalog);
  model.weight_line = weight_text(weight_now, sums.weight_after);
  // Strictly above the line, matching weight_text, where exactly the threshold counts as under.
  model.overloaded = sums.weight_after > OVERLOAD_THRESHOLD_LB;
  model.weight_after = sums.weight_after;
  model.message = visit.message;
  return model;
}

}  // namespace wayfarrow::runner
