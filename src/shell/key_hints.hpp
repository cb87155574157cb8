#pragma once
// The key hints of the screens, which are also buttons: a click on one does what its key
// does, and the pointer over one shows it in a hover shade with a line under it. Each
// screen draws its hints through draw_hint_line (or draw_controls_hints), and the
// pointer finds them through hint_buttons (or controls_buttons) from the same
// description, so a button is always exactly where its text is drawn.
//
// A hint line is one centred line of text cut into pieces; a piece with a key is a
// button ("[R] Restart" and "[Q] Quit" on the game-over screen are two), a piece
// without one is plain text ("[UP/DOWN] Navigate  |  ", the bullet between two hints).
// The travel screen's Controls panel has five buttons, each a column of the panel with
// its key label over its action: [SPACE] Travel, [I] Inventory, [C] Camp, [M] Sound
// (Muted while the sound is muted) and [Q] Quit.
//
// Main thread only, like GameUI.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/layout/event_screen_layout.hpp"
#include "core/layout/hit_test.hpp"
#include "core/layout/palette.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/runner/key.hpp"
#include "shell/fonts.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

struct HintPiece {
  std::string_view text;
  std::optional<runner::Key> key;  // none: plain text, not a button
};

struct HintLine {
  std::vector<HintPiece> pieces;
  FontRole font = FontRole::BODY;
  Point centre;
  Rgba colour;
};

inline constexpr std::string_view LOADING_HINT = "[ESC] Use Fallback Event";
inline constexpr std::string_view OUTCOME_WAIT_HINT = "[ESC] Use Built-in Outcome";

// The hint lines of the screens, for a canvas `width` wide.
HintLine wait_hint_line(int width, std::string_view hint);  // the loading and outcome-wait screens
// The event screen's line; when no choice is open to the party it offers Escape to move on.
HintLine event_hint_line(const EventScreenLayout& layout, bool every_choice_locked = false);
HintLine resolution_hint_line(int width);
HintLine game_over_hint_line(int width);
HintLine inventory_hint_line(int width);
HintLine camp_hint_line(Point centre);  // at the camp layout's hint centre
// The hunt's, at its layout's hint centre: how to aim, fire and end while it runs; the
// way back to the trail once it has ended.
HintLine hunt_hint_line(Point centre, bool finished);
HintLine store_hint_line(Point centre);  // at the store layout's hint centre

// A hint in its hover shade: lighter where it is light on a dark fill (so it reads at
// least as well), the same where it is dark on a light one; the line under it marks it
// either way.
Rgba hover_shade(Rgba colour);

// The buttons of a hint line, in canvas pixels.
std::vector<HintButton> hint_buttons(const GameUI& ui, const HintLine& line);
// Draws the line; the piece whose key is ui.hovered_hint() in its hover shade.
void draw_hint_line(GameUI& ui, const HintLine& line);

inline constexpr std::size_t CONTROL_COUNT = 5;

// The action under a Controls key label; the sound's reads "Muted" while muted.
std::string_view control_action(std::size_t column, bool sound_muted);

// The Controls panel's five buttons, each a column of the panel from its key label's
// top to its action's bottom.
std::array<HintButton, CONTROL_COUNT> controls_buttons(const GameUI& ui, const StatusPanelsLayout& layout);
// Draws the key labels and actions of the Controls panel (the sound's as ui.sound_muted()
// says).
void draw_controls_hints(GameUI& ui, const StatusPanelsLayout& layout);

}  // namespace wayfarrow::ui
