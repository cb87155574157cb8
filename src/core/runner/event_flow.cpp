// The event flow: how trail events fall due, are fetched ahead on the prefetch worker,
// waited for on the loading screen, chosen from, and resolved on the outcome worker
// while the waiting screen shows. Part of GameController.

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/prefetch_worker.hpp"
#include "core/runner/travel_day.hpp"

namespace wayfarrow::runner {

using base::console_blank_line;
using base::console_line;

namespace {

constexpr std::array<const char*, 5> INTRO_LINES = {
    "The trail ahead is blocked...",
    "Something's wrong. The wagon master calls a halt.",
    "A commotion up ahead. Everyone stops.",
    "The oxen bellow and refuse to move. What now?",
    "Trouble on the horizon.",
};

constexpr double MAX_EVENT_CHANCE = 0.8;

constexpr const char* DEFAULT_OUTCOME = "You make your choice and move on.";

// Lower-cases the ASCII letters; other bytes (UTF-8 sequences included) stay as they are.
std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
  });
  return text;
}

std::optional<std::string_view> as_view(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

bool GameController::should_trigger_event(double roll) {
  ++days_since_event_;
  const double chance = std::min(MAX_EVENT_CHANCE, static_cast<double>(days_since_event_) / event_frequency_);
  return roll < chance;
}

void GameController::sync_gemini_status() {
  gemini_online_ = gemini_->is_online();
  if (!gemini_online_ && fallback_monitor_->should_notify_offline()) {
    event_log_.add_to_log("Gemini offline or quota exhausted. Using fallback deck.", ui::LogCategory::WARNING);
    fallback_monitor_->mark_offline_notified();
  }
}

int GameController::abandoned_requests_ending() const {
  return static_cast<int>(is_live(abandoned_event_)) + static_cast<int>(is_live(abandoned_outcome_));
}

void GameController::give_up(std::shared_ptr<RequestTicket>& live, std::shared_ptr<RequestTicket>& abandoned) {
  if (!is_live(live)) {
    live.reset();
    return;
  }
  live->unwanted = true;
  live->cancel.cancel();
  abandoned = std::move(live);
  live.reset();
  mailbox_->changed.notify_all();
}

void GameController::rate_limit_step() {
  gemini_paused_ = gemini_->rate_limit_paused();
  const std::uint64_t started = gemini_->rate_limit_pauses_started();
  if (started != pauses_logged_) {
    pauses_logged_ = started;
    event_log_.add_to_log("Gemini is resting for a minute; the trail's own events meanwhile.", ui::LogCategory::INFO);
  }
  if (prefetch_after_abandoned_ && !is_live(abandoned_event_)) {
    prefetch_after_abandoned_ = false;
    start_prefetch();
  }
}

AiStatus GameController::ai_status() const {
  if (!gemini_online_) return AiStatus::OFF;
  return gemini_paused_ ? AiStatus::PAUSED : AiStatus::ON;
}

void GameController::start_prefetch_when_free() {
  if (!mailbox_->event && !is_live(event_request_)) launch_prefetch_worker();
}

void GameController::start_prefetch() {
  const std::lock_guard lock(mailbox_->mutex);
  // A delivered event waits in the slot until it is shown; a live worker is not doubled.
  if (mailbox_->event || is_live(event_request_)) return;
  launch_prefetch_worker();
}

std::optional<std::string> GameController::run_counted_worker(std::function<void()> task) {
  ++mailbox_->running_workers;
  try {
    services_.run_worker(std::move(task));
    return std::nullopt;
  } catch (const std::system_error& error) {
    --mailbox_->running_workers;
    return std::string(error.what());
  }
}

void GameController::launch_prefetch_worker(bool needed_now) {
  auto ticket = std::make_shared<RequestTicket>();
  PrefetchJob job{gemini_, fallback_monitor_, mailbox_, ticket, game_state_, item_catalog_};
  if (is_live(abandoned_event_)) {
    // A given-up request is still ending, and no second one goes out beside it. An
    // event wanted now comes from the deck at once; one fetched ahead is asked for
    // once the given-up request has ended.
    if (!needed_now) {
      prefetch_after_abandoned_ = true;
      return;
    }
    console_line("[Prefetch] An earlier request is still ending, using fallback deck");
    store_fallback_event(job, std::string(gateway::REASON_BUSY));
    return;
  }
  if (const auto error = run_counted_worker([job] { run_prefetch_worker(job); })) {
    // No thread to be had: deliver a deck event at once, as a failed worker would.
    console_line("[Prefetch] Error: " + *error);
    store_fallback_event(job, *error);
    return;
  }
  event_request_ = std::move(ticket);
  console_line("[Prefetch] Started background event generation");
}

void GameController::make_current(events::EventDraft event) {
  current_event_ = std::move(event);
  landmark_event_current_ = false;
  follow_up_event_current_ = false;
  selected_choice_index_ = 0;
  mode_ = GameMode::EVENT;
  days_since_event_ = 0;
  call_cue(sound::SoundCue::EVENT_DUE);
}

events::EventDraft GameController::fresh_deck_event() const {
  return gemini_->fallback_deck().get_random_event(game_state_);
}

events::EventDraft GameController::fitting(events::EventDraft event) const {
  const events::FallbackDeck& deck = gemini_->fallback_deck();
  if (deck.fits(event, game_state_)) return event;
  console_line("[Event] " + event.title + " no longer fits the journey; drawing again");
  deck.put_aside(event);
  return fresh_deck_event();
}

void GameController::trigger_event(Clock::time_point now) {
  console_blank_line();
  console_line("[Day " + std::to_string(game_state_.day) + "] Event triggered!");
  event_log_.add_to_log(INTRO_LINES[base::random_index(INTRO_LINES.size())], ui::LogCategory::WARNING);
  event_log_.add_to_log("The trail master signals everyone to gather round...", ui::LogCategory::INFO);

  {
    const std::lock_guard lock(mailbox_->mutex);
    if (mailbox_->event) {
      DeliveredEvent delivered = std::move(*mailbox_->event);
      mailbox_->event.reset();
      make_current(fitting(std::move(delivered.event)));
      console_line("[Event] Using prefetched: " + current_event_->title);
      event_log_.add_to_log(current_event_->narrative, ui::LogCategory::WARNING);
      if (delivered.report.fell_back()) {
        fallback_monitor_->record_event(gateway::SOURCE_FALLBACK, as_view(delivered.report.failure_reason));
      }
      sync_gemini_status();
      if (!is_live(event_request_)) launch_prefetch_worker();
      return;
    }
  }
  mode_ = GameMode::LOADING;
  loading_start_time_ = now;
  console_line("[Loading] Waiting for event generation...");
  const std::lock_guard lock(mailbox_->mutex);
  if (!mailbox_->event && !is_live(event_request_)) launch_prefetch_worker(true);
}

void GameController::loading_step(Clock::time_point now) {
  if (mode_ != GameMode::LOADING) return;
  const std::lock_guard lock(mailbox_->mutex);
  if (mailbox_->event) {
    DeliveredEvent delivered = std::move(*mailbox_->event);
    mailbox_->event.reset();
    make_current(fitting(std::move(delivered.event)));
    screen_unseen_ = true;
    console_line("[Loading] Event ready: " + current_event_->title + " (0 resolutions)");
    if (!is_live(event_request_)) launch_prefetch_worker();
    return;
  }
  // A worker whose result was dropped (a request given up at a restart) has ended
  // without delivering: ask afresh.
  if (!is_live(event_request_)) launch_prefetch_worker(true);
  if (loading_start_time_ && now - *loading_start_time_ > LOADING_TIMEOUT) {
    console_line("[Loading] Timeout, using fallback event");
    make_current(fresh_deck_event());
    screen_unseen_ = true;
    gemini_->set_last_event_source(std::string(gateway::SOURCE_FALLBACK));
    gemini_->set_last_failure_reason("timeout");
    fallback_monitor_->record_event(gateway::SOURCE_FALLBACK, "timeout");
    sync_gemini_status();
    // The slow request is abandoned at once; a fresh one starts from today's state as
    // soon as it has ended, so the next event does not wait on it.
    give_up(event_request_, abandoned_event_);
    start_prefetch_when_free();
  }
}

double GameController::loading_elapsed(Clock::time_point now) const {
  if (!loading_start_time_) return 0.0;
  return std::chrono::duration<double>(now - *loading_start_time_).count();
}

void GameController::handle_loading_input(Key key) {
  if (key != Key::ESCAPE) return;
  console_line("[Loading] Cancelled by user, using fallback");
  make_current(fresh_deck_event());
  const std::lock_guard lock(mailbox_->mutex);
  // An event that arrived in this very frame is kept for the next time.
  if (mailbox_->event) return;
  give_up(event_request_, abandoned_event_);
  start_prefetch_when_free();
}

bool GameController::every_choice_locked() const {
  if (mode_ != GameMode::EVENT || !current_event_) return false;
  return std::none_of(current_event_->choices.begin(), current_event_->choices.end(),
                      [&](const events::Choice& choice) { return choice.is_available(game_state_); });
}

void GameController::move_on() {
  console_line("[Event] Every choice is locked: moving on from " + current_event_->title);
  event_log_.add_to_log("Nothing here is within the party's reach; the wagon moves on.", ui::LogCategory::INFO);
  current_event_.reset();
  current_resolution_.reset();
  landmark_event_current_ = false;
  follow_up_event_current_ = false;
  mode_ = GameMode::TRAVEL;
}

void GameController::handle_event_input(Key key) {
  if (!current_event_) return;
  // Escape is a way on only where no choice is: the event then ends without effect.
  if (key == Key::ESCAPE) {
    if (every_choice_locked()) move_on();
    return;
  }
  if (current_event_->choices.empty()) return;
  const std::size_t n = current_event_->choices.size();
  if (key == Key::UP) {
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
  const events::Choice choice = current_event_->choices[choice_index];
  if (!choice.is_available(game_state_)) {
    console_line("[Warning] Choice not available: " + choice.get_lock_reason(game_state_).value_or(""));
    return;
  }
  console_line("[Choice] Selected: " + choice.text);
  call_cue(sound::SoundCue::CHOICE_TAKEN);
  event_log_.add_to_log("Your party decided to " + lower_case(choice.text), ui::LogCategory::INFO);

  if (landmark_event_current_) {
    // A landmark's event is built in: its own outcome at once, with no request.
    console_line("[Resolution] Using the landmark's own outcome: " + choice.id);
    const trail::Landmark* landmark = route_->with_event(current_event_->event_id);
    pending_choice_id_ = choice.id;  // for the diary; the outcome clears it
    apply_outcome(landmark ? landmark->event->resolution(choice.id) : std::nullopt, nullptr);
    return;
  }
  if (follow_up_event_current_) {
    // So is a follow-up: the deck's own outcome, with no request.
    console_line("[Resolution] Using the follow-up's own outcome: " + choice.id);
    apply_outcome(gemini_->fallback_deck().get_resolution(current_event_->event_id, choice.id), nullptr);
    return;
  }
  console_line("[Resolution] Generating for choice: " + choice.id);
  pending_choice_id_ = choice.id;
  outcome_wait_start_ = services_.now();
  outcome_steps_waited_ = 0;
  outcome_pauses_waited_ = 0;
  mode_ = GameMode::OUTCOME_WAIT;
  launch_outcome_worker(choice.id);
}

bool GameController::outcome_waits_for_pause(const std::string& choice_id) const {
  return gemini_->is_online() && gemini_->rate_limit_paused() &&
         !gemini_->fallback_deck().get_resolution(current_event_->event_id, choice_id);
}

void GameController::defer_outcome() {
  if (outcome_pauses_waited_ >= MAX_OUTCOME_PAUSES) {
    // Gemini keeps hitting its limit for this outcome: the player has waited long
    // enough, and gets what Escape would have given.
    console_line("[Resolution] Still rate-limited after " + std::to_string(MAX_OUTCOME_PAUSES) +
                 " pauses; moving on");
    apply_outcome(gemini_->fallback_deck().get_resolution(current_event_->event_id, pending_choice_id_), nullptr);
    return;
  }
  ++outcome_pauses_waited_;
  outcome_deferred_ = true;
  console_line("[Resolution] Waiting for the end of Gemini's rate-limit pause");
}

void GameController::launch_outcome_worker(const std::string& choice_id) {
  outcome_deferred_ = false;
  if (outcome_waits_for_pause(choice_id)) {
    defer_outcome();
    return;
  }
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->outcome.reset();
  if (is_live(abandoned_outcome_)) {
    // A given-up outcome request is still ending: the built-in outcome at once.
    console_line("[Resolution] An earlier request is still ending, using the built-in outcome");
    mailbox_->outcome =
        DeliveredOutcome{gemini_->fallback_deck().get_resolution(current_event_->event_id, choice_id),
                         {std::string(gateway::SOURCE_FALLBACK), std::string(gateway::REASON_BUSY)}};
    return;
  }
  auto ticket = std::make_shared<RequestTicket>();
  OutcomeJob job{gemini_, mailbox_, ticket, *current_event_, choice_id, game_state_, item_catalog_};
  if (const auto error = run_counted_worker([job] { run_outcome_worker(job); })) {
    // No thread to be had: the built-in outcome, as after a failed request.
    mailbox_->outcome = DeliveredOutcome{gemini_->fallback_deck().get_resolution(current_event_->event_id, choice_id),
                                         {std::string(gateway::SOURCE_FALLBACK), *error}};
    return;
  }
  outcome_request_ = std::move(ticket);
}

void GameController::outcome_step(Clock::time_point) {
  if (mode_ != GameMode::OUTCOME_WAIT) return;
  if (outcome_deferred_ && !gemini_->rate_limit_paused()) {
    launch_outcome_worker(pending_choice_id_);
    if (mode_ != GameMode::OUTCOME_WAIT) return;  // a new pause began meanwhile, one too many
  }
  std::optional<DeliveredOutcome> delivered;
  {
    const std::lock_guard lock(mailbox_->mutex);
    delivered = std::move(mailbox_->outcome);
    mailbox_->outcome.reset();
  }
  if (!delivered) {
    ++outcome_steps_waited_;
    return;
  }
  if (!delivered->resolution && delivered->report.rate_limited && outcome_waits_for_pause(pending_choice_id_)) {
    // The request itself ran into the rate limit, and the deck has nothing for a Gemini
    // event: ask again once the pause is over, unless it has waited through enough.
    defer_outcome();
    ++outcome_steps_waited_;
    return;
  }
  apply_outcome(delivered->resolution, &delivered->report);
}

double GameController::outcome_wait_elapsed(Clock::time_point now) const {
  if (mode_ != GameMode::OUTCOME_WAIT || !outcome_wait_start_) return 0.0;
  return std::chrono::duration<double>(now - *outcome_wait_start_).count();
}

void GameController::skip_outcome_wait() {
  console_line("[Resolution] Skipped: using the built-in outcome");
  {
    const std::lock_guard lock(mailbox_->mutex);
    give_up(outcome_request_, abandoned_outcome_);
    mailbox_->outcome.reset();  // a reply that came in this very frame is dropped too
  }
  apply_outcome(gemini_->fallback_deck().get_resolution(current_event_->event_id, pending_choice_id_), nullptr);
}

void GameController::apply_outcome(const std::optional<events::EventResolution>& resolution,
                                   const gateway::RequestReport* report) {
  if (!resolution) {
    current_resolution_ = DEFAULT_OUTCOME;
  } else {
    const ResourceSnapshot before = snapshot_resources(game_state_);
    const std::optional<events::SuccessCheck>& check = resolution->outcome.success_required;
    // The roll is drawn here, as apply() would draw it, so that the check's result is
    // known for its cue; the state is still the one the check reads.
    const int roll = check ? events::roll_d20() : 0;
    if (check) call_cue(events::check_passes(*check, game_state_, roll) ? sound::SoundCue::CHECK_PASSED
                                                                        : sound::SoundCue::CHECK_FAILED);
    const auto alive_before = hazards::living_members(game_state_);
    current_resolution_ = resolution->apply(game_state_, roll);
    console_line("[Resolution] " + *current_resolution_);
    event_log_.add_to_log(*current_resolution_, ui::LogCategory::INFO, resource_deltas(before, game_state_));
    // Conditions the outcome began get their course; a death it caused is told.
    auto news = hazards::adopt_conditions(game_state_, *hazard_tables_, hazard_random_);
    for (auto& line : hazards::record_deaths(game_state_, alive_before, hazard_tables_.get())) {
      news.push_back(std::move(line));
    }
    party_lines(news);
    // This request's own reason, whatever the prefetch worker's requests did meanwhile.
    if (report && report->fell_back()) {
      fallback_monitor_->record_resolution(gateway::SOURCE_FALLBACK, as_view(report->failure_reason));
    }
  }
  if (current_event_) {
    journey::DiaryEvent entry{current_event_->title, current_event_->narrative, {}, *current_resolution_};
    for (const auto& choice : current_event_->choices) {
      if (choice.id == pending_choice_id_) entry.choice = choice.text;
    }
    records_.after_outcome(game_state_, std::move(entry));
  }
  outcome_wait_start_.reset();
  pending_choice_id_.clear();
  outcome_deferred_ = false;
  screen_unseen_ = true;
  sync_gemini_status();
  mode_ = GameMode::RESOLUTION;
}

void GameController::handle_outcome_wait_input(Key key) {
  if (key == Key::ESCAPE) skip_outcome_wait();
}

void GameController::handle_resolution_input(Key key) {
  if (key != Key::SPACE) return;
  current_event_.reset();
  current_resolution_.reset();
  mode_ = GameMode::TRAVEL;
}

}  // namespace wayfarrow::runner
