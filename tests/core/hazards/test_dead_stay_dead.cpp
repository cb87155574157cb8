// A member at 0 is dead for the rest of the journey: no health effect lifts them, and
// their skill no longer counts for checks and locks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/events/effect.hpp"
#include "core/events/prerequisite.hpp"
#include "core/events/success_check.hpp"
#include "core/gemini_gateway/reply_parser.hpp"
#include "core/runner/travel_day.hpp"
#include "core/state/game_state.hpp"

namespace {

using namespace wayfarrow;
using events::Effect;
using events::EffectType;
using nlohmann::json;

// Each case applies one way of raising health to a state where John (index 1) is dead with a
// recorded cause.
TEST(DeadStayDead, NoHealthEffectLiftsTheDead) {
  struct Case {
    const char* what;
    std::function<void(state::GameState&)> heal;
  };
  const Case cases[] = {
      {"party health by name", [](state::GameState& s) { Effect{EffectType::MODIFY_PARTY_HEALTH, json("John"), json(50)}.apply(s); }},
      {"party health by index", [](state::GameState& s) { Effect{EffectType::MODIFY_PARTY_HEALTH, json(1), json(50)}.apply(s); }},
      {"random health, everyone", [](state::GameState& s) { Effect{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({50, 4})}.apply(s); }},
      {"random health, one, many times", [](state::GameState& s) {
         // Forty draws of a single member, so a dead member would be picked at some point if dead
         // members could be drawn.
         for (int i = 0; i < 40; ++i) Effect{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({50, 1})}.apply(s);
       }},
      {"a day of rest", [](state::GameState& s) { s.advance_day(0, runner::rest_costs(state::Rations::FILLING, 10, s.day + 1)); }},
      {"a travel day", [](state::GameState& s) { s.advance_day(15); }},
  };
  for (const Case& c : cases) {
    // Reseeded so every case starts from the same random draws.
    base::seed_random(4);
    state::GameState s;
    s.party[1].health = 0;
    s.party[1].cause_of_death = "cholera";
    // Sarah is below full, so the living have room to gain while John must not.
    s.party[0].health = 40;
    c.heal(s);
    EXPECT_EQ(s.party[1].health, 0) << c.what;
    EXPECT_EQ(s.party[1].cause_of_death, "cholera") << c.what;
    EXPECT_FALSE(s.party[1].is_alive()) << c.what;
  }
  // A random gain for more members than live reaches every living one, and only them.
  state::GameState s;
  s.party[1].health = 0;
  // The living are set to 40 and the dead to 0.
  for (auto& m : s.party) m.health = m.is_alive() ? 40 : 0;
  // Asks for 10 health on 4 members while only 3 live; each living one goes from 40 to 50, and
  // John stays at 0.
  Effect{EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({10, 4})}.apply(s);
  EXPECT_EQ((std::vector<int>{s.party[0].health, s.party[1].health, s.party[2].health, s.party[3].health}),
            (std::vector<int>{50, 0, 50, 50}));
}

TEST(DeadStayDead, TheSkillsOfTheDeadNoLongerCountForChecksOrLocks) {
  state::GameState s;  // Mary is the only doctor (4); John (6) and Tom (3) hunt
  // Each lock is met while some living member holds at least the number: doctor 3 against Mary's
  // 4, hunter 5 against John's 6.
  const events::Prerequisite doctor_lock{"skill_check", "doctor", events::Number(3)};
  const events::Prerequisite hunter_lock{"skill_check", "hunter", events::Number(5)};
  EXPECT_TRUE(doctor_lock.is_met(s));
  EXPECT_TRUE(hunter_lock.is_met(s));
  EXPECT_EQ(events::best_skill(s, std::string("hunter")), 6);
  const events::SuccessCheck check{std::string("hunter"), 15};
  // Roll 9 with John's 6 reaches 15; after his death 9 plus Tom's 3 falls short, while 12 plus 3
  // reaches it.
  EXPECT_TRUE(events::check_passes(check, s, 9));

  s.party[2].health = 0;  // Mary
  s.party[1].health = 0;  // John
  EXPECT_FALSE(doctor_lock.is_met(s));
  EXPECT_FALSE(hunter_lock.is_met(s));
  EXPECT_EQ(events::best_skill(s, std::string("hunter")), 3);  // Tom's
  EXPECT_EQ(events::best_skill(s, std::string("doctor")), 0);
  EXPECT_FALSE(events::check_passes(check, s, 9));
  EXPECT_TRUE(events::check_passes(check, s, 12));
  // With the only doctor dead, the camp's doctor skill is 0.
  EXPECT_EQ(runner::best_living_doctor(s), 0);

  for (auto& m : s.party) m.health = 0;
  // With nobody alive, best_skill is 0 for any skill.
  EXPECT_EQ(events::best_skill(s, std::string("guide")), 0);
}

TEST(StartCondition, OnlyTheTrailsFilesMayCarryItAndItActsOnlyWhenConditionsAreOn) {
  const json entries = json::array({json{{"operation", "start_condition"}, {"target", "Mary"}, {"value", "dysentery"}}});
  std::vector<std::string> invalid;
  // Without the third argument start_condition is rejected and listed in invalid, so a reply
  // cannot start a condition.
  EXPECT_TRUE(gateway::effects_from_json(entries, invalid).empty());  // a reply's
  EXPECT_EQ(invalid, std::vector<std::string>{"start_condition"});
  invalid.clear();
  const auto effects = gateway::effects_from_json(entries, invalid, true);  // a data file's
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(invalid.empty());
  EXPECT_EQ(effects[0].operation, EffectType::START_CONDITION);
  EXPECT_FALSE(events::effect_type_from_text("START_CONDITION").has_value());

  state::GameState off;
  // apply returns true even with conditions off, yet no member gains the condition.
  EXPECT_TRUE(effects[0].apply(off));
  EXPECT_TRUE(off.party[2].status_conditions.empty());

  state::GameState on;
  on.rules.conditions = true;
  EXPECT_TRUE(effects[0].apply(on));
  EXPECT_EQ(on.party[2].status_conditions, std::vector<std::string>{"dysentery"});
  // A second start of the same condition on Mary adds nothing.
  EXPECT_TRUE(effects[0].apply(on));  // once only
  EXPECT_EQ(on.party[2].status_conditions.size(), 1u);

  // Without a target it falls on a living member; never on the dead.
  base::seed_random(3);
  // Three of four are dead, so on each of 20 tries the untargeted condition can only land on Mary.
  for (int i = 0; i < 20; ++i) {
    state::GameState s;
    s.rules.conditions = true;
    s.party[0].health = s.party[1].health = s.party[3].health = 0;
    Effect{EffectType::START_CONDITION, std::nullopt, json("measles")}.apply(s);
    EXPECT_EQ(s.party[2].status_conditions, std::vector<std::string>{"measles"});
    EXPECT_TRUE(s.party[0].status_conditions.empty());
  }
}

}  // namespace
