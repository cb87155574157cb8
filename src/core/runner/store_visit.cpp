// The stores: where one stands, opening it, its screen's keys and the order carried out
// or refused. Part of GameController.

#include <algorithm>
#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "core/runner/game_controller.hpp"

namespace wayfarrow::runner {

// A null table is replaced by an empty one, so prices_ is never null and the later prices_->at
// calls need no check.
void GameController::set_price_table(std::shared_ptr<const store::PriceTable> prices) {
  prices_ = prices ? std::move(prices) : std::make_shared<const store::PriceTable>();
}

// The place is Independence before the first mile, otherwise the fort reached on today's travel
// day, or empty when there is none.
std::string GameController::store_place() const {
  // No travel day has moved the wagon yet: it still stands at Independence.
  if (game_state_.miles_traveled == 0) return std::string(store::INDEPENDENCE);
  return store_fort_;
}

const store::StorePrices* GameController::store_here() const {
  const std::string place = store_place();
  // An empty place means no store here; a known place whose table entry is null counts as a closed
  // store in open_store.
  return place.empty() ? nullptr : prices_->at(place);
}

void GameController::open_store() {
  // Opens only from travel or camp; back_to keeps which of the two Escape returns to.
  if (mode_ != GameMode::TRAVEL && mode_ != GameMode::CAMP) return;
  const store::StorePrices* store = store_here();
  if (store == nullptr) {
    const std::string place = store_place();
    if (place.empty()) {
      event_log_.add_to_log("There is no store here.", ui::LogCategory::INFO);
    } else {
      event_log_.add_to_log("The store here is closed.", ui::LogCategory::INFO);
    }
    return;
  }
  // Each opening starts afresh: one zero amount per good, the first row and no message.
  store_visit_ = StoreVisit{store->place, store::Order(store_goods_.size(), 0), 0, "", mode_};
  mode_ = GameMode::STORE;
}

void GameController::select_store_row(std::size_t row) {
  if (mode_ == GameMode::STORE && row < store_goods_.size()) store_visit_.row = row;
}

void GameController::handle_store_input(Key key) {
  // Looks the store up by the visit's place rather than store_here(), so the screen keeps the
  // store it was opened at.
  const store::StorePrices* store = prices_->at(store_visit_.place);
  // With no store or no goods only Escape works; this also keeps rows - 1 below from wrapping
  // around.
  if (store == nullptr || store_goods_.empty()) {
    if (key == Key::ESCAPE) mode_ = store_visit_.back_to;
    return;
  }
  const std::size_t rows = store_goods_.size();
  auto& v = store_visit_;
  v.row = std::min(v.row, rows - 1);
  const store::Good& good = store_goods_[v.row];
  // Selling goes no further than what the wagon holds, and only where the store buys.
  const store::Amount lowest =
      store->buys_from_party() && store->sale_price_of(good.id) > 0 ? -store::held_units(game_state_, good) : 0;
  switch (key) {
    case Key::UP: v.row = v.row == 0 ? rows - 1 : v.row - 1; break;
    case Key::DOWN: v.row = (v.row + 1) % rows; break;
    // If the wagon holds 3 units and the store buys them, Left stops at -3; both keys stop at
    // MAX_ORDER_UNITS.
    case Key::LEFT: v.order[v.row] = std::clamp<store::Amount>(v.order[v.row] - 1, std::min<store::Amount>(lowest, 0), MAX_ORDER_UNITS); break;
    case Key::RIGHT: v.order[v.row] = std::clamp<store::Amount>(v.order[v.row] + 1, std::min<store::Amount>(lowest, 0), MAX_ORDER_UNITS); break;
    case Key::RETURN: buy_store_order(); break;
    case Key::ESCAPE: mode_ = v.back_to; break;
    default: break;
  }
}

void GameController::buy_store_order() {
  const store::StorePrices* store = prices_->at(store_visit_.place);
  if (store == nullptr) return;
  auto& order = store_visit_.order;
  // An order that is all zeros only shows a hint; nothing is priced.
  if (std::all_of(order.begin(), order.end(), [](store::Amount units) { return units == 0; })) {
    store_visit_.message = "Choose an amount with Left and Right first.";
    return;
  }
  const store::OrderSums sums = store::order_sums(game_state_, item_catalog_, *store, store_goods_, order);
  // Sellability is checked before money, so an oversized sale is reported as such.
  if (!sums.sellable) {
    store_line("The party cannot sell more than the wagon holds; nothing was bought.");
    return;
  }
  if (!sums.affordable) {
    // The amount shown is the net cost, purchases less sale proceeds.
    store_line("Not enough money: the order comes to " + store::dollars(sums.cost - sums.proceeds) +
               " and the party has " + store::dollars(game_state_.money) + "; nothing was bought.");
    return;
  }
  for (const std::string& line : store::carry_out(game_state_, item_catalog_, *store, store_goods_, order)) {
    store_line(line);
  }
  // The order is zeroed only after it was carried out; a refused order stays as it was so the
  // player can adjust it.
  std::fill(order.begin(), order.end(), 0);
}

// Each store message goes to the console, the event log and the store screen's message line.
void GameController::store_line(const std::string& text) {
  base::console_line("[Store] " + text);
  event_log_.add_to_log(text, ui::LogCategory::INFO);
  store_visit_.message = text;
}

}  // namespace wayfarrow::runner
