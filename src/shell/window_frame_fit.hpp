#pragma once
// Fitting the window, frame and all, into the usable desktop. A window manager frames
// a window only once it is shown, and SDL learns the frame's size from the window
// manager's answer a moment later, so a window sized before that would put its frame's
// bottom edge (or its title bar) off the screen. WindowFrameFit waits a little for the
// frame after the window is shown, before the first frame is presented, and then gives
// the window the largest 16:10 size (width a multiple of 8) that fits with its frame,
// centred. A window manager slower than that wait is still answered: every later poll
// looks again, for up to a second after the window was shown. Without a window manager
// (no frame ever comes) or where SDL cannot tell the frame (Wayland draws its own
// decorations) the window keeps its size. A window the player has maximised or made
// fullscreen by then is left alone.
//
// Main thread only; the window is borrowed.

#include <chrono>

#include <SDL.h>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

class WindowFrameFit {
 public:
  using Clock = std::chrono::steady_clock;

  // Longest wait right after showing, and how long after showing a frame still counts.
  // A reparenting window manager (openbox) has told its frame by the time the window is
  // mapped, so the first look nearly always finds it; without a window manager the wait
  // is all the start-up loses.
  static constexpr std::chrono::milliseconds FIRST_WAIT{10};
  static constexpr std::chrono::milliseconds GIVE_UP_AFTER{1000};

  // Starts watching `window`, which was just shown, for a frame. `canvas` is the
  // game's own size, whose shape the window keeps.
  WindowFrameFit(SDL_Window* window, Size canvas);

  // Waits up to FIRST_WAIT for the frame, fitting the window as soon as it is known.
  void wait_for_frame();

  // Looks once for the frame and fits the window when it has come. True when the
  // window was moved or resized just now.
  bool check();

  // False once the window was fitted, or the frame never came in time.
  bool pending() const { return pending_; }

 private:
  SDL_Window* window_;
  Size canvas_;
  Clock::time_point shown_at_;
  bool pending_ = true;
};

}  // namespace wayfarrow::ui
