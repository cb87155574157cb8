#pragma once
// A visit to a store: where it stands, the order being put together (units of each
// good, above 0 to buy, below 0 to sell), the selected row, the last line the store
// wrote and the screen to go back to. A plain value the controller holds while the
// store screen is open; the screen is drawn from it.

#include <cstddef>
#include <string>

#include "core/runner/game_mode.hpp"
#include "core/store/store_order.hpp"

namespace wayfarrow::runner {

struct StoreVisit {
  std::string place;  // the store's place id
  store::Order order;
  std::size_t row = 0;
  std::string message;  // the last purchase or refusal, shown on the screen
  GameMode back_to = GameMode::TRAVEL;

  friend bool operator==(const StoreVisit&, const StoreVisit&) = default;
};

// The most units of one good a single order may buy.
inline constexpr store::Amount MAX_ORDER_UNITS = 999;

}  // namespace wayfarrow::runner
