#pragma once
// The fixed registry of the ten item ids that may stand in an inventory, with their
// display names and weights in pounds. Built once by the controller and never changed,
// so it is read from both threads without a lock.

#include <map>
#include <string>
#include <string_view>

namespace wayfarrow::state {

class ItemCatalog {
 public:
  using Names = std::map<std::string, std::string, std::less<>>;
  using Weights = std::map<std::string, int, std::less<>>;

  // An empty table is replaced by the built-in one (names and weights independently).
  explicit ItemCatalog(Names items = {}, Weights weights = {});

  // True when `item_id` is a known item.
  bool has_item(std::string_view item_id) const;
  // The display name, or the id itself for an unknown item.
  std::string get_name(std::string_view item_id) const;
  // The weight in pounds, or 0 for an unknown item.
  int get_weight(std::string_view item_id) const;

  const Names& items() const { return items_; }
  const Weights& weights() const { return weights_; }

 private:
  Names items_;
  Weights weights_;
};

}  // namespace wayfarrow::state
