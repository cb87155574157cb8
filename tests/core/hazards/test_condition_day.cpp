/*
 * Tests the course of conditions on party members. begin_condition starts one, run_conditions
 * charges each day's health cost and ends finished courses, and give_medicine spends a dose to
 * cure. catch_conditions rolls new cases from a rule's risk, adopt_conditions gives courses to
 * conditions an event set, and record_deaths reports deaths with their cause. The fixture turns
 * the conditions rule on and zeroes every doctor skill so nothing ends early. It builds three
 * hand-made rules whose fixed costs and lengths make every expected health and day count exact.
 */
#include "core/hazards/condition_day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace wayfarrow;
using hazards::ConditionRule;

// Three conditions with known numbers: one every cure ends, one only time ends, and a
// deadly one that rest and the doctor help against.
hazards::HazardTables tables() {
  // Each rule sets min_days equal to max_days, so the course length never depends on the random
  // draw.
  hazards::HazardTables t;
  ConditionRule dysentery;
  dysentery.id = "dysentery";
  dysentery.name = dysentery.label = "dysentery";
  dysentery.daily_cost = 3;
  dysentery.min_days = dysentery.max_days = 4;
  dysentery.cured_by_rest = dysentery.cured_by_medicine = dysentery.cured_by_doctor = true;
  // Copies dysentery, then overrides id, names, cost, length and every cure, so only the passing
  // days end a broken arm.
  ConditionRule arm = dysentery;
  arm.id = "broken_arm";
  arm.name = "a broken arm";
  arm.label = "broken arm";
  arm.daily_cost = 1;
  arm.min_days = arm.max_days = 3;
  arm.cured_by_rest = arm.cured_by_medicine = arm.cured_by_doctor = false;
  // Keeps dysentery's four days and its cures by rest and doctor, drops medicine, and costs 30 a
  // day so it can kill within two days.
  ConditionRule cholera = dysentery;
  cholera.id = cholera.name = cholera.label = "cholera";
  cholera.daily_cost = 30;
  cholera.cured_by_medicine = false;
  t.conditions = {dysentery, arm, cholera};
  return t;
}

// Reduces news to its text so a whole day's output compares as one vector.
std::vector<std::string> texts(const std::vector<hazards::PartyNews>& news) {
  std::vector<std::string> result;
  for (const auto& n : news) result.push_back(n.text);
  return result;
}

class ConditionDay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this flag the condition functions would leave the state alone, as the risk test's
    // "conditions off" case shows.
    state_.rules.conditions = true;
    // Without a doctor nothing ends early by chance.
    for (auto& m : state_.party) m.skill_doctor = 0;
  }
  state::GameState state_;
  hazards::HazardTables tables_ = tables();
  hazards::HazardRandom random_{1};
};

TEST_F(ConditionDay, ABegunConditionCostsItsDailyHealthUntilItRunsItsCourse) {
  // Index 2 is Mary in a new party; the returned news names her.
  const auto began = hazards::begin_condition(state_, tables_, 2, "dysentery", random_);
  ASSERT_TRUE(began);
  EXPECT_EQ(began->text, "Mary has dysentery.");
  EXPECT_EQ(state_.party[2].status_conditions, std::vector<std::string>{"dysentery"});
  // Once only: a second start of the same condition is nothing.
  EXPECT_FALSE(hazards::begin_condition(state_, tables_, 2, "dysentery", random_));
  // An id the tables do not hold starts nothing.
  EXPECT_FALSE(hazards::begin_condition(state_, tables_, 2, "typhus", random_));

  std::vector<std::string> news;
  // Four days at 3 each take Mary's health to 97, 94, 91 and 88; the recovery line comes only on
  // the fourth day.
  for (int day = 1; day <= 4; ++day) {
    for (const auto& line : texts(hazards::run_conditions(state_, tables_, false, random_))) news.push_back(line);
    EXPECT_EQ(state_.party[2].health, 100 - 3 * day) << day;
  }
  EXPECT_EQ(news, std::vector<std::string>{"Mary has recovered from dysentery."});
  EXPECT_TRUE(state_.party[2].status_conditions.empty());
  // Ending the course removes its entry from condition_courses as well as from the member's list.
  EXPECT_TRUE(state_.condition_courses.empty());
  hazards::run_conditions(state_, tables_, false, random_);
  EXPECT_EQ(state_.party[2].health, 88);  // over: no more cost
}

TEST_F(ConditionDay, RestHalvesTheCostAndRunsTheCourseTwiceAsFastWhenRestCuresIt) {
  hazards::begin_condition(state_, tables_, 0, "dysentery", random_);
  hazards::begin_condition(state_, tables_, 1, "broken_arm", random_);
  const auto first = texts(hazards::run_conditions(state_, tables_, true, random_));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(state_.party[0].health, 99);  // 3 halved, rounded down
  EXPECT_EQ(state_.party[1].health, 99);  // rest does nothing for the arm
  // A rested day counts twice toward a course rest can cure, so four days of dysentery end on the
  // second rested day, while the arm stays.
  EXPECT_EQ(texts(hazards::run_conditions(state_, tables_, true, random_)),
            std::vector<std::string>{"Sarah has recovered from dysentery."});
  EXPECT_EQ(state_.party[1].status_conditions, std::vector<std::string>{"broken_arm"});
}

TEST_F(ConditionDay, MedicineEndsAConditionItCuresAndIsSpentOnlyThen) {
  state_.add_item("itm_medicine", 1);
  hazards::begin_condition(state_, tables_, 3, "broken_arm", random_);
  EXPECT_FALSE(hazards::give_medicine(state_, tables_, 3));  // medicine does not set a bone
  // The refused dose is kept.
  EXPECT_EQ(state_.item_count("itm_medicine"), 1);
  hazards::begin_condition(state_, tables_, 3, "dysentery", random_);
  // Tom now has the arm and dysentery; the dose cures the one medicine can end and leaves the arm.
  const auto cured = hazards::give_medicine(state_, tables_, 3);
  ASSERT_TRUE(cured);
  EXPECT_EQ(cured->text, "Tom has recovered from dysentery.");
  EXPECT_EQ(state_.item_count("itm_medicine"), 0);
  EXPECT_EQ(state_.party[3].status_conditions, std::vector<std::string>{"broken_arm"});
  hazards::begin_condition(state_, tables_, 0, "dysentery", random_);
  EXPECT_FALSE(hazards::give_medicine(state_, tables_, 0));  // none left
  EXPECT_EQ(state_.party[0].status_conditions, std::vector<std::string>{"dysentery"});
}

TEST_F(ConditionDay, TheDoctorEndsCurableConditionsEarlyAndOnlyWhileAlive) {
  int recovered_with_doctor = 0;
  int recovered_with_dead_doctor = 0;
  // 200 trials with one ill member and one day each, so each recovery adds one line. At 30 % the
  // expected count is 60, and the bounds 30 and 100 leave room for chance.
  for (int trial = 0; trial < 200; ++trial) {
    for (const bool doctor_alive : {true, false}) {
      state::GameState s;
      s.rules.conditions = true;
      for (auto& m : s.party) m.skill_doctor = 0;
      s.party[2].skill_doctor = 10;  // 30 % a day
      // Health 0 makes Mary dead, and a dead doctor's skill must not count.
      if (!doctor_alive) s.party[2].health = 0;
      hazards::begin_condition(s, tables_, 0, "dysentery", random_);
      const auto news = hazards::run_conditions(s, tables_, false, random_);
      (doctor_alive ? recovered_with_doctor : recovered_with_dead_doctor) += static_cast<int>(news.size());
    }
  }
  EXPECT_GT(recovered_with_doctor, 30);
  EXPECT_LT(recovered_with_doctor, 100);
  EXPECT_EQ(recovered_with_dead_doctor, 0);
}

TEST_F(ConditionDay, ADeathFromAConditionKeepsItsCauseAndEndsTheMembersConditions) {
  // At 30 a day, John goes from 50 to 20 after one day and reaches zero on the second.
  state_.party[1].health = 50;
  hazards::begin_condition(state_, tables_, 1, "cholera", random_);
  hazards::begin_condition(state_, tables_, 1, "broken_arm", random_);
  state_.party[0].health = 5;
  // The living list is taken before the two days so record_deaths can tell who has died since.
  const auto alive = hazards::living_members(state_);
  hazards::run_conditions(state_, tables_, false, random_);
  hazards::run_conditions(state_, tables_, false, random_);
  // Sarah dies with no condition, so her line has no cause and her cause_of_death stays empty.
  state_.party[0].health = 0;  // hunger, say: no condition
  const auto deaths = texts(hazards::record_deaths(state_, alive, &tables_));
  // Deaths are told in party order: Sarah (0) before John (1).
  EXPECT_EQ(deaths, (std::vector<std::string>{"Sarah has died.", "John has died of cholera."}));
  EXPECT_EQ(state_.party[1].cause_of_death, "cholera");
  EXPECT_EQ(state_.party[0].cause_of_death, "");
  EXPECT_TRUE(state_.party[1].status_conditions.empty());
  // The death also clears the dead member's course entries, including the arm's.
  EXPECT_TRUE(state_.condition_courses.empty());
  // Told once: the next look finds nobody newly dead.
  EXPECT_TRUE(hazards::record_deaths(state_, hazards::living_members(state_), &tables_).empty());
  // The dead catch nothing.
  EXPECT_FALSE(hazards::begin_condition(state_, tables_, 1, "dysentery", random_));
}

TEST_F(ConditionDay, RisksFollowTheStretchMonthWeatherPaceAndRationsAndNothingWhenOff) {
  hazards::HazardTables t = tables_;
  hazards::ConditionRisk risk;
  // 5000 per 10000 is a 50 % daily chance for each living member.
  risk.per_10000 = 5000;
  risk.stretches = {"Western Plains"};
  risk.months = {6};
  // With 0 % at a steady pace, 100 % strenuous and 200 % grueling, grueling doubles 50 % to a
  // certainty.
  risk.pace_percent = {0, 100, 200};  // never at a steady pace
  t.conditions[2].risk = risk;
  // Runs 50 fresh journeys on the shared generator and counts the members who caught cholera.
  const auto caught = [&](std::int64_t miles, int month, state::Pace pace, bool resting, bool on) {
    int count = 0;
    for (int trial = 0; trial < 50; ++trial) {
      state::GameState s;
      s.rules.conditions = on;
      s.miles_traveled = miles;
      s.departure = state::CalendarDate{1850, month, 1};
      s.pace = pace;
      count += static_cast<int>(hazards::catch_conditions(s, t, resting, random_).size());
    }
    return count;
  };
  // 50 trials of four members are 200 chances, so grueling should catch nearly all of them.
  EXPECT_GT(caught(600, 6, state::Pace::GRUELING, false, true), 150);  // nearly every member, every time
  EXPECT_EQ(caught(600, 6, state::Pace::GRUELING, false, false), 0);   // conditions off
  EXPECT_EQ(caught(1000, 6, state::Pace::GRUELING, false, true), 0);   // another stretch
  EXPECT_EQ(caught(600, 9, state::Pace::GRUELING, false, true), 0);    // another month
  EXPECT_EQ(caught(600, 6, state::Pace::STEADY, false, true), 0);
  EXPECT_EQ(caught(600, 6, state::Pace::GRUELING, true, true), 0);     // a day in camp is steady
  // At 50 % the expected count is 100 of 200; the bounds allow for chance.
  const int strenuous = caught(600, 6, state::Pace::STRENUOUS, false, true);
  EXPECT_GT(strenuous, 60);
  EXPECT_LT(strenuous, 150);
}

TEST_F(ConditionDay, AnEventsConditionGetsItsCourseAndAnUnknownOneIsDropped) {
  // Set directly, as an event's effect would, so neither condition has a course yet.
  state_.party[3].status_conditions = {"dysentery", "typhus"};
  EXPECT_EQ(texts(hazards::adopt_conditions(state_, tables_, random_)), std::vector<std::string>{"Tom has dysentery."});
  EXPECT_EQ(state_.party[3].status_conditions, std::vector<std::string>{"dysentery"});
  ASSERT_EQ(state_.condition_courses.size(), 1u);
  // Four days, dysentery's fixed length.
  EXPECT_EQ(state_.condition_courses[0].days_left, 4);
  EXPECT_TRUE(hazards::adopt_conditions(state_, tables_, random_).empty());  // once only
}

}  // namespace
