/*
 * Keeps the held state of the four arrow keys and the last position of both stick axes from frame
 * to frame in note. aim combines them into a direction clamped to -1..1 on each axis. Stick values
 * within the dead zone count as zero, and the rest is rescaled so the zone's edge maps to 0 and
 * full tilt to 1.
 */
#include "shell/loop/held_aim.hpp"

#include <algorithm>
#include <cmath>

namespace wayfarrow::runner {

namespace {

// The stick's position past the dead zone, stretched back to the full range.
double live(double position) {
  if (!(std::fabs(position) > HeldAim::STICK_DEAD_ZONE)) return 0.0;  // also not a number
  // Example: a position of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -1 gives -1.
  const double reach = (std::fabs(position) - HeldAim::STICK_DEAD_ZONE) / (1.0 - HeldAim::STICK_DEAD_ZONE);
  return std::copysign(std::min(1.0, reach), position);
}

}  // namespace

void HeldAim::note(const ui::InputPoll& input) {
  if (input.focus_lost) {
    // Focus loss clears the keys before this frame's changes are applied, so a release missed
    // while unfocused cannot leave a key held. The stick positions are kept.
    left_ = right_ = up_ = down_ = false;
  }
  for (const ui::HeldKeyChange& change : input.held_changes) {
    switch (change.key) {
      case Key::LEFT: left_ = change.down; break;
      case Key::RIGHT: right_ = change.down; break;
      case Key::UP: up_ = change.down; break;
      case Key::DOWN: down_ = change.down; break;
      default: break;
    }
  }
  if (input.stick_x) stick_x_ = *input.stick_x;
  if (input.stick_y) stick_y_ = *input.stick_y;
}

hunt::HuntInput HeldAim::aim() const {
  hunt::HuntInput aim;
  // Left and right held together cancel. Right held with the stick at -0.6 gives 1 - 0.5 = 0.5.
  aim.aim_x = std::clamp((right_ ? 1.0 : 0.0) - (left_ ? 1.0 : 0.0) + live(stick_x_), -1.0, 1.0);
  aim.aim_y = std::clamp((down_ ? 1.0 : 0.0) - (up_ ? 1.0 : 0.0) + live(stick_y_), -1.0, 1.0);
  return aim;
}

}  // namespace wayfarrow::runner
