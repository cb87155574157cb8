#pragma once
// The authoritative state of one journey: day, miles, resources, party, inventory,
// wagon and story flags. It keeps no history and is never saved; the controller
// replaces it with a fresh one on restart.
//
// Owned by the controller and changed on the main thread only. It is a value type:
// the prefetch worker receives its own copy, so no lock is needed.
//
// Resources and item counts are 64-bit whole numbers. Every change saturates at the
// type's range, so even absurd amounts from a generated reply keep the state valid:
// resources and counts never drop below 0, an inventory entry is never below 1.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/biome.hpp"
#include "core/state/calendar.hpp"
#include "core/state/follow_up.hpp"
#include "core/state/hunt_record.hpp"
#include "core/state/item_catalog.hpp"
#include "core/state/journey_rules.hpp"
#include "core/state/party_member.hpp"
#include "core/state/travel_pace.hpp"
#include "core/state/weather.hpp"

namespace wayfarrow::state {

using Amount = std::int64_t;

// Story flags by name; only true is ever stored, so a present flag is a set flag.
using StoryFlags = std::map<std::string, bool, std::less<>>;

// Held items in order of first insertion; every count is at least 1.
using Inventory = std::vector<std::pair<std::string, Amount>>;

// The inventory every journey starts with: two rifles, cookware, four blankets and
// four sets of spare clothes.
Inventory starting_inventory();

// What one day asks of the party beyond the trail's plain rule of a gallon of water for
// each living member. The defaults are a steady day on filling rations.
struct DayCosts {
  // Food each living member eats, in quarter pounds (8 is the full 2 lb); the day's
  // total is rounded down to whole pounds.
  Amount food_quarters_per_member = 8;
  // Added to each living member's health after hunger and thirst (negative wears them
  // down, positive heals, never above 100).
  int health_change = 0;
  // Taken off the wagon's health.
  Amount wagon_wear = 0;
};

class GameState {
 public:
  // An empty party or inventory is replaced by the starting one.
  explicit GameState(std::vector<PartyMember> party = {}, Inventory inventory = {});

  Amount day = 1;
  Amount miles_traveled = 0;
  Amount target_miles = 2000;
  Amount position_x = 0;
  Amount position_y = 0;
  std::vector<PartyMember> party;
  Amount food = 500;
  Amount water = 100;
  Amount ammo = 50;
  Amount money = 200;
  Inventory inventory;
  BiomeType biome = BiomeType::PRAIRIE;
  WeatherType weather = WeatherType::CLEAR;
  Amount wagon_health = 100;
  // Story flags; only true is ever stored, so a present flag is a set flag.
  StoryFlags flags;
  // Follow-ups queued by choices and not yet due, in the order they were queued.
  std::vector<FollowUp> follow_ups;
  // The journal of the run; the journal effect appends to it.
  std::vector<std::string> run_history_summary;
  bool is_game_over = false;
  bool victory = false;
  // The calendar's first day and the camp's settings.
  CalendarDate departure = DEFAULT_DEPARTURE;
  Pace pace = Pace::STEADY;
  Rations rations = Rations::FILLING;
  // The hazards this journey plays with (both off in a bare state).
  JourneyRules rules;
  // How long each member's conditions still run: one entry for each entry of the
  // members' status_conditions that has begun its course.
  std::vector<ConditionCourse> condition_courses;
  // The hunts so far, oldest first.
  std::vector<HuntRecord> hunts;

  // Field by field; two states that compare equal draw the same screens.
  friend bool operator==(const GameState&, const GameState&) = default;

  // How many of `item_id` are held (0 when none).
  Amount item_count(std::string_view item_id) const;
  // True when at least `quantity` of the item are held.
  bool has_item(std::string_view item_id, Amount quantity = 1) const;
  // Adds to the count, appending a new id at the end of the order.
  // Throws std::invalid_argument("Cannot add negative quantity") for quantity < 0.
  void add_item(std::string_view item_id, Amount quantity = 1);
  // False (and no change) when not enough are held; an entry that reaches 0 is removed.
  // Throws std::invalid_argument("Cannot remove negative quantity") for quantity < 0.
  bool remove_item(std::string_view item_id, Amount quantity = 1);

  // One of "ammo", "food", "money", "water", "wagon_health" becomes max(0, old + delta);
  // there is no upper bound. Throws std::invalid_argument("Unknown resource: {name}").
  void modify_resource(std::string_view resource, Amount delta);

  // Food, water at 8.34 lb a gallon, half a pound a round of ammo, the items' catalog
  // weights and the wagon's own 400 lb.
  Amount calculate_wagon_weight(const ItemCatalog& item_catalog) const;

  // One day on the trail: day and miles advance, the living eat and drink, an empty
  // barrel costs health, and the end checks decide whether the journey is over.
  void advance_day(Amount miles = 15) { advance_day(miles, DayCosts{}); }
  // The same with the costs of the day's pace and rations (or of a day in camp).
  void advance_day(Amount miles, const DayCosts& costs);

  // The date of the current day: the departure plus the day counter less one.
  CalendarDate date() const { return add_days(departure, day - 1); }

  // The value of a whole-number field by its name, booleans as 1 or 0; nothing for a
  // name that is no numeric field (prerequisites read fields this way).
  std::optional<Amount> numeric_field(std::string_view field_name) const;

 private:
  Amount* resource_field(std::string_view resource);
};

}  // namespace wayfarrow::state
