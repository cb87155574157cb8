#pragma once
// The gamepads that are plugged in, opened through SDL's game controller support so
// that every known pad reports the same buttons (A south, B east, X west, Y north).
// Pads plugged in before the start and during the game are opened, pulled ones closed;
// the input poll notes a change and the shell calls sync().
//
// The game controller subsystem starts here, after the window, and stops when this
// object goes, which must be before GameUI::quit() shuts SDL down. Without it (a system
// where it cannot start) the game runs on keyboard and mouse, with one console line.
// Main thread only.

#include <map>
#include <memory>

#include <SDL.h>

namespace wayfarrow::ui {

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens every pad not yet open and closes those that were pulled out.
  void sync();
  // How many pads are open.
  int count() const { return static_cast<int>(open_.size()); }

 private:
  struct Closer {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };

  bool started_ = false;
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> open_;
};

}  // namespace wayfarrow::ui
