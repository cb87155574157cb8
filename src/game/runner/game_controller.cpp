#include "game/runner/game_controller.hpp"

#include <string>
#include <utility>

#include "base/console.hpp"
#include "base/random.hpp"
#include "game/runner/travel_day.hpp"

namespace wayfarrow::runner {

using base::console_blank_line;
using base::console_line;

namespace {

const std::string SEPARATOR(60, '=');

// How long quitting waits for a worker whose request has just been abandoned.
constexpr std::chrono::milliseconds WORKER_EXIT_GRACE{500};

}  // namespace

GameController::GameController(std::shared_ptr<gateway::GeminiGateway> gateway, ControllerServices services)
    : services_(std::move(services)),
      gemini_(std::move(gateway)),
      fallback_monitor_(std::make_shared<monitor::FallbackMonitor>()),
      slot_(std::make_shared<PrefetchSlot>()) {
  print_banner();
  sync_gemini_status();
  console_line("[Init] Prefetching first event...");
  start_prefetch();
  for (const auto& line : opening_lines(game_state_)) event_log_.add_to_log(line.text, line.category);
}

GameController::~GameController() {
  // A worker still running keeps the slot, gateway and monitor alive on its own; it
  // only needs to know its result is no longer wanted.
  slot_->cancelled = true;
}

void GameController::print_banner() {
  console_line(SEPARATOR);
  console_line("WAYFARROW - Oregon Trail Journey Simulation");
  console_line(SEPARATOR);
  gemini_online_ = gemini_->is_online();
  console_line(std::string("Gemini API: ") + (gemini_online_ ? "ONLINE" : "OFFLINE (Fallback Mode)"));
  console_line("Starting journey to Oregon - " + std::to_string(game_state_.target_miles) + " miles ahead!");
  console_line(SEPARATOR);
}

void GameController::handle_key(Key key) {
  if (key == Key::NONE) return;
  switch (mode_) {
    case GameMode::TRAVEL: handle_travel_input(key); break;
    case GameMode::LOADING: handle_loading_input(key); break;
    case GameMode::EVENT: handle_event_input(key); break;
    case GameMode::RESOLUTION: handle_resolution_input(key); break;
    case GameMode::INVENTORY: handle_inventory_input(key); break;
    case GameMode::GAME_OVER: handle_gameover_input(key); break;
  }
}

void GameController::handle_travel_input(Key key) {
  switch (key) {
    case Key::SPACE:
      advance_travel(base::random_int(MIN_ROLLED_MILES, MAX_ROLLED_MILES), base::random_unit());
      break;
    case Key::I: mode_ = GameMode::INVENTORY; break;
    case Key::Q: running_ = false; break;
    // Unbounded here; the log panel clamps the offset when it is next drawn.
    case Key::UP: event_log_.scroll_by(1); break;
    case Key::DOWN: event_log_.scroll_by(-1); break;
    default: break;
  }
}

void GameController::handle_inventory_input(Key key) {
  if (key == Key::ESCAPE) mode_ = GameMode::TRAVEL;
}

void GameController::handle_gameover_input(Key key) {
  if (key == Key::R) {
    restart();
  } else if (key == Key::Q) {
    running_ = false;
  }
}

void GameController::restart() {
  game_state_ = state::GameState{};
  mode_ = GameMode::TRAVEL;
  days_since_event_ = 0;
  console_blank_line();
  console_blank_line();
  console_line(SEPARATOR);
  console_line("NEW JOURNEY STARTED");
  console_line(SEPARATOR);
}

void GameController::advance_travel(int rolled_miles, double event_roll) {
  auto& s = game_state_;
  console_blank_line();
  console_line("--- Day " + std::to_string(s.day + 1) + " ---");
  // Ammo and money never change on a travel day, so their deltas come out as 0.
  const ResourceSnapshot before = snapshot_resources(s);

  const state::Amount wagon_weight = s.calculate_wagon_weight(item_catalog_);
  const TravelMiles today = apply_overload(wagon_weight, rolled_miles);
  if (today.penalty > 0) {
    console_line("[Weight] Wagon overloaded (" + std::to_string(wagon_weight) + " lbs) - travel reduced by " +
                 std::to_string(today.penalty) + " miles");
  }
  s.advance_day(today.miles);

  console_line("Traveled " + std::to_string(today.miles) + " miles. Total: " + std::to_string(s.miles_traveled) +
               "/" + std::to_string(s.target_miles));
  console_line("Food: " + std::to_string(s.food) + ", Water: " + std::to_string(s.water));
  event_log_.add_to_log("Day " + std::to_string(s.day) + ": Another " + std::to_string(today.miles) +
                            " miles closer to Oregon.",
                        ui::LogCategory::INFO, resource_deltas(before, s), true);
  for (const auto& line : travel_warnings(s)) event_log_.add_to_log(line.text, line.category);

  if (s.is_game_over) {
    mode_ = GameMode::GAME_OVER;
    console_blank_line();
    console_line(s.victory ? "*** VICTORY! You reached Oregon! ***" : "*** GAME OVER ***");
    for (const auto& line : journey_end_lines(s)) event_log_.add_to_log(line.text, line.category);
    return;
  }

  // From the third day after the last event on, a stale prefetched event is replaced
  // by one generated from today's state (only when no worker is busy).
  if (days_since_event_ >= event_frequency_ - 1 && !slot_->worker_alive) start_prefetch();
  if (should_trigger_event(event_roll)) trigger_event(services_.now());
}

void GameController::shut_down() {
  slot_->cancelled = true;
  gemini_->request_shutdown();
  // The abandoned request returns within a moment; waiting for it keeps the worker from
  // printing or touching the network while the process is torn down. Bounded, so a
  // stuck worker can never hold up quitting.
  slot_->wait_for_worker(WORKER_EXIT_GRACE);
}

}  // namespace wayfarrow::runner
