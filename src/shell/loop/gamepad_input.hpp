#pragma once
// A gamepad in the running game: turns this frame's pad button and stick into the key
// it stands for (gamepad_keys.hpp), and asks for a second press of Back before quitting,
// writing "Press Back again to quit." to the log at the first. A pad button takes the
// frame like a key press; the stick's steps take it only when nothing else did.
//
// Main thread only, part of the shell (WayfarrowGame).

#include <optional>

#include "core/runner/game_controller.hpp"
#include "core/runner/gamepad_keys.hpp"
#include "shell/input.hpp"

namespace wayfarrow::runner {

class GamepadInput {
 public:
  // The key this frame's pad input asks for, given the key already taken from the
  // keyboard or the mouse (which wins). Call once per frame.
  std::optional<Key> apply(const ui::InputPoll& input, std::optional<Key> taken, GameController& controller,
                           PadClock::time_point now);

  // Whether a stick is held out: its repeats come with time, not with input.
  bool repeating() const { return stick_.held() || stick_x_.held(); }

 private:
  QuitConfirmation back_;
  StickSteps stick_;
  double stick_position_ = 0.0;
  StickSteps stick_x_;
  double stick_x_position_ = 0.0;
};

}  // namespace wayfarrow::runner
