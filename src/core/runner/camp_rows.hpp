#pragma once
// The rows of the camp screen, as a list: each row has a label, its value as shown, and
// optionally a change (Left and Right), an action (Return) and a test of whether it
// shows now. A new row (the hunt, the store) is one more entry in camp_rows(), and the
// screen, its keys, its mouse and its pad follow it without knowing it.
//
// Main thread only: the rows act on the controller.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout/camp_layout.hpp"

namespace wayfarrow::runner {

class GameController;

struct CampRow {
  std::string_view label;
  // The value as the screen shows it.
  std::function<std::string(const GameController&)> value;
  // Left (-1) or Right (+1): changes the value at once. Empty when it cannot change.
  std::function<void(GameController&, int)> change;
  // Return on the row. Empty when the row has nothing to do.
  std::function<void(GameController&)> act;
  // Whether the row shows now. Empty: always.
  std::function<bool(const GameController&)> shown;
};

// Pace, rations, rest, on day 1 only the departure, the hunt, where there is an open
// store the store, and, while the journey has conditions, the medicine, in that order.
const std::vector<CampRow>& camp_rows();

// What the camp screen shows, from the controller as it stands.
ui::CampScreenModel camp_screen_model(const GameController& controller);

}  // namespace wayfarrow::runner
