#pragma once
// The running game: the shell that owns the gateway, the window and the controller,
// and runs the main loop at 60 frames per second. Each pass is one frame: poll the
// input, let the loading screen adopt or time out and the waiting screen take its
// outcome, hand the key to the controller, draw the current mode's screen, present and
// wait for the tick. A frame that would show exactly what the last presented one showed
// is neither drawn nor presented: the pass waits for input or the next tick instead
// (ScreenChange decides). While only an animation moves, only what it changed is drawn
// and presented: the bands of the travel video that differ from its last frame, or the
// wait screens' wheel, seconds, dots and wagons.
//
// Main thread only. Members are declared in construction order, which is also the
// order of the console lines at start: the gateway reports on Gemini, the window
// opens, then the controller prints its banner and starts the journey.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/screen_change.hpp"
#include "core/trail/trail_loader.hpp"
#include "shell/game_ui.hpp"
#include "shell/gamepads.hpp"
#include "shell/loop/gamepad_input.hpp"
#include "shell/loop/held_aim.hpp"
#include "shell/loop/pointer_input.hpp"
#include "shell/screens/hunt_screen.hpp"
#include "shell/sound/sound_player.hpp"

namespace wayfarrow::runner {

class WayfarrowGame {
 public:
  // `services` are the controller's clock and worker threads; tests and benchmarks may
  // bring their own, and their own sound options (by default the data folder's sound
  // files, and no sound on SDL's dummy driver). Events are asked of Gemini through
  // `library`, which the program hands in (without one the game plays off line).
  explicit WayfarrowGame(ControllerServices services = {}, std::optional<ui::SoundOptions> sound_options = std::nullopt,
                         gateway::GeminiClientLibrary library = {});

  // The main loop; returns after the player has quit and the window has been shut.
  void run();

  // One pass of the main loop, which is one frame. run() makes passes while the game
  // runs; the idle benchmark makes them itself, screen by screen.
  void run_pass();

  // What the loop runs on, for the benchmarks that drive it.
  GameController& controller() { return controller_; }
  ui::GameUI& ui() { return ui_; }
  // The sound, while it runs (the benchmark reads its counts).
  const ui::SoundPlayer* sound() const { return sound_ ? &*sound_ : nullptr; }

 private:
  // Steps 4 and 5 of a pass: draws what changed and presents it, then waits for the
  // next frame.
  void draw_and_present(bool window_changed);
  // Draws the screen of the current mode.
  void draw_current_screen();
  // Redraws what moved on the wait screen drawn last and presents it; false when the
  // current screen is not that wait screen.
  bool draw_wait_screen_changes();
  // Presents the changed areas of the canvas, or waits for the next frame when none.
  void present_areas(const std::vector<ui::Rect>& areas);
  // Plays the cues the pass called for and follows the sound level and the screen.
  void follow_sound();
  // While hunting: moves the hunt on to `now` with the aim held and the pointer's place.
  void follow_hunt(const ui::InputPoll& input, Clock::time_point now);
  // The hunting screen's model as the controller's hunt stands.
  ui::HuntScreenModel hunt_model() const;

  // The wait screen drawn last (the mode it belongs to) and the seconds it showed.
  struct DrawnWait {
    GameMode mode;
    double seconds;
  };

  // The clock the controller reads (its services'), which the loop's steps and the pad
  // read too: a test that brings its own clock brings it for the whole pass.
  std::function<Clock::time_point()> now_;
  // Read first, so the gateway's deck, the game's one, draws the trail's events.
  trail::TrailContent trail_;
  std::shared_ptr<gateway::GeminiGateway> gemini_;
  ui::GameUI ui_;
  GameController controller_;
  ScreenChange screen_change_;
  std::optional<DrawnWait> drawn_wait_;
  PointerInput pointer_;
  GamepadInput gamepad_;
  HeldAim held_aim_;
  // The hunting screen's scene and what it drew last; let go before the window.
  ui::HuntView hunt_view_;
  // Opened after the window, closed before it (run() closes them before quitting SDL).
  std::optional<ui::Gamepads> pads_;
  // Started after the first frame, once every SDL subsystem the main thread starts is
  // up; stopped first.
  std::optional<ui::SoundOptions> sound_options_;
  std::optional<ui::SoundPlayer> sound_;
};

}  // namespace wayfarrow::runner
