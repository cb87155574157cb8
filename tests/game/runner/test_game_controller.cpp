/*
 * Checks GameController's console output, event log and mode changes through an offline gateway,
 * so every event comes from the fallback deck. Each test first waits for the mailbox's workers, so
 * the start-up prefetch has finished printing and logging. ConsoleCapture collects the printed
 * lines. advance_travel with a roll of 0.99 moves on one day without any event falling due.
 */
#include "game/runner/game_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/console_capture.hpp"

namespace {

using namespace wayfarrow::runner;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::ui::LogCategory;

// Off line, so every event comes from the deck and nothing touches the network.
std::shared_ptr<wayfarrow::gateway::GeminiGateway> offline_gateway() {
  return std::make_shared<wayfarrow::gateway::GeminiGateway>(std::nullopt,
                                                             wayfarrow::gateway::GeminiClientLibrary{});
}

// Rolls that never make an event fall due.
constexpr double NO_EVENT = 0.99;

TEST(GameController, StartPrintsTheBannerAndOpensTheLog) {
  auto gateway = offline_gateway();
  ConsoleCapture console;
  GameController game(gateway);
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  const auto lines = console.lines();
  const std::string bar(60, '=');
  // The banner is a 60-character bar, the title, a bar, the API status, the start line and a
  // closing bar.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], bar);
  EXPECT_EQ(lines[1], "WAYFARROW - Oregon Trail Journey Simulation");
  EXPECT_EQ(lines[2], bar);
  EXPECT_EQ(lines[3], "Gemini API: OFFLINE (Fallback Mode)");
  EXPECT_EQ(lines[4], "Starting journey to Oregon - 2000 miles ahead!");
  EXPECT_EQ(lines[5], bar);

  const auto& entries = game.event_log().entries();
  ASSERT_EQ(entries.size(), 4u);  // the offline notice, then the three opening lines
  // The first of the opening lines is logged as a SUCCESS entry.
  EXPECT_EQ(entries[1].category, LogCategory::SUCCESS);
  EXPECT_EQ(entries[2].text, "4 souls brave enough to chase the promise of Oregon. The trail awaits.");
  EXPECT_EQ(entries[3].text, "'It's 2,000 miles to Oregon City,' the guide warns. 'May fortune favor you.'");
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_TRUE(game.running());
}

TEST(GameController, KeysOnlyActInTheModeThatKnowsThem) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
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
    game.handle_key(step.key);
    EXPECT_EQ(game.mode(), step.expected);
  }
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.game_state().day, 1);  // Space in the inventory travelled nowhere
  game.handle_key(Key::Q);
  EXPECT_FALSE(game.running());
}

// Up raises the offset by one and Down lowers it by one, with no floor at zero. One Down reads -1,
// and two Ups then read 1.
TEST(GameController, ArrowsScrollTheLogByOneWithoutBound) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  game.handle_key(Key::DOWN);
  EXPECT_EQ(game.event_log().log_scroll_offset(), -1);
  game.handle_key(Key::UP);
  game.handle_key(Key::UP);
  EXPECT_EQ(game.event_log().log_scroll_offset(), 1);
  game.handle_key(Key::I);
  game.handle_key(Key::UP);  // not in the inventory
  EXPECT_EQ(game.event_log().log_scroll_offset(), 1);
}

TEST(GameController, TravelDayLogsTheStoryLineWithTheDaysChanges) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  console.clear();
  // The printed totals 492 and 96 match the logged deltas of -8 food and -4 water. The day entry
  // lists four resources, with ammo third and the fourth delta 0.
  game.advance_travel(14, NO_EVENT);
  const auto lines = console.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "--- Day 2 ---");
  EXPECT_EQ(lines[2], "Traveled 14 miles. Total: 14/2000");
  EXPECT_EQ(lines[3], "Food: 492, Water: 96");

  const auto& entry = game.event_log().entries().back();
  EXPECT_EQ(entry.text, "Day 2: Another 14 miles closer to Oregon.");
  EXPECT_TRUE(entry.is_day_start);
  ASSERT_EQ(entry.resources.size(), 4u);
  EXPECT_EQ(entry.resources[0].name, "food");
  EXPECT_EQ(entry.resources[0].amount, -8);
  EXPECT_EQ(entry.resources[1].amount, -4);
  EXPECT_EQ(entry.resources[2].name, "ammo");
  EXPECT_EQ(entry.resources[3].amount, 0);
}

TEST(GameController, OverloadedWagonPrintsTheWeightLine) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  game.game_state().food = 500 + 400;  // 2222 lb
  console.clear();
  game.advance_travel(18, NO_EVENT);
  // Here the overload costs one mile: 18 planned, 17 travelled. The weight line is the third line
  // of the day's output.
  EXPECT_EQ(console.lines()[2], "[Weight] Wagon overloaded (2222 lbs) - travel reduced by 1 miles");
  EXPECT_EQ(game.game_state().miles_traveled, 17);
}

TEST(GameController, ArrivalEndsTheJourneyAndRestartKeepsTheLog) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  game.game_state().miles_traveled = 1995;
  game.game_state().food = 30;  // the warning comes before the victory lines
  // 1995 + 12 passes 2000, so this day ends the journey. The low-food warning sits four entries
  // from the end, before the closing victory lines.
  game.advance_travel(12, NO_EVENT);
  EXPECT_EQ(game.mode(), GameMode::GAME_OVER);
  const auto& entries = game.event_log().entries();
  ASSERT_GE(entries.size(), 5u);
  EXPECT_EQ(entries[entries.size() - 4].category, LogCategory::WARNING);
  EXPECT_EQ(entries.back().text, "The dream of a new life in Oregon is real. You survived the trail.");
  EXPECT_NE(console.text().find("\n*** VICTORY! You reached Oregon! ***\n"), std::string::npos);

  const auto logged = entries.size();
  game.handle_key(Key::SPACE);  // nothing but R and Q in game over
  EXPECT_EQ(game.mode(), GameMode::GAME_OVER);
  console.clear();
  // R starts a new journey: miles go back to 0 while the log keeps every entry.
  game.handle_key(Key::R);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game.game_state().miles_traveled, 0);
  EXPECT_EQ(game.event_log().entries().size(), logged);
  // The new journey's first event is fetched at once, from its own state.
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  const std::string bar(60, '=');
  auto lines = console.lines();
  ASSERT_GE(lines.size(), 5u);
  // The restart output opens with two empty lines and the framed NEW JOURNEY STARTED banner.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"", "", bar, "NEW JOURNEY STARTED", bar}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Prefetch] Started background event generation"), lines.end());
}

TEST(GameController, BrokenWagonEndsInDefeat) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(10)));
  // With wagon_health at 0, the next day ends in defeat and victory stays false.
  game.game_state().wagon_health = 0;
  game.advance_travel(15, NO_EVENT);
  EXPECT_EQ(game.mode(), GameMode::GAME_OVER);
  EXPECT_FALSE(game.game_state().victory);
  EXPECT_EQ(game.event_log().entries().back().text,
            "Stranded on the prairie with no way forward, your journey ends here.");
  EXPECT_NE(console.text().find("\n*** GAME OVER ***\n"), std::string::npos);
  // Q quits from game over as well as from travel.
  game.handle_key(Key::Q);
  EXPECT_FALSE(game.running());
}

}  // namespace
