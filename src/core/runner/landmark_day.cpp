// The landmarks of a travel day: the log and console lines of each one reached, and the
// landmark events, shown one a day in place of the day's roll, and the fort whose
// store stays open that day; and the follow-ups that choices queued, which fall due on
// a later travel day in the same way. Part of GameController.

#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "core/runner/game_controller.hpp"

namespace wayfarrow::runner {

bool GameController::reach_landmarks(std::int64_t before) {
  bool reached = false;
  // The fort the wagon stops at today keeps its store open until the next travel day.
  store_fort_.clear();
  // A landmark that the journey's flags skip (a cutoff bypassed it) is not reached.
  for (const trail::Landmark* landmark :
       route_->reached_between(before, game_state_.miles_traveled, &game_state_.flags)) {
    if (landmark->kind == "fort") store_fort_ = landmark->id;
    base::console_line("[Trail] Reached " + landmark->name + " (mile " + std::to_string(landmark->mile) + ")");
    event_log_.add_to_log(trail::arrival_line(*landmark), ui::LogCategory::LANDMARK);
    if (landmark->event) waiting_landmark_events_.push_back(landmark);
    reached = true;
  }
  return reached;
}

void GameController::count_down_follow_ups() {
  for (state::FollowUp& follow_up : game_state_.follow_ups) {
    if (follow_up.travel_days_left > 0) --follow_up.travel_days_left;
  }
}

bool GameController::show_due_follow_up() {
  auto& queued = game_state_.follow_ups;
  for (auto it = queued.begin(); it != queued.end();) {
    if (it->travel_days_left > 0) {
      ++it;
      continue;
    }
    const std::string event_id = it->event_id;
    it = queued.erase(it);
    // Checked against today: the thread may have been cut (a flag, a death, the month,
    // the wagon beyond its miles), or the id may name no event at all.
    if (auto event = gemini_->fallback_deck().take_follow_up(event_id, game_state_)) {
      make_current(std::move(*event));
      follow_up_event_current_ = true;
      base::console_line("[Event] Follow-up: " + current_event_->title);
      event_log_.add_to_log(current_event_->narrative, ui::LogCategory::WARNING);
      return true;
    }
    base::console_line("[Event] Follow-up " + event_id + " dropped.");
  }
  return false;
}

bool GameController::show_landmark_event() {
  while (!waiting_landmark_events_.empty()) {
    const trail::Landmark* landmark = waiting_landmark_events_.front();
    waiting_landmark_events_.pop_front();
    if (!landmark->event->conditions.met_by(game_state_)) {
      // Its months, members or flags do not fit this journey: the landmark was
      // reached, its event passes.
      base::console_line("[Event] At " + landmark->name + ": " + landmark->event->event.title +
                         " does not fit; passed");
      continue;
    }
    make_current(landmark->event->event);
    landmark_event_current_ = true;
    base::console_line("[Event] At " + landmark->name + ": " + current_event_->title);
    event_log_.add_to_log(current_event_->narrative, ui::LogCategory::WARNING);
    return true;
  }
  return false;
}

}  // namespace wayfarrow::runner
