// A gamepad plays the game: SDL's virtual joystick, plugged in while the game runs, on
// a hidden window, off-line. It travels, takes an event's choice and continues, opens
// and closes the inventory, and quits with Back pressed twice.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "shell/loop/wayfarrow_game.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

namespace wayfarrow::runner {
namespace {

using testing::EnvGuard;

class GamepadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    key_guard_.unset();
    // The hidden window never has the focus; without this SDL drops a pad's events.
    background_.set("1");
    game_ = std::make_unique<WayfarrowGame>(stepping_clock());
    pass();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Test pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    pass(2);
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    ASSERT_NE(joystick_, nullptr) << "the game opened the pad plugged in after its start";
  }
  void TearDown() override {
    if (device_ >= 0 && game_) SDL_JoystickDetachVirtual(device_);
    game_.reset();
  }

  void pass(int count = 1) {
    for (int i = 0; i < count; ++i) game_->run_pass();
  }
  void press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, 1);
    pass();
    SDL_JoystickSetVirtualButton(joystick_, button, 0);
    pass();
  }
  void stick(double position, SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTY) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(position * 32767));
    pass();
  }
  // Passes until `done`, at most about ten seconds of them.
  template <typename Done>
  bool passes_until(Done done) {
    for (int i = 0; i < 600 && !done(); ++i) pass();
    return done();
  }
  GameController& controller() { return game_->controller(); }

  // The game's clock here moves a frame's time at each reading, however slowly the
  // machine runs the passes: a held stick repeats when the passes say, not when a loaded
  // machine happens to be slow between two of them.
  ControllerServices stepping_clock() {
    ControllerServices services;
    services.now = [this] {
      const auto ticks = ticks_.fetch_add(1, std::memory_order_relaxed) + 1;
      return Clock::time_point{} + std::chrono::milliseconds(16) * ticks;
    };
    return services;
  }
  std::atomic<std::int64_t> ticks_{0};

  EnvGuard key_guard_{"GEMINI_API_KEY"};
  EnvGuard background_{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"};
  std::unique_ptr<WayfarrowGame> game_;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamepadPlayTest, PlaysADayAnEventAndItsOutcome) {
  // A travels; Start does too. Days go by until an event falls due.
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(controller().game_state().day, 2);
  for (int day = 0; day < 40 && controller().mode() == GameMode::TRAVEL; ++day) press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(passes_until([this] { return controller().mode() == GameMode::EVENT; }));
  const std::size_t choices = controller().current_event()->choices.size();
  ASSERT_GE(choices, 2u);

  // The d-pad and the stick move the selection.
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(controller().selected_choice_index(), 1u);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(controller().selected_choice_index(), 0u);
  stick(0.9);
  EXPECT_EQ(controller().selected_choice_index(), 1u);
  stick(0.9);
  EXPECT_EQ(controller().selected_choice_index(), 1u) << "held, it waits before repeating";
  stick(0.0);
  stick(-0.9);
  EXPECT_EQ(controller().selected_choice_index(), 0u);
  stick(0.0);

  // Onto an open choice, and A takes it.
  for (std::size_t i = 0; i < choices; ++i) {
    const auto& choice = controller().current_event()->choices[controller().selected_choice_index()];
    if (choice.is_available(controller().game_state())) break;
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  }
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(passes_until([this] { return controller().mode() == GameMode::RESOLUTION; }));
  // A continues the journey.
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);

  // Y opens the inventory, B closes it.
  press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(controller().mode(), GameMode::INVENTORY);
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);

  // Back asks first, then quits.
  press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_TRUE(controller().running());
  EXPECT_EQ(controller().event_log().entries().back().text, "Press Back again to quit.");
  press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_FALSE(controller().running());
}

TEST_F(GamepadPlayTest, XOpensTheCampWhereTheDpadAndStickChangeTheRow) {
  press(SDL_CONTROLLER_BUTTON_X);
  ASSERT_EQ(controller().mode(), GameMode::CAMP);
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(controller().game_state().pace, state::Pace::STRENUOUS);
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(controller().game_state().pace, state::Pace::STEADY);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  stick(0.9, SDL_CONTROLLER_AXIS_LEFTX);
  EXPECT_EQ(controller().game_state().rations, state::Rations::MEAGER);
  stick(0.9, SDL_CONTROLLER_AXIS_LEFTX);
  EXPECT_EQ(controller().game_state().rations, state::Rations::MEAGER) << "held, it waits before repeating";
  stick(0.0, SDL_CONTROLLER_AXIS_LEFTX);
  stick(-0.9, SDL_CONTROLLER_AXIS_LEFTX);
  EXPECT_EQ(controller().game_state().rations, state::Rations::FILLING);
  stick(0.0, SDL_CONTROLLER_AXIS_LEFTX);
  // X here restarts nothing and opens nothing; A on the rest row rests; B is Escape.
  press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(controller().mode(), GameMode::CAMP);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_EQ(controller().game_state().day, 2);
  press(SDL_CONTROLLER_BUTTON_X);
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
}

TEST_F(GamepadPlayTest, APulledPadIsClosedAndTheGameGoesOn) {
  testing::ConsoleCapture console;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
  device_ = -1;
  pass(2);
  EXPECT_NE(console.text().find("[UI] Gamepad disconnected"), std::string::npos);
  EXPECT_TRUE(controller().running());
}

// The pad reaches the store through the camp: Up from the first row is the Medicine
// row, Up once more the Store row, A opens it, the d-pad changes the amount, A buys and B leaves.
TEST_F(GamepadPlayTest, ThePadBuysAtTheStoreThroughTheCamp) {
  press(SDL_CONTROLLER_BUTTON_X);
  ASSERT_EQ(controller().mode(), GameMode::CAMP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(controller().mode(), GameMode::STORE);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // ammunition
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(controller().game_state().ammo, 90);
  EXPECT_LT(controller().game_state().money, 200);
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(controller().mode(), GameMode::CAMP);
}

}  // namespace
}  // namespace wayfarrow::runner
