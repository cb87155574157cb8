/*
 * Exercises the daily travel rules of the runner: how an overloaded wagon cuts the miles rolled,
 * which warnings the day's food, water and health produce, the closing lines of a finished
 * journey, and how pace, rations and rest turn into health, wagon and food costs. The pace tests
 * feed travel_costs into GameState::advance_day, so the runner's numbers and the state's
 * consumption are checked together. Costs given per ten days are spread over the days by
 * share_on_day, and the loops over days 2 to 11 add those shares back up to whole ten-day totals.
 */
#include "core/runner/travel_day.hpp"

#include <gtest/gtest.h>

namespace {

using namespace wayfarrow::runner;
using wayfarrow::state::GameState;
using wayfarrow::ui::LogCategory;

// Each full 200 lb above 2,000 costs a mile, but the day never drops below 5 miles. At 2,399 lb
// that is one step, a penalty of 1. At 4,600 lb it is 13 steps, so a roll of 18 gives 5 miles with
// penalty 13, while a roll of 12 stops at 5 with penalty 7. A weight near the top of Amount still
// yields penalty 7.
TEST(TravelDay, OverloadCostsAMilePerFullTwoHundredPoundsDownToFive) {
  struct Case {
    wayfarrow::state::Amount weight;
    int rolled;
    int miles;
    int penalty;
  };
  // Each case gives the weight and the rolled miles, then the expected miles and penalty; 1,822 lb
  // is the starting wagon's weight.
  const Case cases[] = {
      {1822, 15, 15, 0}, {2000, 12, 12, 0}, {2001, 18, 18, 0}, {2199, 18, 18, 0}, {2200, 18, 17, 1},
      {2399, 18, 17, 1}, {2400, 18, 16, 2}, {4600, 18, 5, 13}, {4600, 12, 5, 7},  {9'000'000'000'000'000'000, 12, 5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    const TravelMiles t = apply_overload(c.weight, c.rolled);
    EXPECT_EQ(t.miles, c.miles);
    EXPECT_EQ(t.penalty, c.penalty);
  }
}

// Food below 50 lb gives a warning that cites the pounds, and by 19 lb a single danger line takes
// its place. Water at 10 gallons warns and at 9 is a danger, and food lines come before water
// lines. Only members with health above 0 and below 50 count as ailing: one alone is named, two or
// more are counted, and 50 is not ailing.
TEST(TravelDay, WarningsFollowFoodWaterAndAilingMembers) {
  struct Case {
    const char* name;
    wayfarrow::state::Amount food, water;
    std::vector<int> health;
    std::vector<std::pair<std::string, LogCategory>> expected;
  };
  const Case cases[] = {
      {"all well", 50, 20, {100, 100, 100, 100}, {}},
      {"food low", 49, 20, {100, 100, 100, 100},
       {{"Food stores dwindling (49 lbs left). Should consider hunting soon.", LogCategory::WARNING}}},
      {"food and water critical", 19, 9, {100, 100, 100, 100},
       {{"The food barrel scrapes near empty. Hunger gnaws at everyone's belly.", LogCategory::DANGER},
        {"Canteens nearly dry. Lips crack. Eyes desperately scan for water.", LogCategory::DANGER}}},
      {"water low", 100, 10, {100, 100, 100, 100},
       {{"Water running low (10 gallons). Must find a creek.", LogCategory::WARNING}}},
      {"the dead do not ail", 100, 100, {100, 0, 50, 50}, {}},
      {"one ailing beside the dead", 100, 100, {100, 0, 39, 0},
       {{"Mary looks pale and weak. Health declining.", LogCategory::WARNING}}},
      {"two ailing", 100, 100, {49, 100, 10, 100},
       {{"2 family members are ailing. Morale is low.", LogCategory::WARNING}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s;
    s.food = c.food;
    s.water = c.water;
    // Each case supplies four health values, one for each party member.
    for (std::size_t i = 0; i < 4; ++i) s.party[i].health = c.health[i];
    const auto lines = travel_warnings(s);
    ASSERT_EQ(lines.size(), c.expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.expected[i].first);
      EXPECT_EQ(lines[i].category, c.expected[i].second);
    }
  }
}

// Victory gives three lines, the second citing the day counter and the miles. A wagon at 0 health
// takes precedence over a dead party, and a dead party alone ends on a DANGER line.
TEST(TravelDay, JourneyEndLinesTellVictoryWagonOrFamily) {
  GameState won;
  won.victory = true;
  won.day = 140;
  won.miles_traveled = 2011;
  const auto v = journey_end_lines(won);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].text, "The Willamette Valley spreads before you\xE2\x80\x94green, fertile, endless!");
  EXPECT_EQ(v[1].text, "Oregon City at last! After 140 days and 2011 miles, your family is safe.");
  EXPECT_EQ(v[2].category, LogCategory::SUCCESS);

  GameState broken;  // the wagon lines win when both the wagon and the family are lost
  broken.wagon_health = 0;
  for (auto& m : broken.party) m.health = 0;
  EXPECT_EQ(journey_end_lines(broken).front().text, "With a final crack, the wagon axle snaps beyond repair.");

  GameState lost;
  for (auto& m : lost.party) m.health = 0;
  const auto d = journey_end_lines(lost);
  EXPECT_EQ(d.front().text, "The final member of your party breathes their last.");
  EXPECT_EQ(d.back().category, LogCategory::DANGER);
}

}  // namespace

namespace {

using wayfarrow::state::Pace;
using wayfarrow::state::Rations;

// For every amount and every starting day, each of ten consecutive days gets per_ten/10 or one
// more, and the shares add up to per_ten exactly. With 3, for example, three days carry 1 and
// seven carry 0. A start near the top of Amount still sums correctly.
TEST(TravelDayPace, CostsSpreadSoThatAnyTenDaysBearTheWholeAmount) {
  for (const int per_ten : {0, 1, 3, 4, 10, 25}) {
    for (const wayfarrow::state::Amount first : {1LL, 2LL, 7LL, 123LL, 9'000'000'000'000'000'000LL}) {
      SCOPED_TRACE(std::to_string(per_ten) + " from day " + std::to_string(first));
      int total = 0;
      for (wayfarrow::state::Amount day = first; day < first + 10; ++day) {
        const int share = share_on_day(per_ten, day);
        EXPECT_GE(share, per_ten / 10);
        EXPECT_LE(share, per_ten / 10 + 1);
        total += share;
      }
      EXPECT_EQ(total, per_ten);
    }
  }
}

// Steady keeps the 16 rolled miles, strenuous makes 20 and grueling 24. Over ten days grueling
// costs each member 25 health and the wagon 8, and bare bones costs 20, so the two together cost
// 45. Rations set food at 2, 1.5 or 1 lb a head, so four members eat 8, 6 or 4 lb.
TEST(TravelDayPace, HarderPaceMakesMoreMilesAndWearsPartyAndWagon) {
  struct Case {
    Pace pace;
    Rations rations;
    int miles_from_16;
    int food_for_four;        // pounds a day for four living members
    int health_over_ten_days;  // lost by each member
    int wagon_over_ten_days;
  };
  const Case cases[] = {
      {Pace::STEADY, Rations::FILLING, 16, 8, 0, 0},
      {Pace::STRENUOUS, Rations::FILLING, 20, 8, 8, 3},
      {Pace::GRUELING, Rations::FILLING, 24, 8, 25, 8},
      {Pace::STEADY, Rations::MEAGER, 16, 6, 8, 0},
      {Pace::STEADY, Rations::BARE_BONES, 16, 4, 20, 0},
      {Pace::GRUELING, Rations::BARE_BONES, 24, 4, 45, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_string(c.pace)) + " on " + std::string(to_string(c.rations)));
    EXPECT_EQ(paced_miles(16, c.pace), c.miles_from_16);
    int health = 0;
    wayfarrow::state::Amount wagon = 0;
    for (wayfarrow::state::Amount day = 2; day < 12; ++day) {
      const auto costs = travel_costs(c.pace, c.rations, day);
      EXPECT_LE(costs.health_change, 0);
      // health_change is a loss when it is negative, so subtracting it adds up the points lost.
      health -= costs.health_change;
      wagon += costs.wagon_wear;
    }
    EXPECT_EQ(health, c.health_over_ten_days);
    EXPECT_EQ(wagon, c.wagon_over_ten_days);

    GameState s;
    // One day of 10 miles with day 2's costs uses one day's food and water: 500 lb less the
    // rations, and 100 gallons less four.
    s.advance_day(10, travel_costs(c.pace, c.rations, 2));
    EXPECT_EQ(s.food, 500 - c.food_for_four);
    EXPECT_EQ(s.water, 96);  // rations are food; water stays a gallon each
  }
  // Lean rations round the day's food down to whole pounds: three mouths on meager
  // rations eat 4 lb (4.5), on bare bones 3.
  GameState three;
  three.party[3].health = 0;
  three.advance_day(10, travel_costs(Pace::STEADY, Rations::MEAGER, 2));
  EXPECT_EQ(three.food, 496);
  three.advance_day(10, travel_costs(Pace::STEADY, Rations::BARE_BONES, 3));
  EXPECT_EQ(three.food, 493);
}

// With the wagon and every member at 1, ten days of grueling on bare bones are enough to end the
// journey in defeat. The loop stops as soon as the game is over.
TEST(TravelDayPace, WearCanBreakTheWagonAndKillTheParty) {
  GameState s;
  s.wagon_health = 1;
  for (auto& m : s.party) m.health = 1;
  // Day 2 is the first of its ten: grueling wears at least a point of each on some day
  // of the ten, and bare bones more.
  for (wayfarrow::state::Amount day = 2; day < 12 && !s.is_game_over; ++day) {
    s.advance_day(20, travel_costs(Pace::GRUELING, Rations::BARE_BONES, day));
  }
  EXPECT_TRUE(s.is_game_over);
  EXPECT_FALSE(s.victory);
}

// Mary's skill of 4 is the best in the default party, and with her dead the best falls to 0.
// Resting on filling rations heals REST_HEALING plus the skill every day, with no wagon wear. Bare
// bones take back the same 20 points over ten days of rest that they cost on the road.
TEST(TravelDayPace, RestHealsByTheDoctorsSkillLessTheRationsCost) {
  GameState s;
  EXPECT_EQ(best_living_doctor(s), 4);  // Mary
  s.party[2].health = 0;
  EXPECT_EQ(best_living_doctor(s), 0);
  for (wayfarrow::state::Amount day = 2; day < 12; ++day) {
    EXPECT_EQ(rest_costs(Rations::FILLING, 4, day).health_change, REST_HEALING + 4);
    EXPECT_EQ(rest_costs(Rations::FILLING, 4, day).wagon_wear, 0);
  }
  int bare = 0;
  for (wayfarrow::state::Amount day = 2; day < 12; ++day) bare += rest_costs(Rations::BARE_BONES, 0, day).health_change;
  EXPECT_EQ(bare, 10 * REST_HEALING - 20);
  // A doctor's skill out of range is held to what health can take.
  EXPECT_EQ(rest_costs(Rations::FILLING, 1'000'000, 2).health_change, REST_HEALING + 100);
  EXPECT_EQ(rest_costs(Rations::FILLING, -5, 2).health_change, REST_HEALING);
}

}  // namespace
