#include "shell/input.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace wayfarrow::ui {

using runner::Key;

Key key_from_sdl(SDL_Keycode code) {
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::DIGIT_0) + (code - SDLK_0));
  }
  switch (code) {
    case SDLK_UNKNOWN:
      return Key::NONE;
    case SDLK_SPACE:
      return Key::SPACE;
    case SDLK_RETURN:
      return Key::RETURN;
    case SDLK_ESCAPE:
      return Key::ESCAPE;
    case SDLK_UP:
      return Key::UP;
    case SDLK_DOWN:
      return Key::DOWN;
    case SDLK_LEFT:
      return Key::LEFT;
    case SDLK_RIGHT:
      return Key::RIGHT;
    case SDLK_c:
      return Key::C;
    case SDLK_h:
      return Key::H;
    case SDLK_i:
      return Key::I;
    case SDLK_q:
      return Key::Q;
    case SDLK_r:
      return Key::R;
    case SDLK_d:
      return Key::D;
    case SDLK_e:
      return Key::E;
    case SDLK_BACKSPACE:
      return Key::BACKSPACE;
    case SDLK_b:
      return Key::B;
    case SDLK_m:
      return Key::M;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::MINUS;
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
    // Where = needs Shift (German, Swiss and Nordic layouts), + has a key of its own.
    case SDLK_PLUS:
    case SDLK_KP_EQUALS:
      return Key::EQUALS;
    default:
      return Key::OTHER;
  }
}

bool is_modifier_key(SDL_Keycode code) {
  switch (code) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE: return true;
    default: return false;
  }
}

bool is_fullscreen_toggle(SDL_Keycode code, Uint16 modifiers) {
  return code == SDLK_F11 || (code == SDLK_RETURN && (modifiers & KMOD_ALT) != 0);
}

namespace {

// What one event asks for, or nothing when the event does not decide the frame.
std::optional<InputPoll> decide(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: {
      InputPoll close;
      close.close_requested = true;
      return close;
    }
    case SDL_KEYDOWN: {
      // A held key repeats in SDL; the game asks for no key repeat.
      if (event.key.repeat != 0) return std::nullopt;
      // Alt pressed on its way to Alt+Return, or Shift before a letter, is not a key of
      // its own and must not take the frame from the key that follows it.
      if (is_modifier_key(event.key.keysym.sym)) return std::nullopt;
      if (is_fullscreen_toggle(event.key.keysym.sym, event.key.keysym.mod)) {
        InputPoll toggle;
        toggle.toggle_fullscreen = true;
        return toggle;
      }
      const Key key = key_from_sdl(event.key.keysym.sym);
      if (key == Key::NONE) return InputPoll{};
      InputPoll pressed;
      pressed.key = key;
      return pressed;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      InputPoll click;
      click.click = Point{event.button.x, event.button.y};
      return click;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      InputPoll pressed;
      pressed.pad_button = pad_button_from_sdl(event.cbutton.button);
      return pressed;
    }
    case SDL_MOUSEWHEEL: {
      int amount = event.wheel.y;
      // "Natural" scrolling reports the opposite sign; turn it back so that positive
      // always means the wheel turned away from the user.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        amount = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
      }
      InputPoll wheel;
      wheel.wheel_y = amount;
      return wheel;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

bool window_needs_redraw(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return true;
    default: return false;
  }
}

void note_pointer(const SDL_Event& event, InputPoll& poll) {
  if (event.type == SDL_MOUSEMOTION) {
    poll.pointer_moved = Point{event.motion.x, event.motion.y};
    poll.pointer_left = false;
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
    poll.pointer_left = true;
  } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    poll.stick_y = std::clamp(event.caxis.value / 32767.0, -1.0, 1.0);
  } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    poll.stick_x = std::clamp(event.caxis.value / 32767.0, -1.0, 1.0);
  } else if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
    poll.pads_changed = true;
  } else if ((event.type == SDL_KEYDOWN && event.key.repeat == 0) || event.type == SDL_KEYUP) {
    const Key key = key_from_sdl(event.key.keysym.sym);
    if (key == Key::LEFT || key == Key::RIGHT || key == Key::UP || key == Key::DOWN) {
      poll.held_changes.push_back(HeldKeyChange{key, event.type == SDL_KEYDOWN});
    }
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    poll.focus_lost = true;
  }
}

runner::PadButton pad_button_from_sdl(Uint8 button) {
  using runner::PadButton;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::BACK;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::START;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPAD_RIGHT;
    default: return PadButton::OTHER;
  }
}

InputPoll poll_input() {
  SDL_PumpEvents();
  // Take everything that is pending now, all at once; events arriving while we look at
  // these belong to the next frame.
  std::vector<SDL_Event> pending;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    pending.push_back(event);
  }
  InputPoll poll;
  for (const SDL_Event& candidate : pending) {
    if (auto decided = decide(candidate)) {
      poll = *decided;
      break;
    }
  }
  // Closing the window wins wherever it stands: a key, click or pad button just before
  // it in the same frame must not keep the window open.
  for (const SDL_Event& candidate : pending) {
    if (candidate.type == SDL_QUIT) {
      InputPoll close;
      close.close_requested = true;
      poll = close;
      break;
    }
  }
  // Window events and pointer motion do not decide, and they count even after the
  // deciding event.
  for (const SDL_Event& candidate : pending) {
    poll.window_changed = poll.window_changed || window_needs_redraw(candidate);
    note_pointer(candidate, poll);
    if (candidate.type == SDL_TEXTINPUT) poll.text += candidate.text.text;
  }
  return poll;
}

}  // namespace wayfarrow::ui
