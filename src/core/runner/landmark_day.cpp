// The landmarks of a travel day: the log and console lines of each one reached, and the
// landmark events, shown one a day in place of the day's roll, and the fort whose
// store stays open that day. Part of GameController.

#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "core/runner/game_controller.hpp"

namespace wayfarrow::runner {

bool GameController::reach_landmarks(std::int64_t before) {
  bool reached = false;
  // The fort the wagon stops at today keeps its store open until the next travel day.
  store_fort_.clear();
  for (const trail::Landmark* landmark : route_->reached_between(before, game_state_.miles_traveled)) {
    if (landmark->kind == "fort") store_fort_ = landmark->id;
    base::console_line("[Trail] Reached " + landmark->name + " (mile " + std::to_string(landmark->mile) + ")");
    event_log_.add_to_log(trail::arrival_line(*landmark), ui::LogCategory::LANDMARK);
    if (landmark->event) waiting_landmark_events_.push_back(landmark);
    reached = true;
  }
  return reached;
}

void GameController::show_landmark_event() {
  const trail::Landmark* landmark = waiting_landmark_events_.front();
  waiting_landmark_events_.pop_front();
  make_current(landmark->event->event);
  landmark_event_current_ = true;
  base::console_line("[Event] At " + landmark->name + ": " + current_event_->title);
  event_log_.add_to_log(current_event_->narrative, ui::LogCategory::WARNING);
}

}  // namespace wayfarrow::runner
