// The mouse in the running game: clicks and motion pushed into SDL's queue and taken by
// the real loop on a hidden window, off-line.

#include "shell/loop/pointer_input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "core/layout/event_screen_layout.hpp"
#include "shell/loop/wayfarrow_game.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/held_workers.hpp"

namespace wayfarrow::runner {
namespace {

using testing::EnvGuard;
using testing::HeldWorkers;

ui::Point centre_of(ui::Rect r) { return ui::Point{r.x + r.w / 2, r.y + r.h / 2}; }

// A canvas point in a window of 1224 x 765, where the canvas shows at 0.765 with no bars.
ui::Point scaled(ui::Point canvas) { return ui::Point{canvas.x * 1224 / 1600, canvas.y * 765 / 1000}; }

void push_motion(ui::Point at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = at.x;
  event.motion.y = at.y;
  SDL_PushEvent(&event);
}

void push_click(ui::Point at, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

void push_key(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

class PointerInputTest : public ::testing::Test {
 public:
  void SetUp() override {
    key_guard_.unset();
    game_ = std::make_unique<WayfarrowGame>(HeldWorkers::services(held_));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pass();
  }
  void TearDown() override {
    held_->release();
    game_.reset();
  }

  void pass(int count = 1) {
    for (int i = 0; i < count; ++i) game_->run_pass();
  }
  GameController& controller() { return game_->controller(); }
  ui::GameUI& ui() { return game_->ui(); }

  // The button of `key` on the screen shown now.
  ui::Point button(Key key) {
    for (const ui::HintButton& b : screen_buttons(controller(), ui())) {
      if (b.key == key) return centre_of(b.box);
    }
    ADD_FAILURE() << "no button for that key here";
    return ui::Point{-1, -1};
  }

  // An event falls due with its worker held back: the loading screen.
  void to_loading() {
    ASSERT_TRUE(controller().mailbox().wait_for_workers(std::chrono::seconds(10)));
    {
      const std::lock_guard lock(controller().mailbox().mutex);
      controller().mailbox().event.reset();
    }
    held_->hold();
    controller().trigger_event(Clock::now());
    pass();
    ASSERT_EQ(controller().mode(), GameMode::LOADING);
  }
  void to_event() {
    to_loading();
    controller().handle_key(Key::ESCAPE);
    pass();
    ASSERT_EQ(controller().mode(), GameMode::EVENT);
  }
  void to_resolution() {
    to_event();
    held_->release();
    take_open_choice();
    for (int i = 0; i < 600 && controller().mode() != GameMode::RESOLUTION; ++i) pass();
    ASSERT_EQ(controller().mode(), GameMode::RESOLUTION);
  }
  // Takes the event's last choice: the deck's events are drawn at random and a first
  // choice can be locked (medicine, rope), but every deck event's last choice is open to
  // all, and Up from the first choice selects it.
  void take_open_choice() {
    controller().handle_key(Key::UP);
    controller().handle_key(Key::RETURN);
  }
  void to_game_over() {
    controller().game_state().miles_traveled = controller().game_state().target_miles - 1;
    controller().advance_travel(15, 0.99);
    pass();
    ASSERT_EQ(controller().mode(), GameMode::GAME_OVER);
  }
  ui::Rect choice_panel(int index) {
    const std::size_t n = controller().current_event()->choices.size();
    return ui::event_screen_layout(ui().width(), ui().height(), n).choice_panel(index);
  }

  EnvGuard key_guard_{"GEMINI_API_KEY"};
  std::shared_ptr<HeldWorkers> held_ = std::make_shared<HeldWorkers>();
  std::unique_ptr<WayfarrowGame> game_;
};

// Every key hint drawn is a button that does what its key does.
TEST_F(PointerInputTest, EveryHintsClickDoesWhatItsKeyDoes) {
  struct Case {
    const char* what;
    std::function<void(PointerInputTest&)> arrive;
    Key key;
    std::function<bool(PointerInputTest&)> done;
  };
  const Case cases[] = {
      {"[SPACE] Travel", [](PointerInputTest&) {}, Key::SPACE,
       [](PointerInputTest& t) { return t.controller().game_state().day == 2; }},
      {"[I] Inventory", [](PointerInputTest&) {}, Key::I,
       [](PointerInputTest& t) { return t.controller().mode() == GameMode::INVENTORY; }},
      {"[Q] Quit", [](PointerInputTest&) {}, Key::Q, [](PointerInputTest& t) { return !t.controller().running(); }},
      {"[M] Sound", [](PointerInputTest&) {}, Key::M,
       [](PointerInputTest& t) { return t.controller().sound_level().muted; }},
      {"[ESC] Return to Trail", [](PointerInputTest& t) { t.controller().handle_key(Key::I); t.pass(); },
       Key::ESCAPE, [](PointerInputTest& t) { return t.controller().mode() == GameMode::TRAVEL; }},
      {"[ESC] Use Fallback Event", [](PointerInputTest& t) { t.to_loading(); }, Key::ESCAPE,
       [](PointerInputTest& t) { return t.controller().mode() == GameMode::EVENT; }},
      // Enter on the event's last choice, which is open to all (see take_open_choice).
      {"[ENTER] Confirm",
       [](PointerInputTest& t) {
         t.to_event();
         t.controller().handle_key(Key::UP);
         t.pass();
       },
       Key::RETURN,
       [](PointerInputTest& t) { return t.controller().mode() != GameMode::EVENT; }},
      {"[SPACE] Continue Journey", [](PointerInputTest& t) { t.to_resolution(); }, Key::SPACE,
       [](PointerInputTest& t) { return t.controller().mode() == GameMode::TRAVEL; }},
      {"[R] Restart", [](PointerInputTest& t) { t.to_game_over(); }, Key::R,
       [](PointerInputTest& t) { return t.controller().mode() == GameMode::TRAVEL; }},
      {"[Q] Quit on the game-over screen", [](PointerInputTest& t) { t.to_game_over(); }, Key::Q,
       [](PointerInputTest& t) { return !t.controller().running(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.arrive(*this);
    ASSERT_FALSE(c.done(*this));
    push_click(button(c.key));
    pass();
    EXPECT_TRUE(c.done(*this));
  }
}

TEST_F(PointerInputTest, ClicksElsewhereOnABarOrWithAnotherButtonDoNothing) {
  const state::GameState before = controller().game_state();
  push_click(ui::Point{400, 300});  // the travel view
  pass();
  push_click(button(Key::I), SDL_BUTTON_RIGHT);
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_EQ(controller().game_state().day, before.day);

  // A window wider than the canvas's shape: bars of 100 at each side.
  SDL_SetWindowSize(ui().window(), 1800, 1000);
  pass();
  push_click(ui::Point{50, 900});
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  const ui::Point inventory = button(Key::I);
  push_click(ui::Point{inventory.x + 100, inventory.y});
  pass();
  EXPECT_EQ(controller().mode(), GameMode::INVENTORY) << "the hint, through the scaling";
}

TEST_F(PointerInputTest, ScaledWindowTakesClicksWhereTheHintsAreShown) {
  // 1224 x 765: the canvas at 0.765, no bars.
  SDL_SetWindowSize(ui().window(), 1224, 765);
  pass();
  const ui::Point inventory = button(Key::I);
  push_click(ui::Point{inventory.x * 1224 / 1600, inventory.y * 765 / 1000});
  pass();
  EXPECT_EQ(controller().mode(), GameMode::INVENTORY);
}

TEST_F(PointerInputTest, MotionSelectsAChoiceAndARestingPointerDoesNot) {
  to_event();
  ASSERT_GE(controller().current_event()->choices.size(), 2u);
  EXPECT_EQ(controller().selected_choice_index(), 0u);
  push_motion(centre_of(choice_panel(1)));
  pass();
  EXPECT_EQ(controller().selected_choice_index(), 1u);
  // The arrows move on from there; the pointer resting on choice 2 does not pull back.
  push_key(SDLK_UP);
  pass(3);
  EXPECT_EQ(controller().selected_choice_index(), 0u);
  // Motion and a key in the same frame: the motion selects, the key then moves on.
  push_motion(centre_of(choice_panel(1)));
  push_key(SDLK_UP);
  pass();
  EXPECT_EQ(controller().selected_choice_index(), 0u);

  // A new event shows up under the resting pointer: its first choice stays selected.
  held_->release();
  take_open_choice();
  for (int i = 0; i < 600 && controller().mode() != GameMode::RESOLUTION; ++i) pass();
  controller().handle_key(Key::SPACE);
  pass();
  to_event();
  EXPECT_EQ(controller().selected_choice_index(), 0u);
}

TEST_F(PointerInputTest, AClickOnAChoiceTakesItAndALockedOneOnlyWarns) {
  // No money and no items: every choice with a price or a needed item is locked. Deck
  // events are drawn at random, so look for one with a locked choice.
  for (int attempt = 0; attempt < 40; ++attempt) {
    SCOPED_TRACE(attempt);
    to_event();
    controller().game_state().money = 0;
    controller().game_state().inventory.clear();
    pass();
    const auto& choices = controller().current_event()->choices;
    std::optional<int> locked;
    std::optional<int> open;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      (choices[i].is_available(controller().game_state()) ? open : locked) = static_cast<int>(i);
    }
    if (!locked || !open) {
      controller().handle_key(Key::DIGIT_1);
      held_->release();
      for (int i = 0; i < 600 && controller().mode() != GameMode::RESOLUTION; ++i) pass();
      controller().handle_key(Key::SPACE);
      pass();
      continue;
    }
    testing::ConsoleCapture console;
    push_click(centre_of(choice_panel(*locked)));
    pass();
    EXPECT_EQ(controller().mode(), GameMode::EVENT);
    EXPECT_EQ(controller().selected_choice_index(), static_cast<std::size_t>(*locked));
    EXPECT_NE(console.text().find("[Warning] Choice not available"), std::string::npos);

    push_click(centre_of(choice_panel(*open)));
    pass();
    EXPECT_NE(controller().mode(), GameMode::EVENT);
    EXPECT_NE(console.text().find("[Choice] Selected: " + choices[static_cast<std::size_t>(*open)].text),
              std::string::npos);
    return;
  }
  FAIL() << "no deck event with both a locked and an open choice";
}

TEST_F(PointerInputTest, HoverShadesAHintAndRedrawsOnlyWhenItChanges) {
  pass(3);
  const long long start = ui().frames_presented();
  push_motion(ui::Point{400, 300});
  pass(3);
  EXPECT_EQ(ui().frames_presented(), start) << "motion over nothing draws nothing";
  const ui::Point travel = button(Key::SPACE);
  push_motion(travel);
  pass(3);
  EXPECT_EQ(ui().hovered_hint(), Key::SPACE);
  EXPECT_EQ(ui().frames_presented(), start + 1) << "the hint shows its hover shade";
  push_motion(ui::Point{travel.x + 2, travel.y + 1});
  pass(3);
  EXPECT_EQ(ui().frames_presented(), start + 1) << "moving within the hint";
  push_motion(ui::Point{400, 300});
  pass(3);
  EXPECT_EQ(ui().hovered_hint(), std::nullopt);
  EXPECT_EQ(ui().frames_presented(), start + 2);
}

TEST_F(PointerInputTest, AKeyPressedFirstTakesTheFrameFromAClick) {
  push_key(SDLK_i);
  push_click(button(Key::SPACE));
  pass();
  EXPECT_EQ(controller().mode(), GameMode::INVENTORY);
  EXPECT_EQ(controller().game_state().day, 1) << "the click was dropped";
}

}  // namespace
}  // namespace wayfarrow::runner

namespace wayfarrow::runner {
namespace {

// The camp through a window scaled to 1224 x 765 (0.765, no bars): motion selects a row,
// a click on an arrow changes that row, a click on the rest row rests, and the hint
// goes back to the trail.
TEST_F(PointerInputTest, TheCampWorksByMouseThroughTheWindowsScaling) {
  SDL_SetWindowSize(ui().window(), 1224, 765);
  pass();
  push_click(scaled(button(Key::C)));
  pass();
  ASSERT_EQ(controller().mode(), GameMode::CAMP);
  const ui::CampLayout layout = camp_layout_of(controller(), ui());
  // Pace, rations, rest, the departure, the hunt, Independence's store and the medicine.
  ASSERT_EQ(layout.rows.size(), 7u);

  push_motion(scaled(layout.rows[1].label));
  pass();
  EXPECT_EQ(controller().camp_row(), 1u);
  push_click(scaled(centre_of(layout.rows[0].right_arrow)));
  pass();
  EXPECT_EQ(controller().camp_row(), 0u);
  EXPECT_EQ(controller().game_state().pace, state::Pace::STRENUOUS);
  push_click(scaled(centre_of(layout.rows[1].right_arrow)));
  pass();
  EXPECT_EQ(controller().game_state().rations, state::Rations::MEAGER);
  push_click(scaled(centre_of(layout.rows[1].left_arrow)));
  pass();
  EXPECT_EQ(controller().game_state().rations, state::Rations::FILLING);
  // A click on a setting's row only selects it.
  push_click(scaled(layout.rows[3].label));
  pass();
  EXPECT_EQ(controller().camp_row(), 3u);
  EXPECT_EQ(controller().game_state().day, 1);
  EXPECT_EQ(controller().mode(), GameMode::CAMP);

  push_click(scaled(button(Key::ESCAPE)));
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  controller().handle_key(Key::C);
  pass();
  push_click(scaled(layout.rows[2].label));  // the rest row rests a day
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_EQ(controller().game_state().day, 2);
}

// The store at Independence through the same scaled window: the camp's Store row opens
// it, motion selects a good, clicks on its arrows change the amount, the Buy hint buys
// the order and the Leave hint goes back to the camp.
TEST_F(PointerInputTest, TheStoreWorksByMouseThroughTheWindowsScaling) {
  SDL_SetWindowSize(ui().window(), 1224, 765);
  pass();
  push_click(scaled(button(Key::C)));
  pass();
  const ui::CampLayout camp = camp_layout_of(controller(), ui());
  ASSERT_EQ(camp.rows.size(), 7u);
  push_click(scaled(camp.rows[5].label));
  pass();
  ASSERT_EQ(controller().mode(), GameMode::STORE);

  const ui::StoreLayout layout = store_layout_of(controller(), ui());
  ASSERT_EQ(layout.rows.size(), controller().store_goods().size());
  push_motion(scaled(layout.rows[2].name));
  pass();
  EXPECT_EQ(controller().store_visit().row, 2u);
  for (int i = 0; i < 3; ++i) {
    push_click(scaled(centre_of(layout.rows[0].right_arrow)));
    pass();
  }
  push_click(scaled(centre_of(layout.rows[0].left_arrow)));
  pass();
  EXPECT_EQ(controller().store_visit().row, 0u);
  EXPECT_EQ(controller().store_visit().order[0], 2);  // 20 lb of food
  push_click(scaled(button(Key::RETURN)));
  pass();
  const store::StorePrices* prices = controller().store_here();
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(controller().game_state().food, 520);
  EXPECT_EQ(controller().game_state().money, 200 - 2 * prices->price_of("food"));
  EXPECT_EQ(controller().game_state().day, 1);

  push_click(scaled(button(Key::ESCAPE)));
  pass();
  EXPECT_EQ(controller().mode(), GameMode::CAMP);
}

}  // namespace
}  // namespace wayfarrow::runner
