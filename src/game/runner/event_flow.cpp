// The event flow: how trail events fall due, are fetched ahead on the prefetch worker,
// waited for on the loading screen, chosen from and resolved. Part of GameController.

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "base/console.hpp"
#include "base/random.hpp"
#include "game/events/fallback_deck.hpp"
#include "game/runner/game_controller.hpp"
#include "game/runner/prefetch_worker.hpp"
#include "game/runner/travel_day.hpp"

namespace wayfarrow::runner {

using base::console_blank_line;
using base::console_line;

namespace {

// One of these is picked with random_index for the log each time an event triggers.
constexpr std::array<const char*, 5> INTRO_LINES = {
    "The trail ahead is blocked...",
    "Something's wrong. The wagon master calls a halt.",
    "A commotion up ahead. Everyone stops.",
    "The oxen bellow and refuse to move. What now?",
    "Trouble on the horizon.",
};

// Caps the daily chance, so even after a long gap a day still has a 1-in-5 chance of bringing no
// event.
constexpr double MAX_EVENT_CHANCE = 0.8;

// Lower-cases the ASCII letters; other bytes (UTF-8 sequences included) stay as they are.
std::string lower_case(std::string text) {
  // The cast to unsigned char keeps tolower's argument in its defined range for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
  });
  return text;
}

std::optional<std::string_view> as_view(const std::optional<std::string>& text) {
  // The view points into the argument's string, so it is only valid while that optional lives;
  // callers pass it straight on.
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

bool GameController::should_trigger_event(double roll) {
  // The day is counted before the chance is computed. With event_frequency_ at 5, the chance is
  // 0.2 on the first day and 0.4 on the second, and it is capped at 0.8 from the fourth day on.
  ++days_since_event_;
  const double chance = std::min(MAX_EVENT_CHANCE, static_cast<double>(days_since_event_) / event_frequency_);
  return roll < chance;
}

void GameController::sync_gemini_status() {
  gemini_online_ = gemini_->is_online();
  // The monitor's notified mark keeps this warning from being logged again on every later event.
  if (!gemini_online_ && fallback_monitor_->should_notify_offline()) {
    event_log_.add_to_log("Gemini offline or quota exhausted. Using fallback deck.", ui::LogCategory::WARNING);
    fallback_monitor_->mark_offline_notified();
  }
}

void GameController::start_prefetch() {
  // Reads the atomic flag without the lock, so while a worker runs this returns early.
  if (slot_->worker_alive) return;
  // No worker is running, so nothing else can hold the lock for long.
  const std::lock_guard lock(slot_->mutex);
  launch_prefetch_worker();
}

void GameController::launch_prefetch_worker() {
  // The caller must hold slot_->mutex. cancelled is cleared first, so the new worker does not
  // inherit an earlier cancel. worker_alive is set before the thread starts, so a second start
  // returns early.
  slot_->cancelled = false;
  slot_->event.reset();  // an event delivered earlier and never shown is discarded
  slot_->worker_alive = true;
  PrefetchJob job{gemini_, fallback_monitor_, slot_, game_state_, item_catalog_};
  try {
    services_.run_worker([job = std::move(job)] { run_prefetch_worker(job); });
  } catch (const std::system_error& error) {
    // No thread to be had: deliver a deck event at once, as a failed worker would.
    slot_->worker_alive = false;
    console_line(std::string("[Prefetch] Error: ") + error.what());
    // The job was moved into the lambda, so a new one is built. cancelled was just cleared, so
    // this always stores a deck event, under the caller's lock.
    store_fallback_event(PrefetchJob{gemini_, fallback_monitor_, slot_, game_state_, item_catalog_}, error.what());
    return;
  }
  console_line("[Prefetch] Started background event generation");
}

void GameController::make_current(events::EventDraft event) {
  current_event_ = std::move(event);
  selected_choice_index_ = 0;
  mode_ = GameMode::EVENT;
  // Resetting the counter restarts the event chance at its lowest value.
  days_since_event_ = 0;
}

events::EventDraft GameController::fresh_deck_event() const {
  // A deck is built for each call; only its random pick is used.
  return events::FallbackDeck{}.get_random_event(game_state_);
}

void GameController::trigger_event(Clock::time_point now) {
  console_blank_line();
  console_line("[Day " + std::to_string(game_state_.day) + "] Event triggered!");
  event_log_.add_to_log(INTRO_LINES[base::random_index(INTRO_LINES.size())], ui::LogCategory::WARNING);
  event_log_.add_to_log("The trail master signals everyone to gather round...", ui::LogCategory::INFO);

  {
    const std::lock_guard lock(slot_->mutex);
    if (slot_->event) {
      events::EventDraft event = std::move(*slot_->event);
      slot_->event.reset();
      make_current(std::move(event));
      console_line("[Event] Using prefetched: " + current_event_->title);
      event_log_.add_to_log(current_event_->narrative, ui::LogCategory::WARNING);
      if (gemini_->last_event_source() == gateway::SOURCE_FALLBACK) {
        fallback_monitor_->record_event(gateway::SOURCE_FALLBACK, as_view(gemini_->last_failure_reason()));
      }
      sync_gemini_status();
      // The lock is still held and is not reentrant, so launch_prefetch_worker is called directly
      // rather than start_prefetch.
      if (!slot_->worker_alive) launch_prefetch_worker();
      return;
    }
  }
  // With no event ready, the loading screen takes over and loading_step polls the slot.
  mode_ = GameMode::LOADING;
  loading_start_time_ = now;
  console_line("[Loading] Waiting for event generation...");
  // Runs after the lock is released, so start_prefetch can take it itself.
  if (!slot_->worker_alive) start_prefetch();
}

void GameController::loading_step(Clock::time_point now) {
  if (mode_ != GameMode::LOADING) return;
  const std::lock_guard lock(slot_->mutex);
  if (slot_->event) {
    events::EventDraft event = std::move(*slot_->event);
    slot_->event.reset();
    make_current(std::move(event));
    console_line("[Loading] Event ready: " + current_event_->title + " (0 resolutions)");
    // Starts the next prefetch at once, so an event is usually ready for the next trigger.
    if (!slot_->worker_alive) launch_prefetch_worker();
    return;
  }
  // Times out only when a start time was recorded and more than LOADING_TIMEOUT has passed.
  if (loading_start_time_ && now - *loading_start_time_ > LOADING_TIMEOUT) {
    console_line("[Loading] Timeout, using fallback event");
    // Set under the lock, so the worker's locked delivery step sees it and drops its late event.
    // worker_alive stays true until that worker ends, so no new worker starts before then.
    slot_->cancelled = true;
    make_current(fresh_deck_event());
    gemini_->set_last_event_source(std::string(gateway::SOURCE_FALLBACK));
    gemini_->set_last_failure_reason("timeout");
    fallback_monitor_->record_event(gateway::SOURCE_FALLBACK, "timeout");
    sync_gemini_status();
  }
}

double GameController::loading_elapsed(Clock::time_point now) const {
  if (!loading_start_time_) return 0.0;
  return std::chrono::duration<double>(now - *loading_start_time_).count();
}

void GameController::handle_loading_input(Key key) {
  if (key != Key::ESCAPE) return;
  console_line("[Loading] Cancelled by user, using fallback");
  // Set without the lock; the worker checks it again under the lock before storing.
  slot_->cancelled = true;
  make_current(fresh_deck_event());
}

void GameController::handle_event_input(Key key) {
  if (!current_event_ || current_event_->choices.empty()) return;
  const std::size_t n = current_event_->choices.size();
  if (key == Key::UP) {
    // Adding n - 1 instead of subtracting 1 avoids unsigned wrap-around. For example, with three
    // choices, index 0 moves to (0 + 2) % 3 = 2.
    selected_choice_index_ = (selected_choice_index_ + n - 1) % n;
  } else if (key == Key::DOWN) {
    selected_choice_index_ = (selected_choice_index_ + 1) % n;
  } else if (key == Key::RETURN) {
    resolve_choice(selected_choice_index_);
  } else if (const auto digit = digit_of(key); digit && *digit >= 1 && *digit <= 5) {
    const auto k = static_cast<std::size_t>(*digit - 1);
    if (k < n) {
      selected_choice_index_ = k;
      resolve_choice(k);
    }
  }
}

void GameController::resolve_choice(std::size_t choice_index) {
  if (!current_event_ || choice_index >= current_event_->choices.size()) return;
  // A copy: the choice must outlive nothing here, but the event stays current throughout.
  const events::Choice choice = current_event_->choices[choice_index];
  // An unavailable choice leaves the mode and event unchanged, so the player can pick another.
  if (!choice.is_available(game_state_)) {
    console_line("[Warning] Choice not available: " + choice.get_lock_reason(game_state_).value_or(""));
    return;
  }
  console_line("[Choice] Selected: " + choice.text);
  event_log_.add_to_log("Your party decided to " + lower_case(choice.text), ui::LogCategory::INFO);

  console_line("[Resolution] Generating for choice: " + choice.id);
  const auto resolution =
      gemini_->generate_event_resolution(*current_event_, choice.id, game_state_, item_catalog_);
  // Without a resolution the state is left untouched, but the screen still moves on to RESOLUTION.
  if (!resolution) {
    current_resolution_ = "You make your choice and move on.";
  } else {
    // The snapshot is taken before apply, so the log entry carries exactly the changes the
    // resolution made.
    const ResourceSnapshot before = snapshot_resources(game_state_);
    current_resolution_ = resolution->apply(game_state_);
    console_line("[Resolution] " + *current_resolution_);
    event_log_.add_to_log(*current_resolution_, ui::LogCategory::INFO, resource_deltas(before, game_state_));
    if (gemini_->last_resolution_source() == gateway::SOURCE_FALLBACK) {
      fallback_monitor_->record_resolution(gateway::SOURCE_FALLBACK, as_view(gemini_->last_failure_reason()));
    }
  }
  sync_gemini_status();
  mode_ = GameMode::RESOLUTION;
}

void GameController::handle_resolution_input(Key key) {
  if (key != Key::SPACE) return;
  // Both are cleared on leaving, so the next trigger starts with no event and no resolution.
  current_event_.reset();
  current_resolution_.reset();
  mode_ = GameMode::TRAVEL;
}

}  // namespace wayfarrow::runner
