#pragma once
// One frame's input, taken from SDL's queue. The poll empties the whole queue at once
// and lets only the first deciding event count: a close request, a key press or a wheel
// movement. Everything after it in the same frame is dropped, so at most one key
// reaches the controller per frame, a second key in the same frame is lost and a key
// after a wheel movement is lost. A close request is the exception: wherever it stands
// in the frame it is honoured, and the key or wheel movement before it is dropped
// instead, since the game ends with this frame. Mouse motion, buttons, key releases, held-key repeats, a modifier key
// pressed alone (Shift, Ctrl, Alt, the system key, AltGr) and window events never
// decide; a window event that may have cost the window its pixels is noted wherever it
// stands in the queue. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "core/runner/key.hpp"
#include "core/runner/pad_button.hpp"

namespace wayfarrow::ui {

// What the frame's input asks for. The caller applies it:
// - key: hand it to the current mode's handler (absent when none was pressed, and for
//   a key press whose code is 0);
// - wheel_y: subtract it from the event log's scroll offset (positive when the wheel
//   turned away from the user, so the view moves toward the newest entries);
// - close_requested: clear the main loop's running flag.
// - toggle_fullscreen: F11, or Return with Alt held, was pressed; GameUI applies it
//   itself and the key goes no further (Alt+Return is not Return).
// - click: the left mouse button was pressed here (window coordinates); it takes the
//   frame like a key press (pointer_input.hpp says what it does).
// - pad_button: a gamepad button was pressed; it takes the frame like a key press
//   (gamepad_keys.hpp says what it does).
// At most one of these is set. Besides them:
// - window_changed: the window was shown, exposed, restored or resized, so the next
//   frame must be drawn whole even if nothing in the game changed.
// - pointer_moved: where the pointer last moved to in this frame (window coordinates),
//   wherever that motion stands in the queue; motion never takes the frame.
// - pointer_left: the pointer left the window after its last motion of the frame.
// - stick_y: where a gamepad's left stick last moved to vertically, from -1 (up) to 1
//   (down); the stick never takes the frame itself (its steps do, gamepad_keys.hpp).
// - pads_changed: a gamepad was plugged in or pulled out.
// - held_changes: every press and release of an arrow key in the frame, in order,
//   wherever it stands in the queue (repeats left out): the hunt aims with the keys
//   held down, which one press a frame cannot tell.
// - focus_lost: the window lost the keyboard, so no key is held any longer.
struct HeldKeyChange {
  runner::Key key = runner::Key::NONE;
  bool down = false;
  friend bool operator==(const HeldKeyChange&, const HeldKeyChange&) = default;
};

struct InputPoll {
  std::optional<runner::Key> key;
  int wheel_y = 0;
  bool close_requested = false;
  bool window_changed = false;
  bool toggle_fullscreen = false;
  std::optional<Point> click;
  std::optional<Point> pointer_moved;
  bool pointer_left = false;
  std::optional<runner::PadButton> pad_button;
  std::optional<double> stick_y;
  // The same across, from -1 (left) to 1 (right): Left and Right steps.
  std::optional<double> stick_x;
  bool pads_changed = false;
  // The text the keyboard typed this frame (UTF-8), in order; only an epitaph takes it.
  std::string text;
  std::vector<HeldKeyChange> held_changes;
  bool focus_lost = false;
};

// Whether `code` is a modifier key, which alone is no key press.
bool is_modifier_key(SDL_Keycode code);

// Whether a key press with these modifiers asks for fullscreen or back: F11, or Return
// with either Alt key held.
bool is_fullscreen_toggle(SDL_Keycode code, Uint16 modifiers);

// Whether `event` may have cost the window its pixels (shown, exposed, restored,
// resized, or the renderer's targets were lost).
bool window_needs_redraw(const SDL_Event& event);

// Our key for an SDL key code. Main-row digits map to DIGIT_0..DIGIT_9; the keypad's
// minus and plus map to MINUS and EQUALS like the main row's; keypad digits, keypad
// Enter and every key the game does not use map to OTHER; code 0 maps to NONE.
runner::Key key_from_sdl(SDL_Keycode code);

// Notes in `poll` where the pointer went, for a motion or the pointer leaving the window,
// what a gamepad's stick and plugging did, and arrow keys going down and up.
void note_pointer(const SDL_Event& event, InputPoll& poll);

// Our button for an SDL game controller button.
runner::PadButton pad_button_from_sdl(Uint8 button);

// Takes every pending event off SDL's queue and returns what the first deciding one
// asks for.
InputPoll poll_input();

}  // namespace wayfarrow::ui
