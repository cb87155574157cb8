/*
 * Turns gamepad input into the keys each screen already handles. Buttons map to keys by game mode,
 * Back quits only on a second press within the window, and the stick's vertical axis becomes Up
 * and Down steps with a delayed repeat.
 */
#include "core/runner/gamepad_keys.hpp"

#include <cmath>

namespace wayfarrow::runner {

std::optional<Key> key_for_pad_button(PadButton button, GameMode mode) {
  switch (button) {
    case PadButton::DPAD_UP: return Key::UP;
    case PadButton::DPAD_DOWN: return Key::DOWN;
    case PadButton::DPAD_LEFT: return Key::LEFT;
    case PadButton::DPAD_RIGHT: return Key::RIGHT;
    case PadButton::B: return Key::ESCAPE;
    case PadButton::A:
      switch (mode) {
        case GameMode::TRAVEL:
        case GameMode::RESOLUTION:
        case GameMode::HUNT: return Key::SPACE;
        case GameMode::EVENT:
        case GameMode::CAMP:
        case GameMode::STORE: return Key::RETURN;
        // Loading, the outcome wait, the inventory and the game-over screen give A no key.
        default: return std::nullopt;
      }
    case PadButton::Y: return mode == GameMode::TRAVEL ? std::optional(Key::I) : std::nullopt;
    case PadButton::START: return mode == GameMode::TRAVEL ? std::optional(Key::SPACE) : std::nullopt;
    case PadButton::X:
      if (mode == GameMode::GAME_OVER) return Key::R;
      return mode == GameMode::TRAVEL ? std::optional(Key::C) : std::nullopt;
    case PadButton::BACK:
    case PadButton::OTHER: return std::nullopt;
  }
  return std::nullopt;
}

bool back_quits_in(GameMode mode) { return mode == GameMode::TRAVEL || mode == GameMode::GAME_OVER; }

bool QuitConfirmation::press(PadClock::time_point now) {
  // A press timed before the first one, or more than WINDOW after it, starts a new window instead.
  if (first_ && now >= *first_ && now - *first_ <= WINDOW) {
    first_.reset();
    return true;
  }
  first_ = now;
  return false;
}

std::optional<Key> StickSteps::update(double position, PadClock::time_point now) {
  const double reach = std::fabs(position);
  if (!(reach >= 0.0)) return std::nullopt;  // not a number
  const int direction = position < 0 ? -1 : 1;
  const Key key = direction < 0 ? Key::UP : Key::DOWN;
  // Between a quarter and a half the stick neither steps nor rearms, so wobbling near half way
  // steps only once.
  if (reach < REARM_BELOW) {
    armed_ = true;
    direction_ = 0;
    return std::nullopt;
  }
  if (reach < STEP_AT) return std::nullopt;
  // Past half way: a fresh push, a flick straight to the other side, or a held one.
  if (armed_ || direction != direction_) {
    armed_ = false;
    direction_ = direction;
    next_repeat_ = now + FIRST_REPEAT;
    return key;
  }
  if (now < next_repeat_) return std::nullopt;
  next_repeat_ += REPEAT;
  // A long pause between calls does not owe a burst of steps.
  if (next_repeat_ <= now) next_repeat_ = now + REPEAT;
  return key;
}

}  // namespace wayfarrow::runner
