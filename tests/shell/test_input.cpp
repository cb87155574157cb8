/*
 * Tests how GameUI::handle_events turns SDL's event queue into one InputPoll per frame, and how
 * key_from_sdl and is_fullscreen_toggle sort key codes. The helpers build raw SDL_Event values and
 * push them onto SDL's queue, so each test sets exactly what the next poll sees. The queue is
 * shared by every test, and the table test flushes it before each case so events left from earlier
 * cases do not leak in.
 */
#include "shell/input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <SDL.h>

#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using runner::Key;

// On failure, the ASSERT returns only from this helper, so the caller goes on.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

// A nonzero repeat marks an auto-repeated press, which the tests below expect never to decide a
// frame or toggle fullscreen.
SDL_Event key_down(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event key_up(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.sym = code;
  return event;
}

// With SDL_MOUSEWHEEL_FLIPPED the poll reports the opposite sign, so y = 3 arrives as wheel_y =
// -3.
SDL_Event wheel(int y, SDL_MouseWheelDirection direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = static_cast<Uint32>(direction);
  return event;
}

SDL_Event quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

SDL_Event mouse_motion() {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 10;
  event.motion.y = 10;
  return event;
}

// Only the button field is set; the tests expect right and middle buttons to decide nothing.
SDL_Event mouse_button(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  return event;
}

void push_key_down(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  push(key_down(code, modifiers, repeat));
}

void push_window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  push(event);
}

class InputTest : public testing::UiTest {};

// Each frame's poll takes the first event that decides it (a key, a wheel movement or a
// close request) and drops what comes after it in the same frame.
TEST_F(InputTest, EachFrameTakesOneDecidingEventAndDropsTheRest) {
  // Poll holds the three InputPoll fields that are compared, and its defaults (no key, wheel 0, no
  // close request) make up an empty frame.
  struct Poll {
    std::optional<Key> key;
    int wheel_y = 0;
    bool close_requested = false;
  };
  const Poll nothing{};
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;  // pushed before the first poll
    std::vector<Poll> polls;        // what the frames after them see, in order
  };
  // Every event of a case is queued before the first poll, and each later entry in polls is one
  // more frame. An event dropped from the first frame is gone, not kept for the next: the second
  // frame after two keys sees nothing.
  const Case cases[] = {
      {"nothing pending", {}, {nothing}},
      {"only the first key of a frame arrives and the second is lost",
       {key_down(SDLK_SPACE), key_down(SDLK_i)},
       {{Key::SPACE}, nothing}},
      {"a wheel movement takes the frame and the key after it is lost",
       {wheel(1), key_down(SDLK_SPACE)},
       {{std::nullopt, 1}, nothing}},
      {"three wheel movements in one frame count once", {wheel(1), wheel(1), wheel(1)}, {{std::nullopt, 1}, nothing}},
      {"the wheel's amount away from the user", {wheel(3)}, {{std::nullopt, 3}}},
      {"the wheel's amount towards the user", {wheel(-2)}, {{std::nullopt, -2}}},
      // "Natural" scrolling reports the other sign.
      {"the wheel with flipped scrolling", {wheel(3, SDL_MOUSEWHEEL_FLIPPED)}, {{std::nullopt, -3}}},
      {"a close request takes the frame and the key after it is lost",
       {quit(), key_down(SDLK_q)},
       {{std::nullopt, 0, true}, nothing}},
      // The window must not stay open for a key pressed just before closing it.
      {"a close request after a key wins and the key is lost",
       {key_down(SDLK_SPACE), quit()},
       {{std::nullopt, 0, true}, nothing}},
      // The left button clicks (it takes the frame, like a key); the others do nothing.
      {"motion, other buttons, releases and repeats never decide",
       {mouse_motion(), mouse_button(SDL_BUTTON_RIGHT), mouse_button(SDL_BUTTON_MIDDLE), key_up(SDLK_SPACE),
        key_down(SDLK_SPACE, KMOD_NONE, 1), key_down(SDLK_ESCAPE)},
       {{Key::ESCAPE}}},
      {"a key with code zero takes the frame but gives no key",
       {key_down(SDLK_UNKNOWN), key_down(SDLK_SPACE)},
       {nothing, nothing}},
      {"Shift is not examined", {key_down(SDLK_i, KMOD_LSHIFT)}, {{Key::I}}},
      {"Ctrl is not examined", {key_down(SDLK_q, KMOD_CTRL)}, {{Key::Q}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the whole queue keeps events from earlier cases, or left over from an earlier test,
    // out of this case.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const SDL_Event& event : c.events) push(event);
    for (std::size_t i = 0; i < c.polls.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "frame " << i + 1);
      const InputPoll poll = ui().handle_events();
      EXPECT_EQ(poll.key, c.polls[i].key);
      EXPECT_EQ(poll.wheel_y, c.polls[i].wheel_y);
      EXPECT_EQ(poll.close_requested, c.polls[i].close_requested);
    }
  }
}

// Window events that can cost the window its pixels set window_changed even when they come after
// the frame's deciding key, and the key is still delivered.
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
  // On its own, an EXPOSED event sets the flag for one poll only, and the next poll reports it
  // cleared.
  push_window_event(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(ui().handle_events().window_changed);
  EXPECT_FALSE(ui().handle_events().window_changed) << "noted once";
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

// Plain keys never set toggle_fullscreen, and Shift or Ctrl held with them changes nothing. The
// keypad's minus and plus map to MINUS and EQUALS, while keypad 5 maps to OTHER.
TEST_F(InputTest, TheGamesKeysMeanWhatTheyMeantWithOrWithoutAToggleBeside) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, Key::ESCAPE}, {SDLK_SPACE, Key::SPACE}, {SDLK_RETURN, Key::RETURN}, {SDLK_0, Key::DIGIT_0},
      {SDLK_1, Key::DIGIT_1},     {SDLK_5, Key::DIGIT_5},   {SDLK_9, Key::DIGIT_9},     {SDLK_i, Key::I},
      {SDLK_q, Key::Q},           {SDLK_r, Key::R},         {SDLK_UP, Key::UP},         {SDLK_DOWN, Key::DOWN},
      {SDLK_m, Key::M},           {SDLK_MINUS, Key::MINUS}, {SDLK_KP_MINUS, Key::MINUS}, {SDLK_EQUALS, Key::EQUALS},
      {SDLK_KP_PLUS, Key::EQUALS}, {SDLK_KP_5, Key::OTHER},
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

// F11 toggles with or without other modifiers, while Return toggles only with Alt; keypad Enter
// with Alt does not.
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
  // A toggle also sets window_changed, so the caller knows to redraw.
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

// Keys outside the game's set map to OTHER, including the keypad digits, keypad Enter and the
// second Return key. Only SDLK_UNKNOWN (code zero) maps to NONE, which is why a code-zero press
// takes the frame without giving a key.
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
      {SDLK_a, Key::OTHER},       {SDLK_LEFT, Key::LEFT},     {SDLK_LSHIFT, Key::OTHER},
      {SDLK_RIGHT, Key::RIGHT},   {SDLK_c, Key::C},           {SDLK_m, Key::M},
      // Volume up wherever a keyboard has it: = (Shift is never looked at), the keypad's
      // plus, and + where it has a key of its own (German, Swiss and Nordic layouts).
      {SDLK_EQUALS, Key::EQUALS}, {SDLK_KP_PLUS, Key::EQUALS}, {SDLK_PLUS, Key::EQUALS},
      {SDLK_KP_EQUALS, Key::EQUALS}, {SDLK_MINUS, Key::MINUS}, {SDLK_KP_MINUS, Key::MINUS},
      {SDLK_UNKNOWN, Key::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    EXPECT_EQ(key_from_sdl(c.code), c.key);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
