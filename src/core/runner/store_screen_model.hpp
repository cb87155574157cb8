#pragma once
// What the store screen shows, from the controller as it stands: each good's price,
// what the wagon holds and the amount to buy, and the money and wagon weight after the
// order, with the miles a day an overloaded wagon loses. Main thread only.

#include <vector>

#include "core/layout/store_layout.hpp"
#include "core/runner/store_visit.hpp"
#include "core/state/game_state.hpp"
#include "core/store/price_table.hpp"
#include "core/store/store_order.hpp"

namespace wayfarrow::runner {

class GameController;

// The screen of `visit` at `store` (nullptr: closed) for the party in `state`.
ui::StoreScreenModel store_screen_model(const state::GameState& state, const state::ItemCatalog& catalog,
                                        const store::StorePrices* store, const std::vector<store::Good>& goods,
                                        const StoreVisit& visit);
// The same for the controller's store visit.
ui::StoreScreenModel store_screen_model(const GameController& controller);

}  // namespace wayfarrow::runner
