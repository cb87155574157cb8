#include "core/state/game_state.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/base/saturating.hpp"

namespace wayfarrow::state {

using base::saturating_add;
using base::saturating_mul;

namespace {

constexpr Amount FOOD_PER_MEMBER = 2;
constexpr Amount WATER_PER_MEMBER = 1;
constexpr int HUNGER_HEALTH_LOSS = 10;
constexpr int THIRST_HEALTH_LOSS = 15;
constexpr Amount EMPTY_WAGON_WEIGHT = 400;

void lose_health(PartyMember& member, int amount) { member.health = std::max(0, member.health - amount); }

}  // namespace

Inventory starting_inventory() {
  return {{"itm_rifle", 2}, {"itm_cookware", 1}, {"itm_blanket", 4}, {"itm_spare_clothes", 4}};
}

GameState::GameState(std::vector<PartyMember> party_members, Inventory starting_items)
    : party(std::move(party_members)), inventory(std::move(starting_items)) {
  if (party.empty()) party = starting_party();
  if (inventory.empty()) inventory = starting_inventory();
}

Amount GameState::item_count(std::string_view item_id) const {
  const auto it = std::find_if(inventory.begin(), inventory.end(),
                               [&](const auto& entry) { return entry.first == item_id; });
  return it != inventory.end() ? it->second : 0;
}

bool GameState::has_item(std::string_view item_id, Amount quantity) const {
  return item_count(item_id) >= quantity;
}

void GameState::add_item(std::string_view item_id, Amount quantity) {
  if (quantity < 0) throw std::invalid_argument("Cannot add negative quantity");
  const auto it = std::find_if(inventory.begin(), inventory.end(),
                               [&](const auto& entry) { return entry.first == item_id; });
  if (it != inventory.end()) {
    it->second = saturating_add(it->second, quantity);
  } else if (quantity > 0) {
    inventory.emplace_back(std::string(item_id), quantity);
  }
  // Adding 0 of an item not held would leave an entry at 0, which the inventory never
  // holds; it is simply nothing to add.
}

bool GameState::remove_item(std::string_view item_id, Amount quantity) {
  if (quantity < 0) throw std::invalid_argument("Cannot remove negative quantity");
  if (!has_item(item_id, quantity)) return false;
  const auto it = std::find_if(inventory.begin(), inventory.end(),
                               [&](const auto& entry) { return entry.first == item_id; });
  if (it == inventory.end()) return true;  // removing 0 of an item not held
  it->second -= quantity;
  if (it->second <= 0) inventory.erase(it);
  return true;
}

Amount* GameState::resource_field(std::string_view resource) {
  if (resource == "ammo") return &ammo;
  if (resource == "food") return &food;
  if (resource == "money") return &money;
  if (resource == "water") return &water;
  if (resource == "wagon_health") return &wagon_health;
  return nullptr;
}

void GameState::modify_resource(std::string_view resource, Amount delta) {
  Amount* field = resource_field(resource);
  if (field == nullptr) throw std::invalid_argument("Unknown resource: " + std::string(resource));
  *field = std::max<Amount>(0, saturating_add(*field, delta));
}

Amount GameState::calculate_wagon_weight(const ItemCatalog& item_catalog) const {
  // A gallon of water weighs 8.34 lb and a round half a pound, each truncated on its
  // own. The water product is split so that it cannot overflow: w * 834 / 100 equals
  // (w / 100) * 834 + (w % 100) * 834 / 100 for w >= 0.
  const Amount water_weight =
      saturating_add(saturating_mul<Amount>(water / 100, 834), (water % 100) * 834 / 100);
  Amount total = saturating_add(food, water_weight);
  total = saturating_add(total, ammo / 2);
  for (const auto& [item_id, count] : inventory) {
    total = saturating_add(total, saturating_mul<Amount>(item_catalog.get_weight(item_id), count));
  }
  return saturating_add(total, EMPTY_WAGON_WEIGHT);
}

void GameState::advance_day(Amount miles, const DayCosts& costs) {
  day = saturating_add<Amount>(day, 1);
  miles_traveled = saturating_add(miles_traveled, miles);

  // Those alive at dawn eat, drink and suffer today, even if today kills them.
  std::vector<PartyMember*> living;
  for (auto& member : party) {
    if (member.is_alive()) living.push_back(&member);
  }
  const auto living_count = static_cast<Amount>(living.size());
  // Quarter pounds, so that lean rations can feed an odd number of mouths; full rations
  // come out at exactly FOOD_PER_MEMBER pounds each.
  const Amount quarters = std::clamp<Amount>(costs.food_quarters_per_member, 0, 4 * FOOD_PER_MEMBER);
  modify_resource("food", -(quarters * living_count / 4));
  modify_resource("water", -WATER_PER_MEMBER * living_count);

  if (food <= 0) {
    for (auto* member : living) lose_health(*member, HUNGER_HEALTH_LOSS);
  }
  if (water <= 0) {
    for (auto* member : living) lose_health(*member, THIRST_HEALTH_LOSS);
  }
  if (costs.health_change < 0) {
    for (auto* member : living) lose_health(*member, -std::max(costs.health_change, -100));
  } else if (costs.health_change > 0) {
    // Only those still standing at dusk recover; the day's hunger may have killed some.
    for (auto* member : living) {
      if (member->is_alive()) member->health = std::min(100, member->health + std::min(costs.health_change, 100));
    }
  }
  if (costs.wagon_wear > 0) wagon_health = std::max<Amount>(0, base::saturating_sub(wagon_health, costs.wagon_wear));

  // Arrival is tested first: reaching Oregon wins even on the day the last member dies.
  const bool everyone_dead = std::all_of(party.begin(), party.end(),
                                         [](const PartyMember& m) { return m.health <= 0; });
  if (miles_traveled >= target_miles) {
    is_game_over = true;
    victory = true;
  } else if (everyone_dead || wagon_health <= 0) {
    is_game_over = true;
    victory = false;
  }
}

std::optional<Amount> GameState::numeric_field(std::string_view field_name) const {
  if (field_name == "day") return day;
  if (field_name == "miles_traveled") return miles_traveled;
  if (field_name == "target_miles") return target_miles;
  if (field_name == "position_x") return position_x;
  if (field_name == "position_y") return position_y;
  if (field_name == "food") return food;
  if (field_name == "water") return water;
  if (field_name == "ammo") return ammo;
  if (field_name == "money") return money;
  if (field_name == "wagon_health") return wagon_health;
  if (field_name == "is_game_over") return is_game_over ? 1 : 0;
  if (field_name == "victory") return victory ? 1 : 0;
  return std::nullopt;
}

}  // namespace wayfarrow::state
