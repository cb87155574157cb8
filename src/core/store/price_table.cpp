/*
 * Looks up a store's prices by place, and a good's buy and sale prices at that store.
 */
#include "core/store/price_table.hpp"

#include <algorithm>

namespace wayfarrow::store {

Amount StorePrices::price_of(std::string_view good) const {
  const auto found = prices.find(good);
  return found != prices.end() ? found->second : 0;
}

Amount StorePrices::sale_price_of(std::string_view good) const {
  // Integer division rounds down: a good priced 15 sells for 7, and one priced 1 sells for 0.
  return buys_from_party() ? price_of(good) / 2 : 0;
}

const StorePrices* PriceTable::at(std::string_view place) const {
  const auto found =
      std::find_if(stores_.begin(), stores_.end(), [&](const StorePrices& s) { return s.place == place; });
  // A linear search, so if a place appears twice the first store wins.
  return found != stores_.end() ? &*found : nullptr;
}

}  // namespace wayfarrow::store
