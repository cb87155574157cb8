#pragma once
// The stores' prices, read from the trail's data (prices.json): for Independence and
// each fort that keeps a store, the local price of every good in whole dollars. Food is
// priced per step of 10 lb, ammunition per box of 20 rounds, every catalog item apiece.
// A place whose prices failed the check at load has no entry: its store is closed.
//
// Read once at start and never changed, so a table is shared read-only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::store {

using Amount = std::int64_t;

// The place id of the store at the start of the trail.
inline constexpr std::string_view INDEPENDENCE = "independence";
inline constexpr std::string_view INDEPENDENCE_NAME = "Independence";

// The ids of the two goods that are not catalog items.
inline constexpr std::string_view FOOD = "food";
inline constexpr std::string_view AMMO = "ammo";

// One store's prices.
struct StorePrices {
  std::string place;  // "independence" or a fort landmark's id
  std::string name;   // "Fort Hall"
  // Good id ("food", "ammo" or a catalog item id) to its price for one unit.
  std::map<std::string, Amount, std::less<>> prices;

  // The price of one unit of `good`, or 0 when the store does not sell it.
  Amount price_of(std::string_view good) const;
  // What the store pays for one unit: half its price, rounded down (0 at Independence,
  // which buys nothing).
  Amount sale_price_of(std::string_view good) const;
  // Whether the party can sell here: at the forts, not at Independence.
  bool buys_from_party() const { return place != INDEPENDENCE; }

  friend bool operator==(const StorePrices&, const StorePrices&) = default;
};

class PriceTable {
 public:
  PriceTable() = default;
  explicit PriceTable(std::vector<StorePrices> stores) : stores_(std::move(stores)) {}

  // The store at `place`, or nullptr when it has none (or its prices were left out).
  const StorePrices* at(std::string_view place) const;
  const std::vector<StorePrices>& stores() const { return stores_; }

 private:
  std::vector<StorePrices> stores_;
};

}  // namespace wayfarrow::store
