#pragma once
// The keys the game reacts to, in our own terms. The UI maps the platform's key codes
// to these, so the controller never sees an SDL type. Keys are matched by code alone:
// modifiers are never examined, so Shift+I is I; the one exception is Alt+Return, which
// toggles fullscreen in the UI and never arrives here, like F11. A modifier key pressed
// alone is no key at all. The sound keys are the controller's on every screen, before
// the screen's own keys. Anything the game does not use is
// OTHER; a key code of 0 becomes NONE and counts as no key at all.

#include <optional>

namespace wayfarrow::runner {

enum class Key {
  NONE,
  SPACE,
  RETURN,
  ESCAPE,
  UP,
  DOWN,
  LEFT,
  RIGHT,
  C,
  H,
  I,
  Q,
  R,
  // The game-over screen's keys: D saves the diary, E begins an epitaph, Backspace
  // takes back a typed character.
  D,
  E,
  BACKSPACE,
  B,
  // The sound keys, which every screen shares: M mutes and unmutes, Minus and Equals
  // (and the keypad's minus and plus, and Plus where it has a key of its own) turn the
  // volume down and up.
  M,
  MINUS,
  EQUALS,
  // Digits of the main keyboard row only; the keypad's digits map to OTHER.
  DIGIT_0,
  DIGIT_1,
  DIGIT_2,
  DIGIT_3,
  DIGIT_4,
  DIGIT_5,
  DIGIT_6,
  DIGIT_7,
  DIGIT_8,
  DIGIT_9,
  OTHER,
};

// The digit of a main-row digit key (0 to 9), or nothing for every other key.
constexpr std::optional<int> digit_of(Key key) {
  if (key >= Key::DIGIT_0 && key <= Key::DIGIT_9) {
    return static_cast<int>(key) - static_cast<int>(Key::DIGIT_0);
  }
  return std::nullopt;
}

}  // namespace wayfarrow::runner
