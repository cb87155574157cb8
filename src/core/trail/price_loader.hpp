#pragma once
// Reads one store's entry of prices.json: its place (Independence or a fort of the
// route) and a whole-dollar price from 1 to 10,000 for every good the store sells (food
// per 10 lb, ammunition per box of 20, each catalog item). Nothing more and nothing
// less: a key the format does not name, a good left out or a price that is no whole
// number in range fails the entry. Pure.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/item_catalog.hpp"
#include "core/store/price_table.hpp"
#include "core/trail/landmarks.hpp"

namespace wayfarrow::trail {

// The highest price a table may hold.
inline constexpr store::Amount MAX_PRICE = 10'000;

// One entry as a store's prices, `landmarks` naming the forts it may stand at. On
// failure gives nothing and sets `failure` to "{field}: {message}".
std::optional<store::StorePrices> read_store_prices(const nlohmann::json& object, const std::vector<Landmark>& landmarks,
                                                    const state::ItemCatalog& item_catalog, std::string& failure);

}  // namespace wayfarrow::trail
