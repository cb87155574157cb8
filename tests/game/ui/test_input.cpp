#include "game/ui/input.hpp"

#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using runner::Key;

void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

void push_key_down(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  push(event);
}

void push_key_up(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.sym = code;
  push(event);
}

void push_wheel(int y, SDL_MouseWheelDirection direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = static_cast<Uint32>(direction);
  push(event);
}

void push_quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  push(event);
}

void push_mouse_motion() {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 10;
  event.motion.y = 10;
  push(event);
}

void push_mouse_button(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  push(event);
}

void push_window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  push(event);
}

class InputTest : public testing::UiTest {};

TEST_F(InputTest, NothingPendingMeansNothingHappened) {
  const InputPoll poll = ui().handle_events();
  EXPECT_FALSE(poll.key.has_value());
  EXPECT_EQ(poll.wheel_y, 0);
  EXPECT_FALSE(poll.close_requested);
}

TEST_F(InputTest, OnlyTheFirstKeyOfAFrameArrivesAndTheSecondIsLost) {
  push_key_down(SDLK_SPACE);
  push_key_down(SDLK_i);
  EXPECT_EQ(ui().handle_events().key, Key::SPACE);
  EXPECT_FALSE(ui().handle_events().key.has_value());
}

TEST_F(InputTest, AWheelMovementTakesTheFrameAndTheKeyAfterItIsLost) {
  push_wheel(1);
  push_key_down(SDLK_SPACE);
  const InputPoll poll = ui().handle_events();
  EXPECT_EQ(poll.wheel_y, 1);
  EXPECT_FALSE(poll.key.has_value());
  EXPECT_FALSE(ui().handle_events().key.has_value());
}

TEST_F(InputTest, ThreeWheelMovementsInOneFrameCountOnce) {
  push_wheel(1);
  push_wheel(1);
  push_wheel(1);
  EXPECT_EQ(ui().handle_events().wheel_y, 1);
  EXPECT_EQ(ui().handle_events().wheel_y, 0);
}

TEST_F(InputTest, WheelAmountIsPositiveAwayFromTheUserWhateverTheScrollSetting) {
  push_wheel(3);
  EXPECT_EQ(ui().handle_events().wheel_y, 3);
  push_wheel(-2);
  EXPECT_EQ(ui().handle_events().wheel_y, -2);
  push_wheel(3, SDL_MOUSEWHEEL_FLIPPED);  // "natural" scrolling reports the other sign
  EXPECT_EQ(ui().handle_events().wheel_y, -3);
}

TEST_F(InputTest, CloseRequestIsReported) {
  push_quit();
  push_key_down(SDLK_q);
  InputPoll poll = ui().handle_events();
  EXPECT_TRUE(poll.close_requested);
  EXPECT_FALSE(poll.key.has_value());
}

TEST_F(InputTest, MotionButtonsReleasesAndRepeatsNeverDecide) {
  push_mouse_motion();
  // The left button clicks (it takes the frame, like a key); the others do nothing.
  push_mouse_button(SDL_BUTTON_RIGHT);
  push_mouse_button(SDL_BUTTON_MIDDLE);
  push_key_up(SDLK_SPACE);
  push_key_down(SDLK_SPACE, KMOD_NONE, 1);  // a held key repeating
  push_key_down(SDLK_ESCAPE);
  EXPECT_EQ(ui().handle_events().key, Key::ESCAPE);
}

TEST_F(InputTest, WindowEventsThatMayCostPixelsAreNotedWhereverTheyStand) {
  struct Case {
    SDL_WindowEventID event;
    bool needs_redraw;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_SHOWN, true},        {SDL_WINDOWEVENT_EXPOSED, true},
      {SDL_WINDOWEVENT_RESTORED, true},     {SDL_WINDOWEVENT_MAXIMIZED, true},
      {SDL_WINDOWEVENT_RESIZED, true},      {SDL_WINDOWEVENT_SIZE_CHANGED, true},
      {SDL_WINDOWEVENT_HIDDEN, false},      {SDL_WINDOWEVENT_MOVED, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_ENTER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    // Behind the key that decides the frame, and the key still arrives.
    push_key_down(SDLK_SPACE);
    push_window_event(c.event);
    const InputPoll poll = ui().handle_events();
    EXPECT_EQ(poll.key, Key::SPACE);
    EXPECT_EQ(poll.window_changed, c.needs_redraw);
  }
  push_window_event(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(ui().handle_events().window_changed);
  EXPECT_FALSE(ui().handle_events().window_changed) << "noted once";
}

TEST_F(InputTest, AKeyWithCodeZeroTakesTheFrameButGivesNoKey) {
  push_key_down(SDLK_UNKNOWN);
  push_key_down(SDLK_SPACE);
  const InputPoll poll = ui().handle_events();
  EXPECT_FALSE(poll.key.has_value());
  EXPECT_FALSE(ui().handle_events().key.has_value());
}

TEST_F(InputTest, ModifiersAreNotExamined) {
  push_key_down(SDLK_i, KMOD_LSHIFT);
  EXPECT_EQ(ui().handle_events().key, Key::I);
  push_key_down(SDLK_q, KMOD_CTRL);
  EXPECT_EQ(ui().handle_events().key, Key::Q);
}

TEST_F(InputTest, AModifierAloneIsNoKeyAndLeavesTheFrameToTheKeyAfterIt) {
  for (const SDL_Keycode modifier : {SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_RALT,
                                     SDLK_LGUI, SDLK_RGUI, SDLK_MODE}) {
    SCOPED_TRACE(SDL_GetKeyName(modifier));
    push_key_down(modifier);
    InputPoll poll = ui().handle_events();
    EXPECT_FALSE(poll.key.has_value());
    EXPECT_FALSE(poll.toggle_fullscreen);
    push_key_down(modifier);
    push_key_down(SDLK_i, KMOD_SHIFT);
    poll = ui().handle_events();
    EXPECT_EQ(poll.key, Key::I);
  }
}

TEST_F(InputTest, TheGamesKeysMeanWhatTheyMeantWithOrWithoutAToggleBeside) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, Key::ESCAPE}, {SDLK_SPACE, Key::SPACE}, {SDLK_RETURN, Key::RETURN}, {SDLK_0, Key::DIGIT_0},
      {SDLK_1, Key::DIGIT_1},     {SDLK_5, Key::DIGIT_5},   {SDLK_9, Key::DIGIT_9},     {SDLK_i, Key::I},
      {SDLK_q, Key::Q},           {SDLK_r, Key::R},         {SDLK_UP, Key::UP},         {SDLK_DOWN, Key::DOWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    push_key_down(c.code);
    InputPoll poll = ui().handle_events();
    EXPECT_EQ(poll.key, c.key);
    EXPECT_FALSE(poll.toggle_fullscreen);
    // With Shift or Ctrl held the key is still itself.
    push_key_down(c.code, KMOD_LSHIFT | KMOD_LCTRL);
    EXPECT_EQ(ui().handle_events().key, c.key);
  }
}

TEST(FullscreenToggle, IsF11OrReturnWithAltAndNothingElse) {
  struct Case {
    const char* name;
    SDL_Keycode code;
    Uint16 modifiers;
    bool toggles;
  };
  const Case cases[] = {
      {"F11", SDLK_F11, KMOD_NONE, true},
      {"Shift+F11", SDLK_F11, KMOD_LSHIFT, true},
      {"left Alt+Return", SDLK_RETURN, KMOD_LALT, true},
      {"right Alt+Return", SDLK_RETURN, KMOD_RALT, true},
      {"Return", SDLK_RETURN, KMOD_NONE, false},
      {"Ctrl+Return", SDLK_RETURN, KMOD_LCTRL, false},
      {"Alt+Space", SDLK_SPACE, KMOD_LALT, false},
      {"Alt+Q", SDLK_q, KMOD_LALT, false},
      {"keypad Enter with Alt", SDLK_KP_ENTER, KMOD_LALT, false},
      {"F10", SDLK_F10, KMOD_NONE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_fullscreen_toggle(c.code, c.modifiers), c.toggles);
  }
}

TEST_F(InputTest, AltReturnTogglesFullscreenAndIsNotReturn) {
  // What a keyboard sends: Alt goes down first, then Return with Alt held.
  push_key_down(SDLK_LALT, KMOD_LALT);
  push_key_down(SDLK_RETURN, KMOD_LALT);
  InputPoll poll = ui().handle_events();
  EXPECT_TRUE(poll.toggle_fullscreen);
  EXPECT_TRUE(poll.window_changed);
  EXPECT_FALSE(poll.key.has_value());
  // It took the frame, like any key: a key behind it is lost.
  push_key_down(SDLK_F11);
  push_key_down(SDLK_SPACE);
  poll = ui().handle_events();
  EXPECT_TRUE(poll.toggle_fullscreen);
  EXPECT_FALSE(poll.key.has_value());
  // A held F11 repeating toggles nothing.
  push_key_down(SDLK_F11, KMOD_NONE, 1);
  EXPECT_FALSE(ui().handle_events().toggle_fullscreen);
}

TEST(KeyFromSdl, MapsTheGamesKeysAndNothingElse) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {
      {SDLK_SPACE, Key::SPACE},   {SDLK_RETURN, Key::RETURN}, {SDLK_ESCAPE, Key::ESCAPE},
      {SDLK_UP, Key::UP},         {SDLK_DOWN, Key::DOWN},     {SDLK_i, Key::I},
      {SDLK_q, Key::Q},           {SDLK_r, Key::R},           {SDLK_0, Key::DIGIT_0},
      {SDLK_1, Key::DIGIT_1},     {SDLK_5, Key::DIGIT_5},     {SDLK_9, Key::DIGIT_9},
      {SDLK_KP_1, Key::OTHER},    {SDLK_KP_ENTER, Key::OTHER}, {SDLK_RETURN2, Key::OTHER},
      {SDLK_a, Key::OTHER},       {SDLK_LEFT, Key::OTHER},    {SDLK_LSHIFT, Key::OTHER},
      {SDLK_UNKNOWN, Key::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    EXPECT_EQ(key_from_sdl(c.code), c.key);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
