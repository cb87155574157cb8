#pragma once
// What a gamepad does in the game, in keys: each pad button stands for the key of the
// same action on the screen shown, so every screen keeps its one set of handlers.
//
//   D-pad up / down, left stick   Up / Down: move the selection, scroll the log
//   D-pad left / right, stick x   Left / Right: change a camp setting
//   A (south)                     Space on the trail, the outcome and the hunt (fire),
//                                 Return on an event and in camp
//   B (east)                      Escape (on the hunt: ends it)
//   Y (north)                     I on the trail (the inventory)
//   X (west)                      C on the trail (the camp), R on the game-over screen
//                                 (a new journey)
//   Start                         Space on the trail (travel)
//   Back / Select                 Q on the trail and the game-over screen, on a second
//                                 press within 3 seconds; the first one only asks
//
// The left stick steps once when pushed past half way, and again only after it came
// back below a quarter; held past half way it repeats every 150 ms after the first
// 400 ms. Pure: the clock is the caller's.

#include <chrono>
#include <optional>

#include "core/runner/game_mode.hpp"
#include "core/runner/key.hpp"
#include "core/runner/pad_button.hpp"

namespace wayfarrow::runner {

using PadClock = std::chrono::steady_clock;

// The key `button` stands for in `mode`; nothing where it has no use there (and for
// Back, which QuitConfirmation decides).
std::optional<Key> key_for_pad_button(PadButton button, GameMode mode);

// Whether Back quits from `mode` (on its second press).
bool back_quits_in(GameMode mode);

// The two presses of Back that quit.
class QuitConfirmation {
 public:
  static constexpr std::chrono::seconds WINDOW{3};
  // Back was pressed at `now`: true when it is the second press within the window (the
  // game quits); otherwise this press starts a new window.
  bool press(PadClock::time_point now);

 private:
  std::optional<PadClock::time_point> first_;
};

// The left stick's vertical axis turned into Up and Down steps.
class StickSteps {
 public:
  static constexpr double STEP_AT = 0.5;
  static constexpr double REARM_BELOW = 0.25;
  static constexpr std::chrono::milliseconds FIRST_REPEAT{400};
  static constexpr std::chrono::milliseconds REPEAT{150};

  // The stick's position at `now`, from -1 (pushed up) to 1 (pushed down); called with
  // the last known position every frame, moved or not. Gives the step due now, if any.
  std::optional<Key> update(double position, PadClock::time_point now);

  // Whether the stick is held out, so that its repeats fall due with time alone.
  bool held() const { return direction_ != 0; }

 private:
  bool armed_ = true;
  int direction_ = 0;  // -1 up, 1 down, 0 none held
  PadClock::time_point next_repeat_{};
};

}  // namespace wayfarrow::runner
