#pragma once
// The gamepad buttons the game reads, in our own terms: the UI maps SDL's game
// controller buttons to these, so the controller's side never sees an SDL type.
// gamepad_keys.hpp says what each one does.

namespace wayfarrow::runner {

// A, B, X and Y are the south, east, west and north buttons, whatever a pad prints on
// them.
enum class PadButton { A, B, X, Y, BACK, START, DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, OTHER };

}  // namespace wayfarrow::runner
