// The controller's hunt: opening it from the trail or the camp, stepping it frame by
// frame, and the day it takes once it has ended.

#include <algorithm>
#include <climits>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/hazards/condition_day.hpp"
#include "core/hazards/weather_day.hpp"
#include "core/hunt/hunt.hpp"
#include "core/hunt/hunt_yield.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/travel_day.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::runner {

using base::console_blank_line;
using base::console_line;

namespace {

// The longest step a frame may take the field on: after a stall the hunt goes on where
// it stood rather than jumping ahead.
constexpr double LONGEST_STEP_SECONDS = 0.1;

}  // namespace

void GameController::start_hunt() {
  if (mode_ != GameMode::TRAVEL && mode_ != GameMode::CAMP) return;
  auto& s = game_state_;
  if (!s.has_item("itm_rifle")) {
    event_log_.add_to_log("You have no rifle to hunt with.", ui::LogCategory::WARNING);
    return;
  }
  if (s.ammo <= 0) {
    event_log_.add_to_log("You have no ammunition to hunt with.", ui::LogCategory::WARNING);
    return;
  }
  hunt::HuntSetup setup;
  setup.stretch = std::string(ui::segment_name_at(s.miles_traveled));
  // The day the hunt takes is the next one; its date decides the season.
  setup.month = state::add_days(s.departure, s.day).month;
  setup.scarcity = hunt::scarcity_share(s.hunts, s.day + 1, s.miles_traveled);
  setup.hunter_skill = best_living_hunter(s);
  setup.rounds = s.ammo;
  // Drawn from the game's one generator, so a seeded journey hunts the same.
  setup.seed = (static_cast<std::uint64_t>(base::random_int(0, INT_MAX)) << 31) ^
               static_cast<std::uint64_t>(base::random_int(0, INT_MAX));
  hunt_ = std::make_unique<hunt::Hunt>(std::move(setup));
  hunt_clock_.reset();
  hunt_result_.clear();
  mode_ = GameMode::HUNT;
  console_line(hunt::hunt_started_line(hunt_->stretch(), hunt_->opening_count()));
}

void GameController::hunt_step(Clock::time_point now, const hunt::HuntInput& input) {
  if (mode_ != GameMode::HUNT || !hunt_ || hunt_->finished()) return;
  double seconds = 0;
  if (hunt_clock_ && now > *hunt_clock_) {
    seconds = std::min(LONGEST_STEP_SECONDS, std::chrono::duration<double>(now - *hunt_clock_).count());
  }
  hunt_clock_ = now;
  hunt_->advance(seconds, input);
  if (hunt_->finished()) finish_hunt();
}

void GameController::hunt_fire() {
  if (!hunt_ || hunt_->finished()) return;
  const auto shot = hunt_->fire();
  if (!shot) return;
  call_cue(sound::SoundCue::HUNT_SHOT);
  call_cue(shot->hit ? sound::SoundCue::HUNT_HIT : sound::SoundCue::HUNT_MISS);
  if (hunt_->finished()) finish_hunt();
}

void GameController::handle_hunt_input(Key key) {
  if (mode_ != GameMode::HUNT) return;
  if (!hunt_) {
    mode_ = GameMode::TRAVEL;
    return;
  }
  if (!hunt_->finished()) {
    if (key == Key::SPACE || key == Key::RETURN) {
      hunt_fire();
    } else if (key == Key::ESCAPE) {
      hunt_->end();
      finish_hunt();
    }
    return;
  }
  if (key == Key::SPACE || key == Key::RETURN || key == Key::ESCAPE) {
    hunt_.reset();
    mode_ = GameMode::TRAVEL;
  }
}

void GameController::finish_hunt() {
  auto& s = game_state_;
  const auto shots = static_cast<int>(hunt_->shots().size());
  const int hits = hunt_->hits();
  const std::int64_t shot_lb = hunt_->meat_shot_lb();
  const std::int64_t carried_lb = std::min(shot_lb, hunt::carry_limit(s));
  console_line(hunt::hunt_ended_line(shots, hits, shot_lb, carried_lb));
  hunt_result_ = hunt::hunt_result_text(shot_lb, carried_lb);
  // The end comes while the player aims and fires: no key counts on the result until
  // it has been shown.
  screen_unseen_ = true;

  const ResourceSnapshot before = snapshot_resources(s);
  s.modify_resource("ammo", -shots);
  s.modify_resource("food", carried_lb);
  s.hunts.push_back(state::HuntRecord{s.day + 1, s.miles_traveled});
  console_blank_line();
  console_line("--- Day " + std::to_string(s.day + 1) + " ---");
  // A day out in the weather, as a travel day is, without the miles: the cold costs in
  // full, the rain fills the barrels, the conditions run and the day's risks are met.
  const auto alive_at_dawn = hazards::living_members(s);
  draw_day_weather();
  state::DayCosts costs = hunt_costs(s.rations, s.day + 1);
  costs.health_change -= hazards::cold_cost(s, s.weather);
  hazards::catch_rain(s, s.weather);
  auto news = hazards::run_conditions(s, *hazard_tables_, false, hazard_random_);
  s.advance_day(0, costs);
  for (auto& line : hazards::catch_conditions(s, *hazard_tables_, false, hazard_random_)) news.push_back(std::move(line));
  for (auto& line : hazards::record_deaths(s, alive_at_dawn, hazard_tables_.get())) news.push_back(std::move(line));
  console_line("Hunted.");
  print_food_and_date();
  event_log_.add_to_log(hunt_result_, carried_lb > 0 ? ui::LogCategory::SUCCESS : ui::LogCategory::INFO);
  event_log_.add_to_log("Day " + std::to_string(s.day) + ": Hunted.", ui::LogCategory::INFO,
                        resource_deltas(before, s), true);
  party_lines(news);
  record_day(s.miles_traveled, journey::DayKind::HUNT);
  for (const auto& line : travel_warnings(s)) event_log_.add_to_log(line.text, line.category);
  // No event falls due on a day of hunting and the days since the last one do not
  // count on; a prefetched event waits for the trail.
  if (s.is_game_over) {
    call_cue(s.victory ? sound::SoundCue::VICTORY : sound::SoundCue::DEFEAT);
    hunt_.reset();
    end_journey();
  }
}

}  // namespace wayfarrow::runner
