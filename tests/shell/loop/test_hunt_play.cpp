// The hunt played through the real loop on a hidden window, off line: by the keys held
// down, by the mouse through a scaled window, and by a virtual pad's stick and buttons.

#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "core/hunt/hunt.hpp"
#include "core/layout/hunt_layout.hpp"
#include "shell/loop/pointer_input.hpp"
#include "shell/loop/wayfarrow_game.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

namespace wayfarrow::runner {
namespace {

using testing::EnvGuard;

void push_key(SDL_Keycode code, bool down = true) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

void push_motion(ui::Point at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = at.x;
  event.motion.y = at.y;
  SDL_PushEvent(&event);
}

void push_click(ui::Point at) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

class HuntPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    key_guard_.unset();
    background_.set("1");
    game_ = std::make_unique<WayfarrowGame>();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pass();
  }
  void TearDown() override {
    if (device_ >= 0 && game_) SDL_JoystickDetachVirtual(device_);
    game_.reset();
  }
  void pass(int count = 1) {
    for (int i = 0; i < count; ++i) game_->run_pass();
  }
  GameController& controller() { return game_->controller(); }
  const hunt::Hunt& hunt() { return *controller().hunt(); }

  void plug_pad() {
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
    ASSERT_NE(joystick_, nullptr);
  }
  void press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, 1);
    pass();
    SDL_JoystickSetVirtualButton(joystick_, button, 0);
    pass();
  }
  void stick(double x, double y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
    pass();
  }

  EnvGuard key_guard_{"GEMINI_API_KEY"};
  EnvGuard background_{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"};
  std::unique_ptr<WayfarrowGame> game_;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(HuntPlayTest, KeysHeldAimAndSpaceFiresAndEscapeEnds) {
  testing::ConsoleCapture console;
  push_key(SDLK_h);
  pass();
  ASSERT_EQ(controller().mode(), GameMode::HUNT);
  pass();
  // Held right: the sight moves on frame after frame without a repeat.
  const double x0 = hunt().sight_x();
  push_key(SDLK_RIGHT);
  pass(6);
  const double x1 = hunt().sight_x();
  EXPECT_GT(x1, x0);
  pass(6);
  EXPECT_GT(hunt().sight_x(), x1);
  // Let go: it stays.
  push_key(SDLK_RIGHT, false);
  pass();
  const double x2 = hunt().sight_x();
  pass(6);
  EXPECT_EQ(hunt().sight_x(), x2);
  // Up and left together.
  const double y0 = hunt().sight_y();
  push_key(SDLK_UP);
  push_key(SDLK_LEFT);
  pass(6);
  EXPECT_LT(hunt().sight_y(), y0);
  EXPECT_LT(hunt().sight_x(), x2);
  push_key(SDLK_UP, false);
  push_key(SDLK_LEFT, false);
  pass();

  push_key(SDLK_SPACE);
  pass();
  EXPECT_EQ(hunt().shots().size(), 1u);
  EXPECT_EQ(hunt().rounds_left(), 49);
  push_key(SDLK_ESCAPE);
  pass();
  ASSERT_TRUE(hunt().finished());
  EXPECT_EQ(controller().game_state().ammo, 49);
  EXPECT_EQ(controller().game_state().day, 2);
  push_key(SDLK_RETURN);
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_NE(console.text().find("[Hunt] Ended: 1 shot, "), std::string::npos);
}

// The window at 1224 x 765 shows the canvas at 0.765 with no bars.
TEST_F(HuntPlayTest, TheMouseAimsAndFiresThroughTheWindowsScaling) {
  SDL_SetWindowSize(game_->ui().window(), 1224, 765);
  pass();
  controller().start_hunt();
  pass();
  ASSERT_EQ(controller().mode(), GameMode::HUNT);
  const ui::HuntLayout layout = ui::hunt_layout(1600, 1000);
  const auto scaled = [](ui::Point canvas) { return ui::Point{canvas.x * 1224 / 1600, canvas.y * 765 / 1000}; };
  const ui::Point canvas{800, layout.field.y + 400};
  push_motion(scaled(canvas));
  pass();
  EXPECT_NEAR(hunt().sight_x(), canvas.x - layout.field.x, 2.0);
  EXPECT_NEAR(hunt().sight_y(), canvas.y - layout.field.y, 2.0);
  // A click moves the sight there and fires.
  const ui::Point other{300, layout.field.y + 600};
  push_click(scaled(other));
  pass();
  EXPECT_NEAR(hunt().sight_x(), other.x - layout.field.x, 2.0);
  EXPECT_NEAR(hunt().sight_y(), other.y - layout.field.y, 2.0);
  ASSERT_EQ(hunt().shots().size(), 1u);
  // The end hint ends the hunt; a click on the result panel goes back to the trail.
  ui::Point end_hint{-1, -1};
  for (const auto& b : screen_buttons(controller(), game_->ui())) {
    if (b.key == Key::ESCAPE) end_hint = ui::Point{b.box.x + b.box.w / 2, b.box.y + b.box.h / 2};
  }
  ASSERT_GE(end_hint.x, 0);
  push_click(scaled(end_hint));
  pass();
  ASSERT_TRUE(hunt().finished());
  pass();
  const ui::Rect panel = layout.result_panel;
  push_click(scaled(ui::Point{panel.x + panel.w / 2, panel.y + panel.h / 2}));
  pass();
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
}

TEST_F(HuntPlayTest, AVirtualPadOpensTheHuntFromTheCampAimsWithTheStickAndFires) {
  plug_pad();
  press(SDL_CONTROLLER_BUTTON_X);
  ASSERT_EQ(controller().mode(), GameMode::CAMP);
  // From the first row up to the last (the medicine), past Independence's store, to the hunt.
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(controller().mode(), GameMode::HUNT);
  pass();
  // The stick right and up: both axes aim, every frame, while it is held.
  const double x0 = hunt().sight_x();
  const double y0 = hunt().sight_y();
  stick(1.0, -1.0);
  pass(6);
  const double x1 = hunt().sight_x();
  EXPECT_GT(x1, x0);
  EXPECT_LT(hunt().sight_y(), y0);
  pass(6);
  EXPECT_GT(hunt().sight_x(), x1);
  // Back in the middle it rests.
  stick(0.0, 0.0);
  const double x2 = hunt().sight_x();
  pass(6);
  EXPECT_EQ(hunt().sight_x(), x2);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(hunt().shots().size(), 1u);
  press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(hunt().finished());
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_EQ(controller().game_state().ammo, 49);
}

}  // namespace
}  // namespace wayfarrow::runner
