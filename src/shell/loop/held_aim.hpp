#pragma once
// The hunt's own reading of held input: which arrow keys are down and where the left
// stick stands on both axes, followed frame after frame, as the direction the sight is
// held in. The rest of the game takes one press a frame (input.hpp) and never sees a
// key held or let go; the hunt needs exactly that.
//
// Main thread only, part of the shell (WayfarrowGame).

#include "core/hunt/hunt.hpp"
#include "shell/input.hpp"

namespace wayfarrow::runner {

class HeldAim {
 public:
  // The stick counts from this far out; inside it rests.
  static constexpr double STICK_DEAD_ZONE = 0.2;

  // Follows this frame's key presses and releases, the stick's last positions and the
  // loss of the keyboard's focus (which lets every key go).
  void note(const ui::InputPoll& input);
  // The direction held now, each axis from -1 to 1: the keys' and the stick's together.
  hunt::HuntInput aim() const;

 private:
  bool left_ = false;
  bool right_ = false;
  bool up_ = false;
  bool down_ = false;
  double stick_x_ = 0;
  double stick_y_ = 0;
};

}  // namespace wayfarrow::runner
