/*
 * Checks the hunting-ground rules. Each trail stretch name maps to a ground type and a set of game
 * species, and a name outside the table gets the prairie rule. The checks also cover how the
 * season and recent nearby hunts thin the game, and, through a real Hunt, that the opening animal
 * count follows all three.
 */
#include "core/hunt/hunting_ground.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/hunt/hunt.hpp"
#include "core/trail/trail_segments.hpp"

namespace {

using namespace wayfarrow::hunt;
using wayfarrow::state::HuntRecord;

// A set makes the comparison ignore the order and any repeats in the rule's game list.
std::set<Species> species_of(const GroundRule& rule) {
  std::set<Species> s;
  for (const auto& g : rule.game) s.insert(g.species);
  return s;
}

TEST(HuntingGroundTest, EachStretchHasTheGroundAndGameOfItsCountry) {
  struct Case {
    const char* stretch;
    Ground ground;
    std::set<Species> game;
  };
  using enum Species;
  const Case cases[] = {
      {"Eastern Plains", Ground::PRAIRIE, {BISON, ANTELOPE, RABBIT, GROUSE}},
      {"Kansas River", Ground::RIVER_BOTTOMS, {DEER, BISON, RABBIT, GROUSE}},
      {"Western Plains", Ground::PRAIRIE, {BISON, ANTELOPE, RABBIT, GROUSE}},
      {"Rocky Mountains", Ground::TIMBER, {DEER, ELK, GROUSE, RABBIT}},
      {"Idaho Valley", Ground::SAGE, {ANTELOPE, RABBIT, GROUSE, BISON}},
      {"Blue Mountains", Ground::TIMBER, {DEER, ELK, GROUSE, RABBIT}},
      {"Oregon Country", Ground::RIVER_BOTTOMS, {DEER, BISON, RABBIT, GROUSE}},
      {"Nowhere In Particular", Ground::PRAIRIE, {BISON, ANTELOPE, RABBIT, GROUSE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stretch);
    EXPECT_EQ(ground_rule(c.stretch).ground, c.ground);
    EXPECT_EQ(species_of(ground_rule(c.stretch)), c.game);
  }
  // Every stretch of the trail is named in the table (none falls back to the prairie
  // by a typing slip).
  for (const auto& segment : wayfarrow::ui::TRAIL_SEGMENTS) {
    SCOPED_TRACE(std::string(segment.name));
    if (segment.name == "Eastern Plains" || segment.name == "Western Plains") continue;
    // This compares addresses, not contents. Western Plains shares Eastern Plains' contents on
    // purpose. Any other segment whose name misses the table would come back as the very same rule
    // object as Eastern Plains, and fail here.
    EXPECT_NE(&ground_rule(segment.name), &ground_rule("Eastern Plains"));
  }
}

TEST(HuntingGroundTest, TheGameThinsLateInTheSeason) {
  // April to June give the full share; July to November fall below it and never rise month to
  // month.
  for (int month = 4; month <= 6; ++month) EXPECT_EQ(season_share(month), 1.0) << month;
  double last = 1.0;
  for (int month = 7; month <= 11; ++month) {
    EXPECT_LT(season_share(month), 1.0) << month;
    EXPECT_LE(season_share(month), last) << month;
    last = season_share(month);
  }
  EXPECT_LT(season_share(10), season_share(7));
  const GroundRule& plains = ground_rule("Western Plains");
  // With full season and no scarcity, Western Plains opens with 9 animals; the third argument is
  // the scarcity share.
  EXPECT_EQ(animals_at_open(plains, season_share(5), 1.0), 9);
  EXPECT_LT(animals_at_open(plains, season_share(10), 1.0), 9);
  // Never an empty field.
  EXPECT_EQ(animals_at_open(plains, 0.0, 0.0), 1);
}

TEST(HuntingGroundTest, RecentHuntsNearbyThinTheGameAndOldOrFarOnesDoNot) {
  struct Case {
    const char* name;
    std::vector<HuntRecord> hunts;
    double share;
  };
  // Each hunt that is both recent and near divides the share by 1.6. Recent means within six days:
  // from day 40, day 34 counts and day 33 does not. Near means within 150 miles: from mile 600,
  // mile 450 counts and 449 does not. Several such hunts multiply.
  const double one = 1.0 / 1.6;
  // The party stands at mile 600 on day 40.
  const Case cases[] = {
      {"none", {}, 1.0},
      {"yesterday, here", {{39, 600}}, one},
      {"six days ago, 150 miles back", {{34, 450}}, one},
      {"seven days ago", {{33, 600}}, 1.0},
      {"151 miles back", {{39, 449}}, 1.0},
      {"two recent", {{38, 580}, {39, 590}}, one * one},
      {"one recent, one old", {{20, 300}, {39, 590}}, one},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(scarcity_share(c.hunts, 40, 600), c.share);
  }
}

// The opening count follows the ground, the season and the scarcity through the hunt
// itself, not only through the formula.
TEST(HuntingGroundTest, AHuntOpensWithFewerAnimalsLateAndWhereThePartyHuntedLately) {
  HuntSetup setup;
  setup.stretch = "Western Plains";
  setup.rounds = 10;
  setup.seed = 7;
  // The default setup's month gives the full season share, so the plains open at their full 9.
  EXPECT_EQ(Hunt(setup).opening_count(), 9);
  EXPECT_EQ(Hunt(setup).animals().size(), 9u);
  setup.month = 10;
  EXPECT_EQ(Hunt(setup).opening_count(), 5);  // 9 x 0.5, rounded
  setup.month = 5;
  // Both hunts fall inside the window from day 41 at mile 600. So the share is 1 / 1.6 / 1.6 ≈
  // 0.39, and 9 × 0.39 ≈ 3.5 rounds to 4.
  setup.scarcity = scarcity_share({{39, 600}, {40, 600}}, 41, 600);
  EXPECT_EQ(Hunt(setup).opening_count(), 4);  // 9 / 1.6 / 1.6, rounded
}

}  // namespace
