/*
 * Drives a GameController backed by an off-line gateway through keys, travel days, rests, camp
 * settings and journey endings. Each result is checked three ways: the captured console lines, the
 * event log entries and the game state. Every test starts from the fixture's fresh game after its
 * first background prefetch has ended. Tests clear the capture just before the step they inspect
 * and compare exact strings.
 */
#include "core/runner/game_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/runner/travel_day.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow::runner;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::ui::LogCategory;

// A fresh off-line game (every event from the deck, nothing on the network) whose first
// prefetch has finished, with the game's console lines captured from its very first
// (the gateway's own warning comes before them).
class GameControllerTest : public ::testing::Test {
 protected:
  // The first prefetch runs on a worker thread and prints from there, so waiting here keeps its
  // lines out of later captures. If it takes more than 30 seconds, the fatal assertion stops the
  // test before its body runs.
  void SetUp() override { ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30))); }

  // Members are built in declaration order: gateway, then capture, then controller. The
  // controller's banner and opening lines are therefore recorded from the first one, while the
  // gateway's earlier warning is not.
  std::shared_ptr<wayfarrow::gateway::GeminiGateway> gateway_ = wayfarrow::testing::offline_gateway();
  ConsoleCapture console_;
  GameController game_{gateway_};
};

// Rolls that never make an event fall due.
constexpr double NO_EVENT = 0.99;

TEST_F(GameControllerTest, StartPrintsTheBannerAndOpensTheLog) {
  const auto lines = console_.lines();
  const std::string bar(60, '=');
  // Checked before indexing, so a short capture fails cleanly instead of reading past the vector.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], bar);
  EXPECT_EQ(lines[1], "WAYFARROW - Oregon Trail Journey Simulation");
  EXPECT_EQ(lines[2], bar);
  EXPECT_EQ(lines[3], "Gemini API: OFFLINE (Fallback Mode)");
  EXPECT_EQ(lines[4], "Starting journey to Oregon - 2000 miles ahead!");
  EXPECT_EQ(lines[5], bar);

  const auto& entries = game_.event_log().entries();
  ASSERT_EQ(entries.size(), 4u);  // the offline notice, then the three opening lines
  EXPECT_EQ(entries[1].category, LogCategory::SUCCESS);
  EXPECT_EQ(entries[2].text, "4 souls brave enough to chase the promise of Oregon. The trail awaits.");
  EXPECT_EQ(entries[3].text, "'It's 2,000 miles to Oregon City,' the guide warns. 'May fortune favor you.'");
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
  EXPECT_TRUE(game_.running());
}

TEST_F(GameControllerTest, KeysOnlyActInTheModeThatKnowsThem) {
  struct Step {
    Key key;
    GameMode expected;
  };
  const Step steps[] = {
      {Key::ESCAPE, GameMode::TRAVEL}, {Key::I, GameMode::INVENTORY}, {Key::SPACE, GameMode::INVENTORY},
      {Key::I, GameMode::INVENTORY},   {Key::Q, GameMode::INVENTORY}, {Key::ESCAPE, GameMode::TRAVEL},
      {Key::NONE, GameMode::TRAVEL},
  };
  for (const auto& step : steps) {
    game_.handle_key(step.key);
    EXPECT_EQ(game_.mode(), step.expected);
  }
  EXPECT_TRUE(game_.running());
  EXPECT_EQ(game_.game_state().day, 1);  // Space in the inventory travelled nowhere
  // Q quits here, on the trail, though the same key was ignored in the inventory above.
  game_.handle_key(Key::Q);
  EXPECT_FALSE(game_.running());
}

TEST_F(GameControllerTest, ArrowsScrollTheLogByOneWithoutBound) {
  // Down takes the offset from 0 to -1, and the two Ups then reach +1, so it crosses zero both
  // ways without clamping.
  game_.handle_key(Key::DOWN);
  EXPECT_EQ(game_.event_log().log_scroll_offset(), -1);
  game_.handle_key(Key::UP);
  game_.handle_key(Key::UP);
  EXPECT_EQ(game_.event_log().log_scroll_offset(), 1);
  // In the inventory the arrows no longer reach the log, so the offset stays at 1.
  game_.handle_key(Key::I);
  game_.handle_key(Key::UP);  // not in the inventory
  EXPECT_EQ(game_.event_log().log_scroll_offset(), 1);
}

TEST_F(GameControllerTest, TravelDayLogsTheStoryLineWithTheDaysChanges) {
  // Clearing first leaves exactly the five lines of one travel day.
  console_.clear();
  game_.advance_travel(14, NO_EVENT);
  const auto lines = console_.lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "--- Day 2 ---");
  EXPECT_EQ(lines[2], "Traveled 14 miles. Total: 14/2000");
  EXPECT_EQ(lines[3], "Food: 492, Water: 96");
  EXPECT_EQ(lines[4], "Date: May 2, 1850 (clear)");

  // The day's own entry is the last one, and its resources hold the day's changes: food -8 takes
  // the starting 500 to the 492 printed above.
  const auto& entry = game_.event_log().entries().back();
  EXPECT_EQ(entry.text, "Day 2: Another 14 miles closer to Oregon.");
  EXPECT_TRUE(entry.is_day_start);
  ASSERT_EQ(entry.resources.size(), 4u);
  EXPECT_EQ(entry.resources[0].name, "food");
  EXPECT_EQ(entry.resources[0].amount, -8);
  EXPECT_EQ(entry.resources[1].amount, -4);
  EXPECT_EQ(entry.resources[2].name, "ammo");
  EXPECT_EQ(entry.resources[3].amount, 0);
}

TEST_F(GameControllerTest, OverloadedWagonPrintsTheWeightLine) {
  game_.game_state().food = 500 + 400;  // 2222 lb
  console_.clear();
  game_.advance_travel(18, NO_EVENT);
  // The weight line comes before the miles line, at index 2, and the 18 miles asked lose 1,
  // leaving 17.
  EXPECT_EQ(console_.lines()[2], "[Weight] Wagon overloaded (2222 lbs) - travel reduced by 1 miles");
  EXPECT_EQ(game_.game_state().miles_traveled, 17);
}

TEST_F(GameControllerTest, ArrivalEndsTheJourneyAndRestartKeepsTheLog) {
  // 1995 + 12 passes 2000, so this one day arrives.
  game_.game_state().miles_traveled = 1995;
  game_.game_state().food = 30;  // the warning comes before the victory lines
  game_.advance_travel(12, NO_EVENT);
  EXPECT_EQ(game_.mode(), GameMode::GAME_OVER);
  const auto& entries = game_.event_log().entries();
  ASSERT_GE(entries.size(), 5u);
  // The low-food warning is followed by three closing entries, the last of them checked below.
  EXPECT_EQ(entries[entries.size() - 4].category, LogCategory::WARNING);
  EXPECT_EQ(entries.back().text, "The dream of a new life in Oregon is real. You survived the trail.");
  EXPECT_NE(console_.text().find("\n*** VICTORY! You reached Oregon! ***\n"), std::string::npos);

  const auto logged = entries.size();
  game_.handle_key(Key::SPACE);  // nothing but R and Q in game over
  EXPECT_EQ(game_.mode(), GameMode::GAME_OVER);
  console_.clear();
  // Restart resets the journey but leaves the log as it was.
  game_.handle_key(Key::R);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game_.game_state().miles_traveled, 0);
  EXPECT_EQ(game_.event_log().entries().size(), logged);
  // The new journey's first event is fetched at once, from its own state.
  ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(10)));
  const std::string bar(60, '=');
  // The prefetch line is printed by the worker, so it can only be looked for after the wait above.
  auto lines = console_.lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"", "", bar, "NEW JOURNEY STARTED", bar}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Prefetch] Started background event generation"), lines.end());
}

TEST_F(GameControllerTest, BrokenWagonEndsInDefeat) {
  // A wagon at zero health ends the journey in defeat on the next travel day, with no event drawn.
  game_.game_state().wagon_health = 0;
  game_.advance_travel(15, NO_EVENT);
  EXPECT_EQ(game_.mode(), GameMode::GAME_OVER);
  EXPECT_FALSE(game_.game_state().victory);
  EXPECT_EQ(game_.event_log().entries().back().text,
            "Stranded on the prairie with no way forward, your journey ends here.");
  EXPECT_NE(console_.text().find("\n*** GAME OVER ***\n"), std::string::npos);
  game_.handle_key(Key::Q);
  EXPECT_FALSE(game_.running());
}

}  // namespace

namespace {

TEST_F(GameControllerTest, RestingMovesTheDateButNoMilesAndHealsTheLiving) {
  auto& s = game_.game_state();
  // Member 0 can heal, member 1 is dead and member 2 is already at full health.
  s.party[0].health = 50;
  s.party[1].health = 0;
  s.rations = wayfarrow::state::Rations::MEAGER;
  const int since_event = game_.days_since_event();
  console_.clear();
  game_.rest(3);
  // Under meager rations food falls 4 a day and water 3, and the date moves each day with no miles
  // made.
  const std::vector<std::string> expected = {
      "[Camp] Resting 3 days.",
      "", "--- Day 2 ---", "Rested in camp.", "Food: 496, Water: 97", "Date: May 2, 1850 (clear)",
      "", "--- Day 3 ---", "Rested in camp.", "Food: 492, Water: 94", "Date: May 3, 1850 (clear)",
      "", "--- Day 4 ---", "Rested in camp.", "Food: 488, Water: 91", "Date: May 4, 1850 (clear)",
  };
  EXPECT_EQ(console_.lines(), expected);
  EXPECT_EQ(s.day, 4);
  EXPECT_EQ(s.miles_traveled, 0);
  // Three days of healing with Mary's doctoring, less what meager rations cost then.
  int rations_cost = 0;
  // share_on_day spreads the rule's per-ten-day health loss over single days; summing days 2 to 4
  // gives the three rest days' cost.
  for (wayfarrow::state::Amount day = 2; day <= 4; ++day) rations_cost += share_on_day(rations_rule(wayfarrow::state::Rations::MEAGER).health_per_ten_days, day);
  EXPECT_EQ(s.party[0].health, 50 + 3 * (REST_HEALING + 4) - rations_cost);
  EXPECT_EQ(s.party[1].health, 0);  // the dead stay dead
  EXPECT_EQ(s.party[2].health, 100);
  // Rest days do not count toward the next event.
  EXPECT_EQ(game_.days_since_event(), since_event);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
  // Each day in camp opens the log's day like a travelled one, its warnings after it.
  std::vector<std::string> day_lines;
  for (const auto& entry : game_.event_log().entries()) {
    if (entry.is_day_start) day_lines.push_back(entry.text);
  }
  EXPECT_EQ(day_lines, (std::vector<std::string>{"Day 2: Rested in camp.", "Day 3: Rested in camp.",
                                                 "Day 4: Rested in camp."}));
}

TEST_F(GameControllerTest, RestLastsOneToFiveDays) {
  // Each pair is the asked length and the resulting day, starting from day 1. Values 0 and -3 rest
  // one day and 9 rests five, so the length is held to 1..5.
  const std::pair<int, wayfarrow::state::Amount> cases[] = {{0, 2}, {-3, 2}, {1, 2}, {5, 6}, {9, 6}};
  for (const auto& [asked, day_after] : cases) {
    SCOPED_TRACE(asked);
    // A default state per case restarts every rest from day 1 instead of letting the days add up.
    game_.game_state() = wayfarrow::state::GameState{};
    game_.rest(asked);
    EXPECT_EQ(game_.game_state().day, day_after);
  }
}

TEST_F(GameControllerTest, ARestThatKillsTheLastMemberEndsTheJourneyThatDay) {
  auto& s = game_.game_state();
  s.food = 0;
  s.water = 0;
  // At 20 health every member dies on the first day, so rest(5) stops at day 2.
  for (auto& m : s.party) m.health = 20;  // hunger and thirst take 25 before any healing
  console_.clear();
  game_.rest(5);
  EXPECT_EQ(s.day, 2);
  EXPECT_EQ(game_.mode(), GameMode::GAME_OVER);
  const auto lines = console_.lines();
  ASSERT_GE(lines.size(), 3u);
  // The closing line, then the journey's score (no miles made: none).
  EXPECT_EQ(lines[lines.size() - 2], "*** GAME OVER ***");
  EXPECT_EQ(lines.back(), "[Score] 0 points.");
  EXPECT_EQ(game_.event_log().entries().back().text,
            "The Oregon Trail has claimed another family. Only the wagon remains.");
  game_.rest(1);  // nothing to rest from on the game-over screen
  EXPECT_EQ(s.day, 2);
}

TEST_F(GameControllerTest, EachCampSettingWritesOneLogAndOneConsoleLine) {
  console_.clear();
  const auto log_size = game_.event_log().entries().size();
  game_.set_pace(wayfarrow::state::Pace::GRUELING);
  game_.set_pace(wayfarrow::state::Pace::GRUELING);  // already so: nothing
  game_.set_rations(wayfarrow::state::Rations::BARE_BONES);
  // Departure can still change because no day has been travelled yet.
  game_.set_departure({1850, 3, 15});
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[Camp] Pace set to grueling.",
                                                        "[Camp] Rations set to bare bones.",
                                                        "[Camp] Departure set to March 15, 1850."}));
  const auto& entries = game_.event_log().entries();
  // One entry per change that took effect; the repeated pace adds none.
  ASSERT_EQ(entries.size(), log_size + 3);
  EXPECT_EQ(entries[log_size].text, "Pace set to grueling.");
  EXPECT_EQ(entries[log_size + 2].text, "Departure set to March 15, 1850.");

  // A grueling day on bare bones: half again the miles, half the food.
  console_.clear();
  game_.advance_travel(16, NO_EVENT);
  const auto lines = console_.lines();
  ASSERT_GE(lines.size(), 5u);
  // Grueling pace turns 16 miles into 24, and the date is the day after the new March 15
  // departure.
  EXPECT_EQ(lines[2], "Traveled 24 miles. Total: 24/2000");
  EXPECT_EQ(lines[3], "Food: 496, Water: 96");
  EXPECT_EQ(lines[4], "Date: March 16, 1850 (clear)");

  // Once on the trail the departure is history.
  console_.clear();
  // After a travelled day set_departure does nothing: no console line, and the earlier date stays.
  game_.set_departure({1850, 6, 1});
  EXPECT_TRUE(console_.lines().empty());
  EXPECT_EQ(game_.game_state().departure, (wayfarrow::state::CalendarDate{1850, 3, 15}));
}

}  // namespace
