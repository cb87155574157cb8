#include "core/runner/camp_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow::runner;
using wayfarrow::state::CalendarDate;
using wayfarrow::state::Pace;
using wayfarrow::state::Rations;

// An off-line game on the camp screen, its console captured from the camp's opening.
class CampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30)));
    game_.handle_key(Key::C);
    ASSERT_EQ(game_.mode(), GameMode::CAMP);
    console_.clear();
  }

  std::vector<std::string> labels() const {
    std::vector<std::string> shown;
    for (const auto& row : camp_screen_model(game_).rows) shown.push_back(row.label);
    return shown;
  }

  wayfarrow::testing::ConsoleCapture console_;
  GameController game_{wayfarrow::testing::offline_gateway()};
};

TEST_F(CampTest, ArrowsChangeTheSelectedRowAtOnceAndHoldAtTheEnds) {
  EXPECT_EQ(labels(), (std::vector<std::string>{"Pace", "Rations", "Rest", "Departure", "Hunt"}));
  const Key keys[] = {Key::LEFT, Key::RIGHT, Key::RIGHT, Key::RIGHT,  // pace: held at steady, then up to grueling
                      Key::DOWN, Key::RIGHT, Key::RIGHT, Key::LEFT,   // rations: meager, bare bones, meager
                      Key::DOWN, Key::RIGHT, Key::RIGHT, Key::RIGHT, Key::RIGHT, Key::RIGHT,  // rest: up to 5
                      Key::DOWN, Key::LEFT, Key::LEFT};               // departure: two weeks earlier
  for (const Key key : keys) game_.handle_key(key);
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{
                                  "[Camp] Pace set to strenuous.", "[Camp] Pace set to grueling.",
                                  "[Camp] Rations set to meager.", "[Camp] Rations set to bare bones.",
                                  "[Camp] Rations set to meager.", "[Camp] Departure set to April 22, 1850.",
                                  "[Camp] Departure set to April 15, 1850."}));
  const auto& s = game_.game_state();
  EXPECT_EQ(s.pace, Pace::GRUELING);
  EXPECT_EQ(s.rations, Rations::MEAGER);
  EXPECT_EQ(game_.camp_rest_days(), 5);
  EXPECT_EQ(s.departure, (CalendarDate{1850, 4, 15}));
  EXPECT_EQ(s.day, 1);  // nothing but Return on the rest row spends a day
  EXPECT_EQ(game_.mode(), GameMode::CAMP);

  // The departure is held at the first and last choices.
  for (int i = 0; i < 30; ++i) game_.handle_key(Key::LEFT);
  EXPECT_EQ(s.departure, (CalendarDate{1850, 3, 1}));
  for (int i = 0; i < 30; ++i) game_.handle_key(Key::RIGHT);
  EXPECT_EQ(s.departure, (CalendarDate{1850, 7, 1}));
}

TEST_F(CampTest, UpAndDownWrapAndReturnActsOnlyOnTheRest) {
  game_.handle_key(Key::UP);
  EXPECT_EQ(game_.camp_row(), 4u);  // from the first row to the last
  game_.handle_key(Key::DOWN);
  EXPECT_EQ(game_.camp_row(), 0u);
  game_.handle_key(Key::RETURN);  // the pace has nothing to do
  EXPECT_EQ(game_.mode(), GameMode::CAMP);
  EXPECT_TRUE(console_.lines().empty());
  // Keys of other screens do nothing here.
  for (const Key key : {Key::SPACE, Key::I, Key::C, Key::R, Key::DIGIT_1}) game_.handle_key(key);
  EXPECT_EQ(game_.mode(), GameMode::CAMP);
  EXPECT_EQ(game_.game_state().day, 1);

  game_.handle_key(Key::DOWN);
  game_.handle_key(Key::DOWN);
  game_.handle_key(Key::RIGHT);  // two days
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game_.game_state().day, 3);
  ASSERT_FALSE(console_.lines().empty());
  EXPECT_EQ(console_.lines().front(), "[Camp] Resting 2 days.");

  // Past day 1 the departure is history: its row is gone, and the camp remembers the
  // days of rest chosen last.
  game_.handle_key(Key::C);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Pace", "Rations", "Rest", "Hunt"}));
  EXPECT_EQ(game_.camp_row(), 0u);
  EXPECT_EQ(camp_screen_model(game_).rows[2].value, "2 days");
  game_.handle_key(Key::ESCAPE);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
}

TEST_F(CampTest, TheModelShowsTheRowsTheirValuesAndTheParty) {
  game_.game_state().party[1].health = 35;
  game_.handle_key(Key::DOWN);
  const auto model = camp_screen_model(game_);
  EXPECT_EQ(model.date_line, "Day 1 \u00b7 May 1, 1850");
  ASSERT_EQ(model.rows.size(), 5u);
  EXPECT_EQ(model.selected, 1u);
  const std::vector<std::pair<std::string, std::string>> expected = {{"Pace", "Steady"},
                                                                     {"Rations", "Filling"},
                                                                     {"Rest", "1 day"},
                                                                     {"Departure", "May 1, 1850"},
                                                                     {"Hunt", "50 rounds"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(model.rows[i].label, expected[i].first);
    EXPECT_EQ(model.rows[i].value, expected[i].second);
    // Every setting changes; the rest and the hunt act.
    EXPECT_EQ(model.rows[i].changeable, expected[i].first != "Hunt");
    EXPECT_EQ(model.rows[i].action, expected[i].first == "Rest" || expected[i].first == "Hunt");
  }
  ASSERT_EQ(model.party.size(), 4u);
  EXPECT_EQ(model.party[1].name, "John");
  EXPECT_EQ(model.party[1].health, 35);

  // The pointer selects only rows that are shown, and only in camp.
  game_.select_camp_row(4);
  EXPECT_EQ(game_.camp_row(), 4u);
  game_.select_camp_row(5);
  EXPECT_EQ(game_.camp_row(), 4u);
  game_.handle_key(Key::ESCAPE);
  game_.select_camp_row(0);
  EXPECT_EQ(game_.camp_row(), 4u);
}

TEST_F(CampTest, ABareBonesGruelingWeekCoversMoreGroundAndCostsHealth) {
  game_.set_pace(Pace::GRUELING);
  game_.set_rations(Rations::BARE_BONES);
  game_.handle_key(Key::ESCAPE);
  for (int day = 0; day < 7; ++day) game_.advance_travel(15, 0.99);
  const auto& s = game_.game_state();
  EXPECT_EQ(s.miles_traveled, 7 * 22);
  EXPECT_EQ(s.food, 500 - 7 * 4);
  for (const auto& m : s.party) EXPECT_LT(m.health, 100);
  EXPECT_LT(s.wagon_health, 100);
}

}  // namespace
