#include "core/runner/game_controller.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/hazards/weather_day.hpp"
#include "core/hunt/hunt.hpp"
#include "core/runner/travel_day.hpp"

namespace wayfarrow::runner {

using base::console_blank_line;
using base::console_line;

namespace {

const std::string SEPARATOR(60, '=');

// How long quitting waits for a worker whose request has just been abandoned.
constexpr std::chrono::milliseconds WORKER_EXIT_GRACE{500};

}  // namespace

GameController::GameController(std::shared_ptr<gateway::GeminiGateway> gateway, ControllerServices services,
                               std::shared_ptr<const trail::Route> route)
    : services_(std::move(services)),
      gemini_(std::move(gateway)),
      fallback_monitor_(std::make_shared<monitor::FallbackMonitor>()),
      mailbox_(std::make_shared<WorkerMailbox>()),
      route_(route ? std::move(route) : std::make_shared<const trail::Route>()),
      store_goods_(store::store_goods(item_catalog_)) {
  print_banner();
  sync_gemini_status();
  console_line("[Init] Prefetching first event...");
  start_prefetch();
  for (const auto& line : opening_lines(game_state_)) event_log_.add_to_log(line.text, line.category);
  records_.begin_journey(game_state_);
}

GameController::~GameController() {
  // A worker still running keeps the mailbox, gateway and monitor alive on its own; it
  // only needs to know its result is no longer wanted.
  const std::lock_guard lock(mailbox_->mutex);
  for (const auto& ticket : {event_request_, outcome_request_}) {
    if (!ticket) continue;
    ticket->unwanted = true;
    ticket->cancel.cancel();
  }
  mailbox_->changed.notify_all();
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
  // An epitaph being typed takes every key: the sound keys are letters and signs too.
  if (mode_ == GameMode::GAME_OVER && records_.typing()) {
    if (key != Key::NONE) handle_gameover_input(key);
    return;
  }
  // The sound keys work on every screen, before its own keys and even on a screen not
  // yet seen: they act on nothing it shows.
  if (is_sound_key(key)) {
    sound_level_ = after_sound_key(sound_level_, key);
    if (sound_level_.muted) sound_cues_.clear();
    return;
  }
  if (key == Key::NONE || screen_unseen_) return;
  switch (mode_) {
    case GameMode::TRAVEL: handle_travel_input(key); break;
    case GameMode::LOADING: handle_loading_input(key); break;
    case GameMode::EVENT: handle_event_input(key); break;
    case GameMode::RESOLUTION: handle_resolution_input(key); break;
    case GameMode::OUTCOME_WAIT: handle_outcome_wait_input(key); break;
    case GameMode::INVENTORY: handle_inventory_input(key); break;
    case GameMode::GAME_OVER: handle_gameover_input(key); break;
    case GameMode::CAMP: handle_camp_input(key); break;
    case GameMode::HUNT: handle_hunt_input(key); break;
    case GameMode::STORE: handle_store_input(key); break;
  }
}

void GameController::call_cue(sound::SoundCue cue) {
  if (sound_level_.muted || sound_cues_.size() >= MAX_WAITING_CUES) return;
  sound_cues_.push_back(cue);
}

std::vector<sound::SoundCue> GameController::take_sound_cues() {
  std::vector<sound::SoundCue> taken;
  taken.swap(sound_cues_);
  return taken;
}

void GameController::handle_travel_input(Key key) {
  switch (key) {
    case Key::SPACE:
      advance_travel(base::random_int(MIN_ROLLED_MILES, MAX_ROLLED_MILES), base::random_unit());
      break;
    case Key::I: mode_ = GameMode::INVENTORY; break;
    case Key::C:
      // The camp opens on its first row, offering the days of rest chosen last.
      mode_ = GameMode::CAMP;
      camp_row_ = 0;
      break;
    case Key::H: start_hunt(); break;
    case Key::B: open_store(); break;
    case Key::Q: running_ = false; break;
    // Unbounded here; the log panel clamps the offset when it is next drawn.
    case Key::UP: event_log_.scroll_by(1); break;
    case Key::DOWN: event_log_.scroll_by(-1); break;
    default: break;
  }
}

void GameController::select_choice(std::size_t choice_index) {
  if (mode_ != GameMode::EVENT || !current_event_ || choice_index >= current_event_->choices.size()) return;
  selected_choice_index_ = choice_index;
}

std::vector<const CampRow*> GameController::camp_rows_shown() const {
  std::vector<const CampRow*> shown;
  for (const CampRow& row : camp_rows()) {
    if (!row.shown || row.shown(*this)) shown.push_back(&row);
  }
  return shown;
}

void GameController::set_camp_rest_days(int days) { camp_rest_days_ = std::clamp(days, MIN_REST_DAYS, MAX_REST_DAYS); }

void GameController::select_camp_row(std::size_t row) {
  if (mode_ == GameMode::CAMP && row < camp_rows_shown().size()) camp_row_ = row;
}

void GameController::handle_camp_input(Key key) {
  const auto rows = camp_rows_shown();
  if (rows.empty()) {
    if (key == Key::ESCAPE) mode_ = GameMode::TRAVEL;
    return;
  }
  camp_row_ = std::min(camp_row_, rows.size() - 1);
  const CampRow& row = *rows[camp_row_];
  switch (key) {
    case Key::UP: camp_row_ = camp_row_ == 0 ? rows.size() - 1 : camp_row_ - 1; break;
    case Key::DOWN: camp_row_ = (camp_row_ + 1) % rows.size(); break;
    case Key::LEFT:
      if (row.change) row.change(*this, -1);
      break;
    case Key::RIGHT:
      if (row.change) row.change(*this, 1);
      break;
    case Key::RETURN:
      if (row.act) row.act(*this);
      break;
    case Key::ESCAPE: mode_ = GameMode::TRAVEL; break;
    default: break;
  }
}

void GameController::handle_inventory_input(Key key) {
  if (key == Key::ESCAPE) mode_ = GameMode::TRAVEL;
}

void GameController::handle_gameover_input(Key key) {
  if (records_.typing()) {
    switch (key) {
      case Key::RETURN: records_.finish_epitaph(); break;
      case Key::ESCAPE: records_.keep_offered_epitaph(); break;
      case Key::BACKSPACE: records_.erase_char(); break;
      default: break;
    }
    return;
  }
  const std::size_t graves = records_.journey_graves().size();
  switch (key) {
    case Key::R: restart(); break;
    case Key::Q: running_ = false; break;
    case Key::E: records_.begin_epitaph(); break;
    case Key::D: records_.save_diary(game_state_, *route_); break;
    case Key::UP:
      if (graves > 0) records_.select_grave_row((records_.grave_row() + graves - 1) % graves);
      break;
    case Key::DOWN:
      if (graves > 0) records_.select_grave_row((records_.grave_row() + 1) % graves);
      break;
    default: break;
  }
}

void GameController::type_text(std::string_view text) {
  if (mode_ == GameMode::GAME_OVER) records_.type_text(text);
}

void GameController::begin_epitaph(std::size_t row) {
  if (mode_ == GameMode::GAME_OVER && !records_.typing()) records_.begin_epitaph(row);
}

void GameController::record_day(std::int64_t miles_before, journey::DayKind kind) {
  for (const std::string& line : records_.after_day(game_state_, miles_before, kind, *route_)) {
    event_log_.add_to_log(line, ui::LogCategory::INFO);
  }
}

void GameController::set_hazards(std::shared_ptr<const hazards::HazardTables> tables, state::JourneyRules rules,
                                 std::uint64_t seed) {
  hazard_tables_ = tables ? std::move(tables) : std::make_shared<const hazards::HazardTables>();
  rules.weather = rules.weather && hazard_tables_->weather.has_value();
  rules.conditions = rules.conditions && !hazard_tables_->conditions.empty();
  hazard_rules_ = rules;
  hazard_random_.reseed(seed);
  game_state_.rules = rules;
}

std::vector<std::size_t> GameController::medicine_patients() const {
  std::vector<std::size_t> patients;
  for (std::size_t i = 0; i < game_state_.party.size(); ++i) {
    if (hazards::medicine_cures(game_state_, *hazard_tables_, i) != nullptr) patients.push_back(i);
  }
  return patients;
}

std::optional<std::size_t> GameController::camp_patient() const {
  const auto patients = medicine_patients();
  if (patients.empty()) return std::nullopt;
  // The chosen member while a dose would still help them, else the first who needs one.
  const bool still = std::find(patients.begin(), patients.end(), camp_patient_) != patients.end();
  return still ? camp_patient_ : patients.front();
}

void GameController::step_camp_patient(int step) {
  const auto patients = medicine_patients();
  const auto current = camp_patient();
  if (!current) return;
  const auto at = static_cast<int>(std::find(patients.begin(), patients.end(), *current) - patients.begin());
  camp_patient_ = patients[static_cast<std::size_t>(std::clamp(at + step, 0, static_cast<int>(patients.size()) - 1))];
}

void GameController::give_medicine() {
  const auto patient = camp_patient();
  if (!patient || !game_state_.has_item("itm_medicine")) return;
  const std::string name = game_state_.party[*patient].name;
  if (const auto news = hazards::give_medicine(game_state_, *hazard_tables_, *patient)) {
    camp_line("Gave " + name + " a dose of medicine.");
    party_lines({*news});
  }
}

void GameController::party_lines(const std::vector<hazards::PartyNews>& news) {
  for (const auto& line : news) {
    console_line("[Party] " + line.text);
    event_log_.add_to_log(line.text, line.category);
  }
}

void GameController::draw_day_weather() {
  auto& s = game_state_;
  s.weather = state::WeatherType::CLEAR;
  if (!s.rules.weather || !hazard_tables_->weather) return;
  // The day about to begin is day s.day + 1, one day after today's date.
  s.weather = hazards::draw_weather(*hazard_tables_->weather, state::add_days(s.date(), 1), s.miles_traveled,
                                    hazard_random_);
}

void GameController::restart() {
  game_state_ = state::GameState{};
  game_state_.rules = hazard_rules_;
  records_.begin_journey(game_state_);
  mode_ = GameMode::TRAVEL;
  hunt_.reset();
  hunt_result_.clear();
  days_since_event_ = 0;
  waiting_landmark_events_.clear();
  landmark_event_current_ = false;
  store_fort_.clear();
  store_visit_ = StoreVisit{};
  follow_up_event_current_ = false;
  // What the deck showed in the last journey no longer keeps it from being drawn.
  gemini_->fallback_deck().new_journey();
  console_blank_line();
  console_blank_line();
  console_line(SEPARATOR);
  console_line("NEW JOURNEY STARTED");
  console_line(SEPARATOR);
  // No event written for the last journey opens the next one.
  {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->event.reset();
    give_up(event_request_, abandoned_event_);
    // The new journey's first event is asked for once the old request has ended; it is
    // never waited for.
    start_prefetch_when_free();
  }
}

void GameController::advance_travel(int rolled_miles, double event_roll) {
  auto& s = game_state_;
  console_blank_line();
  console_line("--- Day " + std::to_string(s.day + 1) + " ---");
  // Ammo and money never change on a travel day, so their deltas come out as 0.
  const ResourceSnapshot before = snapshot_resources(s);

  const auto alive_at_dawn = hazards::living_members(s);
  draw_day_weather();
  const hazards::WeatherRule weather = hazards::weather_rule(s.weather);
  const state::Amount wagon_weight = s.calculate_wagon_weight(item_catalog_);
  // The sky and the season's grass take their share when the journey has weather.
  const int paced = paced_miles(rolled_miles, s.pace);
  const int weathered =
      s.rules.weather ? hazards::weathered_miles(paced, s.weather, state::add_days(s.date(), 1), s.miles_traveled) : paced;
  const TravelMiles today = apply_overload(wagon_weight, weathered);
  const std::int64_t miles_before = s.miles_traveled;
  if (today.penalty > 0) {
    console_line("[Weight] Wagon overloaded (" + std::to_string(wagon_weight) + " lbs) - travel reduced by " +
                 std::to_string(today.penalty) + " miles");
  }
  state::DayCosts costs = travel_costs(s.pace, s.rations, s.day + 1);
  costs.health_change -= hazards::cold_cost(s, s.weather);
  if (weather.wagon_damage_max > 0) costs.wagon_wear += hazard_random_.between(0, weather.wagon_damage_max);
  hazards::catch_rain(s, s.weather);
  // The conditions take their toll at dawn; the day's risks bring new ones by dusk.
  auto news = hazards::run_conditions(s, *hazard_tables_, false, hazard_random_);
  s.advance_day(today.miles, costs);
  for (auto& line : hazards::catch_conditions(s, *hazard_tables_, false, hazard_random_)) news.push_back(std::move(line));
  for (auto& line : hazards::record_deaths(s, alive_at_dawn, hazard_tables_.get())) news.push_back(std::move(line));

  console_line("Traveled " + std::to_string(today.miles) + " miles. Total: " + std::to_string(s.miles_traveled) +
               "/" + std::to_string(s.target_miles));
  print_food_and_date();
  event_log_.add_to_log("Day " + std::to_string(s.day) + ": Another " + std::to_string(today.miles) +
                            " miles closer to Oregon.",
                        ui::LogCategory::INFO, resource_deltas(before, s), true);
  party_lines(news);
  const bool landmark_reached = reach_landmarks(miles_before);
  record_day(miles_before, journey::DayKind::TRAVEL);
  for (const auto& line : travel_warnings(s)) event_log_.add_to_log(line.text, line.category);

  // One cue for the day: the journey's end, else a landmark reached, else the wheels.
  if (s.is_game_over) {
    call_cue(s.victory ? sound::SoundCue::VICTORY : sound::SoundCue::DEFEAT);
  } else {
    call_cue(landmark_reached ? sound::SoundCue::LANDMARK_REACHED : sound::SoundCue::TRAVEL_DAY);
  }
  if (s.is_game_over) {
    end_journey();
    return;
  }

  // From the third day after the last event on, make sure the next event is on its way.
  // A delivered event is kept: it was written from the state of the day its worker
  // started, and its locks are computed from today's state when it is shown.
  if (days_since_event_ >= event_frequency_ - 1) start_prefetch();
  // A landmark's own event takes the place of the day's roll, and so does a follow-up
  // that falls due (after the landmark's, on a later day); a prefetched event stays in
  // its slot for a later day.
  count_down_follow_ups();
  if (show_landmark_event() || show_due_follow_up()) return;
  if (should_trigger_event(event_roll)) trigger_event(services_.now());
}

void GameController::end_journey() {
  const auto& s = game_state_;
  mode_ = GameMode::GAME_OVER;
  console_blank_line();
  console_line(s.victory ? "*** VICTORY! You reached Oregon! ***" : "*** GAME OVER ***");
  for (const auto& line : journey_end_lines(s)) event_log_.add_to_log(line.text, line.category);
  records_.journey_ended(s);
}

void GameController::rest(int days) {
  if (mode_ != GameMode::TRAVEL && mode_ != GameMode::CAMP) return;
  days = std::clamp(days, MIN_REST_DAYS, MAX_REST_DAYS);
  mode_ = GameMode::TRAVEL;
  console_line("[Camp] Resting " + std::to_string(days) + (days == 1 ? " day." : " days."));
  auto& s = game_state_;
  for (int i = 0; i < days; ++i) {
    console_blank_line();
    console_line("--- Day " + std::to_string(s.day + 1) + " ---");
    const ResourceSnapshot before = snapshot_resources(s);
    const auto alive_at_dawn = hazards::living_members(s);
    draw_day_weather();
    state::DayCosts costs = rest_costs(s.rations, best_living_doctor(s), s.day + 1);
    // In camp the party can huddle by the fire: the cold costs half.
    costs.health_change -= hazards::cold_cost(s, s.weather) / 2;
    hazards::catch_rain(s, s.weather);
    auto news = hazards::run_conditions(s, *hazard_tables_, true, hazard_random_);
    s.advance_day(0, costs);
    for (auto& line : hazards::catch_conditions(s, *hazard_tables_, true, hazard_random_)) news.push_back(std::move(line));
    for (auto& line : hazards::record_deaths(s, alive_at_dawn, hazard_tables_.get())) news.push_back(std::move(line));
    console_line("Rested in camp.");
    print_food_and_date();
    event_log_.add_to_log("Day " + std::to_string(s.day) + ": Rested in camp.", ui::LogCategory::INFO,
                          resource_deltas(before, s), true);
    party_lines(news);
    record_day(s.miles_traveled, journey::DayKind::REST);
    for (const auto& line : travel_warnings(s)) event_log_.add_to_log(line.text, line.category);
    if (s.is_game_over) {
      call_cue(s.victory ? sound::SoundCue::VICTORY : sound::SoundCue::DEFEAT);
      end_journey();
      return;
    }
  }
  // No event falls due in camp and the days since the last one do not count on: a
  // prefetched event waits in its slot for the trail.
}

void GameController::set_pace(state::Pace pace) {
  if (game_state_.pace == pace) return;
  game_state_.pace = pace;
  camp_line("Pace set to " + std::string(state::to_string(pace)) + ".");
}

void GameController::set_rations(state::Rations rations) {
  if (game_state_.rations == rations) return;
  game_state_.rations = rations;
  camp_line("Rations set to " + std::string(state::to_string(rations)) + ".");
}

void GameController::set_departure(state::CalendarDate departure) {
  // The wagon leaves only once: after the first day the date is history.
  if (game_state_.day != 1 || game_state_.departure == departure) return;
  game_state_.departure = departure;
  camp_line("Departure set to " + state::format_date(departure) + ".");
}

void GameController::camp_line(const std::string& text) {
  console_line("[Camp] " + text);
  event_log_.add_to_log(text, ui::LogCategory::INFO);
}

void GameController::print_food_and_date() const {
  const auto& s = game_state_;
  console_line("Food: " + std::to_string(s.food) + ", Water: " + std::to_string(s.water));
  console_line("Date: " + state::format_date(s.date()) + " (" + std::string(state::to_string(s.weather)) + ")");
}

void GameController::shut_down() {
  {
    const std::lock_guard lock(mailbox_->mutex);
    for (auto* live : {&event_request_, &outcome_request_}) {
      if (*live) {
        (*live)->unwanted = true;
        (*live)->cancel.cancel();
        live->reset();
      }
    }
    mailbox_->changed.notify_all();
  }
  // What the records still owe the preference folder is written before the end.
  records_.flush();
  gemini_->request_shutdown();
  // The abandoned requests return within a moment; waiting for them keeps the workers
  // from touching the network while the process is torn down. Bounded, so a stuck
  // worker (a host-name lookup that hangs, say) can never hold up quitting: it is left
  // behind, owning its share of everything it touches.
  mailbox_->wait_for_workers(WORKER_EXIT_GRACE);
}

}  // namespace wayfarrow::runner
