#pragma once
// The mouse in the running game. Clicks and motion arrive in window coordinates and are
// taken back to the canvas through the window's scaling (a point on a black bar is on
// nothing); what lies there comes from the screens' own layouts (layout/hit_test.hpp,
// ui/key_hints.hpp).
//
// - Motion onto a choice of the event screen selects it, as the arrow keys would. Only
//   motion selects: a pointer resting on a choice neither undoes the arrow keys nor
//   moves the first selection of a new event.
// - On the camp screen, motion onto a row selects it; a click on a row's arrow acts as
//   Left or Right on that row, a click on a row that acts (the rest) as Return on it.
// - On the hunting screen, a click on the field fires there (the loop has moved the
//   sight to it first); once the hunt has ended, a click on its panel goes back to the
//   trail. Motion moves the sight (the loop hands it to the hunt).
// - On the store screen, motion onto a good selects it and a click on its arrows acts
//   as Left or Right on it; its hints [ENTER] Buy and [ESC] Leave are buttons.
// - A left click on a choice acts as Return on it (a locked choice prints its lock
//   warning and stays); a click on a key hint acts as its key; a click elsewhere does
//   nothing. A click takes the frame like a key press; motion never does.
// - The hint under the pointer is drawn in its hover shade. The screen is redrawn only
//   when that hint changes, so a resting or wandering pointer costs next to nothing.
//
// Main thread only, part of the shell (WayfarrowGame).

#include <map>
#include <tuple>
#include <optional>
#include <utility>
#include <vector>

#include "core/layout/camp_layout.hpp"
#include "core/layout/store_layout.hpp"
#include "core/layout/hit_test.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/key.hpp"
#include "shell/game_ui.hpp"
#include "shell/input.hpp"

namespace wayfarrow::runner {

// The camp screen's layout for the rows the controller shows now.
ui::CampLayout camp_layout_of(const GameController& controller, const ui::GameUI& ui);

// The store screen's layout for the goods the controller sells.
ui::StoreLayout store_layout_of(const GameController& controller, const ui::GameUI& ui);

// The key hints that are buttons on the screen the controller's mode shows now.
std::vector<ui::HintButton> screen_buttons(const GameController& controller, const ui::GameUI& ui);

class PointerInput {
 public:
  // Applies this frame's pointer motion (selecting a choice under it) and returns the
  // key its click asks for, if any. Call after the frame's key, if any, was taken from
  // the poll: a click is only set when no key was pressed first.
  std::optional<Key> apply(const ui::InputPoll& input, GameController& controller, const ui::GameUI& ui);

  // Works out which hint lies under the pointer on the screen now shown and hands it to
  // the UI; true when it changed, so that the screen must be drawn anew.
  bool update_hover(const GameController& controller, ui::GameUI& ui);

 private:
  std::optional<ui::Point> to_canvas(ui::Point window_point, const ui::GameUI& ui) const;
  const std::vector<ui::HintButton>& buttons(const GameController& controller, const ui::GameUI& ui);

  // Where the pointer was last seen on the canvas; none off the canvas.
  std::optional<ui::Point> pointer_;
  // The buttons of each screen, measured once: their texts never change. Keyed by the
  // mode, whether the outcome's waiting screen shows, and the event's choice count (on
  // the hunting screen, whether the hunt has ended).
  std::map<std::tuple<GameMode, bool, std::size_t>, std::vector<ui::HintButton>> buttons_;
};

}  // namespace wayfarrow::runner
