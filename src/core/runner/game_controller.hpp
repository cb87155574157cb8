#pragma once
// The game's decisions: the journey's state, the current mode and what every key does
// in it, the travel day, the event flow (prefetch worker, trigger, loading, choices and
// outcomes), restarts, and the event log the player reads. It knows nothing of SDL;
// the shell in wayfarrow_game.hpp feeds it keys and the clock and draws what it holds.
//
// Main thread only, except for the workers (the prefetch worker for the next event and
// the outcome worker for the chosen choice), which share nothing with it but the
// WorkerMailbox, their tickets, the gateway and the monitor (all safe from two threads)
// and work on their own copies of the state. The state changes only here, on the main
// thread. Owned by WayfarrowGame for the whole run; only the GameState is ever replaced
// (on restart).
//
// Requests in flight: at most one live event request and one live outcome request,
// plus at most one given-up request of each kind that is still ending. Nothing ever
// waits for a given-up request: it ends on its own, unwanted, and until it has ended a
// new request of its kind takes the deck at once (failure reason "busy").

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/events/event_draft.hpp"
#include "core/fallback_monitor/fallback_monitor.hpp"
#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/journey/journey_records.hpp"
#include "core/hazards/condition_day.hpp"
#include "core/hazards/hazard_random.hpp"
#include "core/hazards/hazard_tables.hpp"
#include "core/layout/event_log.hpp"
#include "core/runner/ai_status.hpp"
#include "core/runner/camp_rows.hpp"
#include "core/runner/game_mode.hpp"
#include "core/runner/key.hpp"
#include "core/runner/sound_level.hpp"
#include "core/runner/store_visit.hpp"
#include "core/runner/worker_mailbox.hpp"
#include "core/sound/sound_cue.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "core/store/price_table.hpp"
#include "core/store/store_order.hpp"
#include "core/trail/landmarks.hpp"

namespace wayfarrow::hunt {
class Hunt;
struct HuntInput;
}  // namespace wayfarrow::hunt

namespace wayfarrow::runner {

// The loading screen's clock: monotonic, so a change of the wall clock cannot cut a
// wait short or make it last forever.
using Clock = std::chrono::steady_clock;

// What the controller needs of its surroundings besides the gateway: the time, and a way
// to run a worker beside the main thread. The game uses the steady clock and detached
// threads; tests and the benchmark bring their own clock and count the workers.
struct ControllerServices {
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  // Runs `task` on a thread of its own and returns at once. May throw std::system_error
  // when no thread can be had.
  std::function<void(std::function<void()>)> run_worker = [](std::function<void()> task) {
    std::thread(std::move(task)).detach();
  };
};

class GameController {
 public:
  // Starts a journey with events from `gateway`: prints the banner, syncs the AI
  // status, starts fetching the first event and writes the opening lines to the log.
  // `route` holds the landmarks along the way (none when absent).
  explicit GameController(std::shared_ptr<gateway::GeminiGateway> gateway, ControllerServices services = {},
                          std::shared_ptr<const trail::Route> route = nullptr);
  ~GameController();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  // Hands a key press to the handler of the current mode. NONE counts as no key, and so
  // does a key that comes before the first frame of a screen the loop itself brought
  // up (an outcome that arrived, an event made current in the loading step) has been
  // presented: the player has not seen what it would act on.
  void handle_key(Key key);
  // The loop has presented a frame: keys from now on act on what it shows.
  void frame_presented() { screen_unseen_ = false; }

  // Per-mode handlers (handle_key dispatches to them).
  void handle_travel_input(Key key);
  void handle_inventory_input(Key key);
  void handle_gameover_input(Key key);
  void handle_loading_input(Key key);
  void handle_event_input(Key key);
  void handle_resolution_input(Key key);
  // The waiting screen of an outcome: Escape takes the built-in outcome at once.
  void handle_outcome_wait_input(Key key);
  // The camp screen: Up/Down choose a row, Left/Right change its value, Return acts on
  // it, Escape goes back to the trail.
  void handle_camp_input(Key key);
  // The hunting screen: Space (a click, the pad's A) fires, Escape ends the hunt; once
  // it has ended, Return, Space or Escape go back to the trail.
  void handle_hunt_input(Key key);
  // The store screen: Up/Down choose a good, Left/Right change the amount to buy (below
  // 0 sells, at the forts), Return buys the whole order or refuses it, Escape leaves.
  void handle_store_input(Key key);

  // Space in travel mode: one day on the trail with the day's rolled miles (12 to 18)
  // and the daily event roll (a uniform draw from [0, 1)).
  void advance_travel(int rolled_miles, double event_roll);

  // Rests `days` in camp (1 to 5; other counts are brought into that range), from the
  // trail or the camp screen, and goes back to the trail: no miles, food and water at
  // the chosen rations, the living heal. No event falls due while resting, and the
  // days since the last event do not count on. Nothing in the other modes.
  void rest(int days);

  // H on the trail and the camp's Hunt row: with a rifle in the wagon and at least one
  // round, a hunt on the stretch where the wagon stands opens on the hunting screen
  // ("[Hunt] Started: ..." on the console); without, one log line says why and nothing
  // else happens. Nothing outside the trail and the camp.
  void start_hunt();
  // The hunting screen's step, once a frame while a hunt is under way: moves the field
  // on to `now` (at most a tenth of a second a step, so a stalled frame skips no hunt)
  // with the aim held as `input`. When the hunt ends the day is spent: the ammunition
  // falls by the shots, the food rises by the meat carried, and then the day's food
  // and water are used at the chosen rations.
  void hunt_step(Clock::time_point now, const hunt::HuntInput& input);
  // The hunt being played or just ended (on the hunting screen), or null.
  const hunt::Hunt* hunt() const { return hunt_.get(); }
  // What the ended hunt brought, as the screen and the log say it; empty while it runs.
  const std::string& hunt_result() const { return hunt_result_; }

  // The camp's settings; each change writes one log line and one console line, a value
  // that is already set writes nothing. The departure changes on day 1 only.
  void set_pace(state::Pace pace);
  void set_rations(state::Rations rations);
  void set_departure(state::CalendarDate departure);

  // The camp screen's rows shown now (camp_rows.hpp), its selected one (an index into
  // them) and the days of rest its rest row offers (1 to 5).
  std::vector<const CampRow*> camp_rows_shown() const;
  std::size_t camp_row() const { return camp_row_; }
  int camp_rest_days() const { return camp_rest_days_; }
  void set_camp_rest_days(int days);
  // The pointer moved onto row `row` of the camp screen: it becomes the selected row.
  // Nothing outside the camp or for a row not shown.
  void select_camp_row(std::size_t row);

  // What journeys leave behind (journey_records.hpp): kept in `folder` from now on, the
  // best ten and the graves read from it at once. Without a call nothing is kept.
  void keep_records_in(const std::filesystem::path& folder) { records_.keep_in(folder); }
  const journey::JourneyRecords& records() const { return records_; }
  journey::JourneyRecords& records() { return records_; }
  // Text the keyboard typed; only an epitaph being typed on the game-over screen takes
  // it. While one is typed every key is text but Return (done), Escape (keep the
  // offered one) and Backspace: no other key acts, the sound keys neither.
  void type_text(std::string_view text);
  // A click on the game-over screen's grave row `row`: typing its epitaph begins.
  void begin_epitaph(std::size_t row);
  // The trail's hazards: their tables, the rules this journey and every later one play
  // with, and the seed of their own generator. Without a call (or with both rules off)
  // every day is clear and nobody falls ill, and the journey draws exactly as it would
  // without hazards. A rule whose table is empty stays off.
  void set_hazards(std::shared_ptr<const hazards::HazardTables> tables, state::JourneyRules rules,
                   std::uint64_t seed);
  const hazards::HazardTables& hazard_tables() const { return *hazard_tables_; }

  // The camp's medicine: the living members a dose would cure of something, in party
  // order; the one the medicine row offers it to; and giving it (one dose of
  // itm_medicine ends the first condition of theirs that medicine cures).
  std::vector<std::size_t> medicine_patients() const;
  std::optional<std::size_t> camp_patient() const;
  void step_camp_patient(int step);
  void give_medicine();
  // The stores' prices (none until set: every store is closed).
  void set_price_table(std::shared_ptr<const store::PriceTable> prices);
  // The place id of a store where the wagon stands now: Independence before the first
  // travel day, a fort on the day the wagon reached it and while the party rests there;
  // empty elsewhere. The store may still be closed (its prices were left out).
  std::string store_place() const;
  // The prices of the open store where the wagon stands, or nullptr.
  const store::StorePrices* store_here() const;
  // B on the trail, or the camp's Store row: opens the store where there is one open,
  // else writes one log line that there is none. Nothing outside the trail and camp.
  void open_store();
  const StoreVisit& store_visit() const { return store_visit_; }
  const std::vector<store::Good>& store_goods() const { return store_goods_; }
  // The pointer moved onto row `row` of the store: it becomes the selected one.
  void select_store_row(std::size_t row);

  // R after the journey ended: a fresh state, back on the trail. The log, the catalog,
  // the gateway, the monitor and any prefetched event carry over.
  void restart();

  // The daily event roll: raises days_since_event and compares `roll` with the chance.
  bool should_trigger_event(double roll);
  // An event falls due: adopt the prefetched one, or wait for it in loading mode.
  void trigger_event(Clock::time_point now);
  // The main loop's loading step (only in LOADING): adopt a delivered event, or give up
  // after more than five seconds and take one from the deck.
  void loading_step(Clock::time_point now);
  // The main loop's outcome step (only in OUTCOME_WAIT): applies the outcome once its
  // worker has delivered it.
  void outcome_step(Clock::time_point now);
  // The pointer moved onto choice `choice_index` of the event shown: it becomes the
  // selected choice, as the arrow keys would make it. Nothing outside the event mode or
  // for an index the event does not have.
  void select_choice(std::size_t choice_index);
  // Resolves the current event's choice at `choice_index`, if it is available: asks for
  // its outcome on a worker and waits for it in OUTCOME_WAIT.
  void resolve_choice(std::size_t choice_index);
  // Starts a prefetch worker when the slot is empty and no live worker is running.
  void start_prefetch();
  // The main loop's pause step, once per pass before the others: follows Gemini's
  // rate-limit pause for the AI label, logs one line when a pause has started, and
  // starts the prefetch that a given-up request kept back once that request has ended.
  void rate_limit_step();

  // Quitting: gives every request up, fails every later one, and waits a moment for the
  // workers, so that none is mid-request while the process tears down. Never waits
  // longer than half a second: a worker stuck beyond that is left behind, owning its
  // share of everything it touches.
  void shut_down();

  // Sound: the level the sound keys set, and the cues the moments of the journey have
  // called for since the last take, oldest first (none while muted). The shell plays
  // them; a pass that brings no new moment calls for none.
  const SoundLevel& sound_level() const { return sound_level_; }
  void set_sound_level(SoundLevel level) { sound_level_ = after_sound_key(level, Key::NONE); }
  std::vector<sound::SoundCue> take_sound_cues();
  // At most this many cues wait for a take; later ones are dropped.
  static constexpr std::size_t MAX_WAITING_CUES = 8;

  // The loop runs while this is true; Q and closing the window clear it.
  bool running() const { return running_; }
  void request_quit() { running_ = false; }

  GameMode mode() const { return mode_; }
  const state::GameState& game_state() const { return game_state_; }
  state::GameState& game_state() { return game_state_; }
  const state::ItemCatalog& item_catalog() const { return item_catalog_; }
  ui::EventLog& event_log() { return event_log_; }
  const ui::EventLog& event_log() const { return event_log_; }
  // The AI status shown on the travel screen.
  bool gemini_online() const { return gemini_online_; }
  // The AI label: off when Gemini is not online, paused while it rests, else on.
  AiStatus ai_status() const;
  int days_since_event() const { return days_since_event_; }
  const std::optional<events::EventDraft>& current_event() const { return current_event_; }
  const std::optional<std::string>& current_resolution() const { return current_resolution_; }
  std::size_t selected_choice_index() const { return selected_choice_index_; }
  // Seconds spent in the current wait on the loading screen (0 before any wait).
  double loading_elapsed(Clock::time_point now) const;
  // Seconds spent waiting for the outcome so far (0 when none is awaited).
  double outcome_wait_elapsed(Clock::time_point now) const;
  // True once an outcome step has found the outcome not ready: the wait lasts longer
  // than a frame, and the waiting screen shows instead of the event.
  bool outcome_wait_visible() const { return mode_ == GameMode::OUTCOME_WAIT && outcome_steps_waited_ > 0; }
  // True while a prefetch worker runs for an event that is still wanted.
  bool prefetch_worker_alive() const { return is_live(event_request_); }
  // Given-up requests whose workers have not ended yet (at most one of each kind).
  int abandoned_requests_ending() const;
  // True while the chosen choice's outcome waits for Gemini's rate-limit pause to end
  // before it is asked for (an event Gemini wrote has no outcome in the deck).
  bool outcome_deferred() const { return outcome_deferred_; }
  const trail::Route& route() const { return *route_; }
  // True while the current event is a landmark's own.
  bool landmark_event_current() const { return landmark_event_current_; }
  // True while the current event is a follow-up a choice queued (built in, like a
  // landmark's: its outcome comes from the data, with no request).
  bool follow_up_event_current() const { return follow_up_event_current_; }
  // True when an event is shown and not one of its choices is open to this party: the
  // event screen then offers Escape to move on.
  bool every_choice_locked() const;
  const monitor::FallbackMonitor& fallback_monitor() const { return *fallback_monitor_; }
  const gateway::GeminiGateway& gemini() const { return *gemini_; }
  // The mailbox, for tests that need to wait for the workers.
  WorkerMailbox& mailbox() { return *mailbox_; }

  // How long a wait on the loading screen lasts before the deck steps in.
  static constexpr std::chrono::duration<double> LOADING_TIMEOUT{5.0};
  // How many rate-limit pauses an outcome waits through before it takes the built-in
  // outcome instead.
  static constexpr int MAX_OUTCOME_PAUSES = 3;

 private:
  void print_banner();
  // The close of every day's console lines: what is left to eat and drink, and the date
  // with its weather.
  void print_food_and_date() const;
  // The close of the day that ended the journey: game-over mode and the closing lines.
  void end_journey();
  // A day ended: the records note it; the graves it passed go to the log.
  void record_day(std::int64_t miles_before, journey::DayKind kind);
  // Fires on the hunt under way, with the cues of the shot and of its hit or miss.
  void hunt_fire();
  // The hunt has ended: its yield and the day it took.
  void finish_hunt();
  // A camp setting changed: "[Camp] {text}" on the console, {text} in the log.
  void camp_line(const std::string& text);
  // The party's news: "[Party] {text}" on the console, {text} in the log.
  void party_lines(const std::vector<hazards::PartyNews>& news);
  // The weather of the day about to begin, where the wagon stands (clear when the
  // journey's weather is off); set on the state.
  void draw_day_weather();
  // The store wrote `text`: "[Store] {text}" on the console, {text} in the log and on
  // the store screen.
  void store_line(const std::string& text);
  // Return on the store screen: the whole order, or a refusal.
  void buy_store_order();
  // A moment of the journey calls for `cue` (not while muted).
  void call_cue(sound::SoundCue cue);
  void sync_gemini_status();
  // Launches a prefetch worker; the caller holds the prefetch lock. While a given-up
  // event request is still ending, an event `needed_now` (the loading screen shows)
  // comes from the deck at once with the reason "busy"; otherwise the start waits for
  // the pause step to find the given-up request ended.
  void launch_prefetch_worker(bool needed_now = false);
  // After a request was given up: starts the next prefetch unless the slot holds an
  // event or a worker runs. The caller holds the prefetch lock.
  void start_prefetch_when_free();
  // Launches the outcome worker for the current event's choice.
  void launch_outcome_worker(const std::string& choice_id);
  // Runs `task` on a worker counted in the mailbox; the caller holds the prefetch lock.
  // Gives the error's text when no thread could be had.
  std::optional<std::string> run_counted_worker(std::function<void()> task);
  // Gives up the request of `live`: marks it unwanted, cancels it and keeps it in
  // `abandoned` until it ends; `live` is emptied. A new request of that kind is only
  // launched once the previous given-up one has ended, so `abandoned` never holds one
  // still ending here. The caller holds the prefetch lock.
  void give_up(std::shared_ptr<RequestTicket>& live, std::shared_ptr<RequestTicket>& abandoned);
  static bool is_live(const std::shared_ptr<RequestTicket>& ticket) { return ticket && !ticket->ended; }
  // The common end of every way an event becomes current.
  void make_current(events::EventDraft event);
  // A random event freshly drawn from the gateway's deck (the time-out and Escape use one).
  events::EventDraft fresh_deck_event() const;
  // A delivered deck event that no longer fits the wagon's stretch, drawn again.
  events::EventDraft fitting(events::EventDraft event) const;
  // Logs the landmarks a day from `before` miles reached and queues their events; true
  // when it reached any.
  bool reach_landmarks(std::int64_t before);
  // Shows the first waiting landmark event that fits the journey in place of the day's
  // roll, passing over those that do not; true when one is shown.
  bool show_landmark_event();
  // Counts a travel day off every queued follow-up.
  void count_down_follow_ups();
  // Shows the first follow-up that has fallen due and still fits, in place of the
  // day's roll, dropping (with a console line) every due one before it that does not;
  // true when one is shown.
  bool show_due_follow_up();
  // Escape on an event whose every choice is locked: it ends without effect.
  void move_on();
  // Steps 7 to 10 of a resolved choice: applies the outcome (or the default one when
  // there is none), logs it, records a fallback with its own reason, and shows it.
  void apply_outcome(const std::optional<events::EventResolution>& resolution, const gateway::RequestReport* report);
  // Escape on the waiting screen: the built-in outcome, at once.
  void skip_outcome_wait();
  // Whether the chosen choice's outcome must wait for the end of a rate-limit pause:
  // Gemini rests and the deck has no outcome for the current event.
  bool outcome_waits_for_pause(const std::string& choice_id) const;
  // The outcome must wait for the end of a rate-limit pause: defers it, or, after
  // MAX_OUTCOME_PAUSES of them, applies the built-in outcome.
  void defer_outcome();

  ControllerServices services_;
  state::GameState game_state_;
  state::ItemCatalog item_catalog_;
  std::shared_ptr<gateway::GeminiGateway> gemini_;
  std::shared_ptr<monitor::FallbackMonitor> fallback_monitor_;
  ui::EventLog event_log_;
  bool running_ = true;
  bool gemini_online_ = true;
  GameMode mode_ = GameMode::TRAVEL;
  std::optional<events::EventDraft> current_event_;
  std::optional<std::string> current_resolution_;
  std::size_t selected_choice_index_ = 0;
  int days_since_event_ = 0;
  int event_frequency_ = 3;
  std::shared_ptr<WorkerMailbox> mailbox_;
  // The prefetch worker's request, while it is live.
  std::shared_ptr<RequestTicket> event_request_;
  // The outcome worker's request, while it is live.
  std::shared_ptr<RequestTicket> outcome_request_;
  // The last given-up request of each kind; it may still be ending.
  std::shared_ptr<RequestTicket> abandoned_event_;
  std::shared_ptr<RequestTicket> abandoned_outcome_;
  // A prefetch kept back while a given-up event request ends; started once it has.
  bool prefetch_after_abandoned_ = false;
  // Gemini's rate-limit pause as this pass sees it, and how many pauses the log knows.
  bool gemini_paused_ = false;
  std::uint64_t pauses_logged_ = 0;
  // The outcome is asked for only when the rate-limit pause has ended.
  bool outcome_deferred_ = false;
  // A screen the loop brought up has not been presented yet: keys are dropped.
  bool screen_unseen_ = false;
  std::shared_ptr<const trail::Route> route_;
  // Landmark events reached and not yet shown, one a day, in route order.
  std::deque<const trail::Landmark*> waiting_landmark_events_;
  bool landmark_event_current_ = false;
  std::shared_ptr<const hazards::HazardTables> hazard_tables_ = std::make_shared<const hazards::HazardTables>();
  state::JourneyRules hazard_rules_;
  hazards::HazardRandom hazard_random_;
  // The member the medicine row offers a dose to, by position in the party.
  std::size_t camp_patient_ = 0;
  bool follow_up_event_current_ = false;
  // The hunt on the hunting screen, the clock of its last step and what it brought.
  std::unique_ptr<hunt::Hunt> hunt_;
  std::optional<Clock::time_point> hunt_clock_;
  std::string hunt_result_;
  std::size_t camp_row_ = 0;
  int camp_rest_days_ = 1;
  // The stores: their prices, the fort the wagon stands at today (empty: none) and the
  // visit while the store screen is open.
  std::shared_ptr<const store::PriceTable> prices_ = std::make_shared<const store::PriceTable>();
  std::vector<store::Good> store_goods_;
  std::string store_fort_;
  StoreVisit store_visit_;
  SoundLevel sound_level_;
  journey::JourneyRecords records_;
  std::vector<sound::SoundCue> sound_cues_;
  std::optional<Clock::time_point> loading_start_time_;
  // The choice whose outcome is awaited, and since when.
  std::string pending_choice_id_;
  std::optional<Clock::time_point> outcome_wait_start_;
  int outcome_steps_waited_ = 0;
  // Rate-limit pauses the awaited outcome has waited for so far.
  int outcome_pauses_waited_ = 0;
};

}  // namespace wayfarrow::runner
