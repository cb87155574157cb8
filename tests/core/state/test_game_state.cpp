/*
 * Checks GameState by itself: its starting values, resource changes by name, the ordered
 * inventory, wagon weight, daily consumption and how a journey ends. advance_day is called with no
 * arguments or with miles alone, so these tests show its defaults. Four members each eat 2 lb of
 * food and drink 1 gallon of water a day, and they lose health when either runs short.
 * numeric_field reads the named fields back as numbers.
 */
#include "core/state/game_state.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using wayfarrow::state::Amount;
using wayfarrow::state::GameState;
using wayfarrow::state::ItemCatalog;

constexpr Amount MAX = std::numeric_limits<Amount>::max();

// Collects the inventory ids in iteration order, which the tests compare with the order the items
// were inserted.
std::vector<std::string> inventory_ids(const GameState& s) {
  std::vector<std::string> ids;
  for (const auto& [id, count] : s.inventory) ids.push_back(id);
  return ids;
}

// Against the default catalog the starting wagon weighs 1,822 lb, the same figure the overload
// test starts from.
TEST(GameState, FreshJourneyStartsWithTheDefaults) {
  const GameState s;
  EXPECT_EQ(s.day, 1);
  EXPECT_EQ(s.miles_traveled, 0);
  EXPECT_EQ(s.target_miles, 2000);
  EXPECT_EQ(s.food, 500);
  EXPECT_EQ(s.water, 100);
  EXPECT_EQ(s.ammo, 50);
  EXPECT_EQ(s.money, 200);
  EXPECT_EQ(s.wagon_health, 100);
  ASSERT_EQ(s.party.size(), 4u);
  const char* names[] = {"Sarah", "John", "Mary", "Tom"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.party[i].name, names[i]);
    EXPECT_EQ(s.party[i].health, 100);
  }
  EXPECT_EQ(inventory_ids(s),
            (std::vector<std::string>{"itm_rifle", "itm_cookware", "itm_blanket", "itm_spare_clothes"}));
  EXPECT_EQ(s.calculate_wagon_weight(ItemCatalog{}), 1822);
}

// Changes are clamped below at 0 and saturate at the top of Amount. Adding MAX twice therefore
// stays at MAX, and adding Amount's minimum leaves 0.
TEST(GameState, ModifyResourceClampsAtZeroWithNoUpperBound) {
  GameState s;
  s.modify_resource("food", -600);
  EXPECT_EQ(s.food, 0);
  s.modify_resource("wagon_health", 50);
  EXPECT_EQ(s.wagon_health, 150);
  s.modify_resource("money", MAX);
  s.modify_resource("money", MAX);
  EXPECT_EQ(s.money, MAX);  // saturates instead of overflowing
  s.modify_resource("ammo", std::numeric_limits<Amount>::min());
  EXPECT_EQ(s.ammo, 0);
}

TEST(GameState, UnknownResourceFailsAndChangesNothing) {
  GameState s;
  const GameState before = s;
  try {
    s.modify_resource("health", 5);
    FAIL() << "expected invalid_argument";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown resource: health");
  }
  EXPECT_EQ(s.food, before.food);
  EXPECT_EQ(s.wagon_health, before.wagon_health);
}

// Removing every unit of an item drops its entry, so re-adding it puts it last. Removing more than
// is held fails and keeps the count, and adding MAX to 4 blankets stays at MAX.
TEST(GameState, ItemsKeepInsertionOrderAndNeverHoldZero) {
  GameState s;
  EXPECT_FALSE(s.remove_item("itm_rope"));
  EXPECT_TRUE(s.remove_item("itm_rifle", 2));
  EXPECT_FALSE(s.has_item("itm_rifle"));
  s.add_item("itm_rifle");
  EXPECT_EQ(inventory_ids(s).back(), "itm_rifle");
  s.add_item("itm_rope", 0);  // nothing to add: no entry at 0 appears
  EXPECT_EQ(s.item_count("itm_rope"), 0);
  for (const auto& [id, count] : s.inventory) EXPECT_GE(count, 1) << id;
  EXPECT_FALSE(s.remove_item("itm_blanket", 5));
  EXPECT_EQ(s.item_count("itm_blanket"), 4);
  s.add_item("itm_blanket", MAX);
  EXPECT_EQ(s.item_count("itm_blanket"), MAX);
}

// Each inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception.
// Afterwards neither count has moved.
TEST(GameState, NegativeQuantitiesAreRejected) {
  GameState s;
  EXPECT_THROW(
      {
        try {
          s.add_item("itm_rope", -1);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "Cannot add negative quantity");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(
      {
        try {
          s.remove_item("itm_rifle", -1);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "Cannot remove negative quantity");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_EQ(s.item_count("itm_rope"), 0);
  EXPECT_EQ(s.item_count("itm_rifle"), 2);
}

// Water weighs 8.34 lb a gallon and ammunition half a pound a round, and each product is truncated
// on its own. An id the catalog lacks weighs nothing, and two axles weigh 120.
TEST(GameState, WagonWeightTruncatesEachProductAndSaturates) {
  const ItemCatalog catalog;
  GameState s;
  s.water = 3;  // 25.02 -> 25
  s.ammo = 7;   // 3.5 -> 3
  s.food = 0;
  s.inventory = {{"itm_unknown", 9}, {"itm_axle", 2}};
  EXPECT_EQ(s.calculate_wagon_weight(catalog), 25 + 3 + 120 + 400);
  s.water = MAX;
  // A water count at the top of Amount saturates the total instead of wrapping.
  EXPECT_EQ(s.calculate_wagon_weight(catalog), MAX);
}

// Four members use 8 lb of food and 4 gallons of water a day, so after 24 days 308 lb and 4
// gallons remain. The 25th day drinks the last of it and already costs each member 15 health.
// Health then falls from 85 to 10 over five more days and to 0 on the 31st, which leaves the
// counter at 32.
TEST(GameState, TwentyFiveDaysEmptyTheWaterAndThirtyOneEndTheJourney) {
  GameState s;
  for (int i = 0; i < 24; ++i) s.advance_day();
  EXPECT_EQ(s.food, 308);
  EXPECT_EQ(s.water, 4);
  for (const auto& m : s.party) EXPECT_EQ(m.health, 100);
  s.advance_day();
  EXPECT_EQ(s.water, 0);
  for (const auto& m : s.party) EXPECT_EQ(m.health, 85);
  for (int i = 0; i < 5; ++i) s.advance_day();
  EXPECT_FALSE(s.is_game_over);
  s.advance_day();
  EXPECT_EQ(s.day, 32);
  for (const auto& m : s.party) EXPECT_EQ(m.health, 0);
  EXPECT_TRUE(s.is_game_over);
  EXPECT_FALSE(s.victory);
}

// Six pounds of food for four mouths empties the barrel and costs each member 10. On a dry day a
// member at 5 health dies. On the next day only the three living eat and drink: 6 lb of food and 3
// gallons of water.
TEST(GameState, ConsumptionCountsOnlyThoseAliveAtDawn) {
  GameState s;
  s.food = 6;
  s.advance_day();
  EXPECT_EQ(s.food, 0);
  for (const auto& m : s.party) EXPECT_EQ(m.health, 90);

  GameState t;
  t.water = 0;
  t.party[0].health = 5;
  t.advance_day();
  EXPECT_EQ(t.party[0].health, 0);
  const Amount food = t.food;
  t.water = 10;
  t.advance_day();
  EXPECT_EQ(food - t.food, 6);
  EXPECT_EQ(t.water, 7);
}

// From 1,990 miles, 12 more reach the 2,000-mile goal and win even with a dead party or a broken
// wagon. With 5 more the journey falls short: a dead party or a wagon at or below 0 then ends in
// defeat, while a wagon at 1 keeps going.
TEST(GameState, EndChecksPreferArrivalThenDeathThenWagon) {
  struct Case {
    const char* name;
    Amount miles;
    bool all_dead;
    Amount wagon;
    bool over;
    bool victory;
  };
  const Case cases[] = {
      {"arrival beats a dead party", 12, true, 100, true, true},
      {"dead party short of goal", 5, true, 100, true, false},
      {"arrival beats a broken wagon", 12, false, 0, true, true},
      {"broken wagon short of goal", 5, false, -3, true, false},
      {"nothing ends", 5, false, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s;
    s.miles_traveled = 1990;
    if (c.all_dead) {
      for (auto& m : s.party) m.health = 0;
    }
    s.wagon_health = c.wagon;
    s.advance_day(c.miles);
    EXPECT_EQ(s.is_game_over, c.over);
    EXPECT_EQ(s.victory, c.victory);
  }
}

// Flags read as 0 or 1, and names that are not numeric fields give nullopt.
TEST(GameState, NumericFieldsReadByName) {
  GameState s;
  s.is_game_over = true;
  EXPECT_EQ(s.numeric_field("money"), 200);
  EXPECT_EQ(s.numeric_field("target_miles"), 2000);
  EXPECT_EQ(s.numeric_field("is_game_over"), 1);
  EXPECT_EQ(s.numeric_field("victory"), 0);
  EXPECT_EQ(s.numeric_field("party"), std::nullopt);
  EXPECT_EQ(s.numeric_field("advance_day"), std::nullopt);
}

}  // namespace
