// Closing the window is honoured whatever else arrived in the same frame: a key press,
// a wheel movement or a fullscreen toggle before it must not keep the window open.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <SDL.h>

#include "shell/input.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

SDL_Event key_down(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event wheel(int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return event;
}

SDL_Event quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

SDL_Event window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  return event;
}

class CloseRequestTest : public testing::UiTest {};

TEST_F(CloseRequestTest, IsHonouredWhateverCameBeforeItInTheSameFrame) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> queue;
  };
  const Case cases[] = {
      {"alone", {quit()}},
      {"after a key", {key_down(SDLK_SPACE), quit()}},
      {"after the quit key", {key_down(SDLK_q), quit()}},
      {"after two keys", {key_down(SDLK_i), key_down(SDLK_ESCAPE), quit()}},
      {"after a wheel movement", {wheel(2), quit()}},
      {"after F11", {key_down(SDLK_F11), quit()}},
      {"after Alt+Return", {key_down(SDLK_RETURN, KMOD_LALT), quit()}},
      {"before a key", {quit(), key_down(SDLK_SPACE)}},
      {"between window events", {window_event(SDL_WINDOWEVENT_FOCUS_LOST), key_down(SDLK_UP), quit(),
                                 window_event(SDL_WINDOWEVENT_CLOSE)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Size size_before = ui().window_size();
    for (const SDL_Event& event : c.queue) push(event);
    const InputPoll poll = ui().handle_events();
    EXPECT_TRUE(poll.close_requested);
    // The frame ends the game: nothing else it held is acted on.
    EXPECT_FALSE(poll.key.has_value());
    EXPECT_EQ(poll.wheel_y, 0);
    EXPECT_FALSE(poll.toggle_fullscreen);
    EXPECT_FALSE(ui().fullscreen());
    EXPECT_EQ(ui().window_size(), size_before);
    // The queue was emptied: the next frame holds nothing.
    const InputPoll next = ui().handle_events();
    EXPECT_FALSE(next.close_requested);
    EXPECT_FALSE(next.key.has_value());
  }
}

TEST_F(CloseRequestTest, AFrameWithoutOneStillTakesItsFirstKey) {
  push(key_down(SDLK_SPACE));
  push(key_down(SDLK_q));
  const InputPoll poll = ui().handle_events();
  EXPECT_FALSE(poll.close_requested);
  EXPECT_EQ(poll.key, runner::Key::SPACE);
}

}  // namespace
}  // namespace wayfarrow::ui
