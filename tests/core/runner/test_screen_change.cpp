/*
 * Tests how ScreenChange decides how much of each frame to draw. presented() records what the
 * GameController shows. next_frame() then returns WHOLE_SCREEN when nothing has been recorded yet
 * or something shown has changed, ANIMATION when only the moving flag is set, and NOTHING
 * otherwise. Each case records a baseline, makes one change, expects one whole redraw and then
 * nothing. screen_animates, which says whether a mode moves, is checked on its own.
 */
#include "core/runner/screen_change.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace wayfarrow::runner {
namespace {

using testing::ConsoleCapture;
using testing::offline_gateway;

class ScreenChangeTest : public ::testing::Test {
 protected:
  // Waits up to ten seconds for the controller's workers, so that work started at construction has
  // settled before frames are compared.
  void SetUp() override { ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(10))); }

  ConsoleCapture console_;
  // Declared after console_, so the capture already exists when the controller is built and
  // catches its construction output.
  GameController game_{offline_gateway()};
  ScreenChange change_;
};

TEST_F(ScreenChangeTest, TheFirstFrameIsDrawnWholeAndThenNothingUntilAChange) {
  // Nothing has been presented yet, so the first frame is drawn whole.
  EXPECT_EQ(change_.next_frame(game_, false), FrameWork::WHOLE_SCREEN);
  change_.presented(game_);
  EXPECT_EQ(change_.next_frame(game_, false), FrameWork::NOTHING);
  // With the state unchanged, setting the moving flag asks only for the animation, not a whole
  // redraw.
  EXPECT_EQ(change_.next_frame(game_, true), FrameWork::ANIMATION);
  // forget() drops the recorded frame, so even a moving frame is drawn whole again.
  change_.forget();
  EXPECT_EQ(change_.next_frame(game_, true), FrameWork::WHOLE_SCREEN);
}

TEST_F(ScreenChangeTest, AChangeOfAnythingAScreenShowsIsSeen) {
  struct Case {
    const char* name;
    std::function<void(GameController&)> change;
  };
  const Case cases[] = {
      {"day", [](GameController& g) { ++g.game_state().day; }},
      {"miles", [](GameController& g) { g.game_state().miles_traveled += 15; }},
      {"money", [](GameController& g) { g.game_state().money -= 1; }},
      {"wagon", [](GameController& g) { g.game_state().wagon_health -= 1; }},
      {"a member's name", [](GameController& g) { g.game_state().party[0].name = "Ada"; }},
      {"a member's skill", [](GameController& g) { ++g.game_state().party[1].skill_guide; }},
      {"an item", [](GameController& g) { g.game_state().add_item("itm_medicine", 1); }},
      {"a flag", [](GameController& g) { g.game_state().flags["river_crossed"] = true; }},
      {"the weather", [](GameController& g) { g.game_state().weather = state::WeatherType::RAIN; }},
      {"the journey's end", [](GameController& g) { g.game_state().is_game_over = true; }},
      {"a log line", [](GameController& g) { g.event_log().add_to_log("Wolves howl."); }},
      {"the scroll offset", [](GameController& g) { g.event_log().set_log_scroll_offset(3); }},
      {"the mode", [](GameController& g) { g.handle_key(Key::I); }},
      // The last four build on each other: back on the trail, an event, another choice,
      // its outcome.
      {"an event made current",
       [](GameController& g) {
         g.handle_key(Key::ESCAPE);
         g.trigger_event(Clock::now());
       }},
      {"the selected choice", [](GameController& g) { g.handle_key(Key::DOWN); }},
      {"the outcome",
       [](GameController& g) {
         // Tries each choice in order until one is taken and the mode leaves EVENT.
         for (std::size_t i = 0; g.mode() == GameMode::EVENT && i < g.current_event()->choices.size(); ++i) {
           g.resolve_choice(i);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Records the baseline just before this case's change, so the earlier cases' changes are not
    // counted.
    change_.presented(game_);
    c.change(game_);
    EXPECT_EQ(change_.next_frame(game_, false), FrameWork::WHOLE_SCREEN);
    change_.presented(game_);
    EXPECT_EQ(change_.next_frame(game_, false), FrameWork::NOTHING);
  }
}

// The camp's medicine row names whom a dose goes to: Left or Right changes only that.
TEST_F(ScreenChangeTest, ChoosingWhomTheMedicineGoesToIsSeen) {
  auto tables = std::make_shared<hazards::HazardTables>();
  hazards::ConditionRule fever;
  fever.id = fever.name = fever.label = "fever";
  fever.cured_by_medicine = true;
  tables->conditions.push_back(fever);
  // Members 0 and 2 have a medicine-curable fever and member 1 does not, so one step forward moves
  // the patient from 0 to 2.
  game_.set_hazards(tables, state::JourneyRules{false, true}, 1);
  game_.game_state().party[0].status_conditions = {"fever"};
  game_.game_state().party[2].status_conditions = {"fever"};
  ASSERT_EQ(game_.camp_patient(), 0u);
  change_.presented(game_);
  game_.step_camp_patient(1);
  ASSERT_EQ(game_.camp_patient(), 2u);
  EXPECT_EQ(change_.next_frame(game_, false), FrameWork::WHOLE_SCREEN);
  change_.presented(game_);
  EXPECT_EQ(change_.next_frame(game_, false), FrameWork::NOTHING);
}

TEST(ScreenAnimates, OnlyTheLoadingScreenAndAPlayingTravelVideoMove) {
  EXPECT_TRUE(screen_animates(GameMode::LOADING, false));
  EXPECT_TRUE(screen_animates(GameMode::TRAVEL, true));
  EXPECT_FALSE(screen_animates(GameMode::TRAVEL, false));
  // Even with a playing video, none of these modes animates.
  for (const GameMode mode : {GameMode::EVENT, GameMode::RESOLUTION, GameMode::INVENTORY, GameMode::GAME_OVER}) {
    EXPECT_FALSE(screen_animates(mode, true)) << to_string(mode);
  }
}

}  // namespace
}  // namespace wayfarrow::runner
