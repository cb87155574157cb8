/*
 * Checks one store entry of parsed JSON in a fixed order: its keys, then its place, then its
 * prices against the goods the store sells. It stops at the first problem and writes the message
 * into failure. The goods come from store_goods on the same catalog, so an item the catalog lacks
 * can neither be priced nor be required.
 */
#include "core/trail/price_loader.hpp"

#include <algorithm>

#include "core/store/store_order.hpp"

namespace wayfarrow::trail {

using nlohmann::json;

namespace {

// Sets the message and gives nothing, so each check can fail in a single return.
std::optional<store::StorePrices> fail(std::string& failure, std::string text) {
  failure = std::move(text);
  return std::nullopt;
}

}  // namespace

std::optional<store::StorePrices> read_store_prices(const json& object, const std::vector<Landmark>& landmarks,
                                                    const state::ItemCatalog& item_catalog, std::string& failure) {
  if (!object.is_object()) return fail(failure, std::string("store: must be an object, not ") + object.type_name());
  for (const auto& item : object.items()) {
    // Any key other than place and prices fails the entry, before place is even read.
    if (item.key() != "place" && item.key() != "prices") return fail(failure, item.key() + ": unknown key");
  }
  if (!object.contains("place") || !object.at("place").is_string()) return fail(failure, "place: missing or not text");
  store::StorePrices store;
  store.place = object.at("place").get<std::string>();
  if (store.place == store::INDEPENDENCE) {
    store.name = std::string(store::INDEPENDENCE_NAME);
  } else {
    // Any place other than Independence must be the id of a landmark of kind "fort", and the store
    // takes that landmark's name.
    const auto fort = std::find_if(landmarks.begin(), landmarks.end(),
                                   [&](const Landmark& l) { return l.id == store.place && l.kind == "fort"; });
    if (fort == landmarks.end()) return fail(failure, "place: must be \"independence\" or a fort of the route");
    store.name = fort->name;
  }
  if (!object.contains("prices") || !object.at("prices").is_object()) {
    return fail(failure, "prices: missing or not an object");
  }
  const json& prices = object.at("prices");
  const std::vector<store::Good> goods = store::store_goods(item_catalog);
  for (const auto& item : prices.items()) {
    // First pass: every priced key must be a good the store sells, so a price for "water" or an
    // unknown item fails here.
    if (std::none_of(goods.begin(), goods.end(), [&](const store::Good& g) { return g.id == item.key(); })) {
      return fail(failure, "prices." + item.key() + ": no good the store sells (water is not sold)");
    }
  }
  for (const store::Good& good : goods) {
    const std::string field = "prices." + good.id;
    // Second pass: every good the store sells must have a price, so a good left out fails the
    // entry.
    if (!prices.contains(good.id)) return fail(failure, field + ": missing");
    const json& price = prices.at(good.id);
    // Only integer JSON numbers pass, and the value is read only after that test succeeds. 2.5,
    // "20", 0 and 10,001 all fail.
    if (!price.is_number_integer() || price.get<long long>() < 1 || price.get<long long>() > MAX_PRICE) {
      return fail(failure, field + ": must be a whole number of dollars from 1 to " + store::with_commas(MAX_PRICE));
    }
    store.prices.emplace(good.id, price.get<store::Amount>());
  }
  return store;
}

}  // namespace wayfarrow::trail
