// Whole journeys off line with the real controller and the built-in deck, no window and
// no waiting: a thousand journeys (or as many as asked) for each of three players, with
// a fixed seed, so every run plays the same. The careful player plays twice: with the
// stores (it outfits at Independence from a stated list and buys at the forts when
// short) and without them, and the closing note sets the two victory rates side by side. Per player it prints, as means and 5th
// percentiles over the journeys: distinct events shown, the shortest run of events
// between two showings of the same event, the share of the deck's events tied to no
// place and the share of journeys that showed a deck event twice, landmarks reached
// and logged; then the victory rate, the survivors at the end (over all journeys and
// over the victories), the mean days, what ended the journeys and what the dead died
// of. The careful player also plays hunting when the food runs short, through the
// hunt's own simulation with a scripted aim (ScriptedHunter), and without the stores;
// for the hunter the closing lines give the hunts, the meat they brought and the
// rounds they cost.
//
//   journey_bench [journeys] [seed] [--seven] [--calm] [--give-up] [--months=3,5,7]
//                 [--players=first,random,careful,reckless,hunting,nostore]
//
// --seven measures the deck as it was: the seven events in code and no landmarks.
// --calm holds the weather clear and turns the conditions off, as the trail was before
// it had them. --give-up plays against a Gemini that fails every request, and gives up
// every event request still in flight when an event falls due (Escape on the loading
// screen), so the deck also draws for requests the game no longer wants. Each player
// sets off on the 1st of each month given (March, May and July unless told otherwise).
// Workers run on the driver's thread between the controller's steps, in the order they
// were launched, which keeps a journey reproducible.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/events/shared_deck.hpp"
#include "core/hunt/hunt.hpp"
#include "core/hunt/hunt_yield.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/travel_day.hpp"
#include "core/trail/trail_loader.hpp"

namespace {

using namespace wayfarrow;
using runner::GameController;
using runner::GameMode;

// Counts the console's landmark lines while throwing the rest away.
class ConsoleCounter : public std::streambuf {
 public:
  int landmark_lines = 0;
  std::set<std::string> landmarks_logged;
  int repeated_landmark_lines = 0;

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      constexpr std::string_view TAG = "[Trail] Reached ";
      if (line_.rfind(TAG, 0) == 0) {
        ++landmark_lines;
        if (!landmarks_logged.insert(line_.substr(TAG.size())).second) ++repeated_landmark_lines;
      }
      line_.clear();
    } else if (c != EOF) {
      line_ += static_cast<char>(c);
    }
    return c;
  }

 private:
  std::string line_;
};

// A Gemini that fails every request at once; before failing an event request it lets
// the driver act as if the player had pressed Escape while the request was in flight.
class GivenUpClient final : public gateway::GeminiClient {
 public:
  std::function<void()> on_event_request;

  using gateway::GeminiClient::generate;
  gateway::GeminiReply generate(std::string_view, std::string_view prompt, const gateway::RequestCancel&) override {
    if (prompt.find("PLAYER CHOSE") == std::string_view::npos && on_event_request) on_event_request();
    return gateway::GeminiReply::failed("HTTP 503 Service Unavailable");
  }
  void request_shutdown() override {}
};

enum class Player { FIRST_OPEN, RANDOM_OPEN, CAREFUL, RECKLESS, CAREFUL_HUNTER, CAREFUL_NO_STORE };

// The careful player's outfit at Independence: units of each good (food in 10 lb steps,
// ammunition in boxes of 20). 280 lb of food, 2 boxes, 2 medicine, a spare wheel and a
// rope: $83 of the $200, and the wagon stays under the weight that costs a mile.
constexpr std::pair<std::string_view, int> OUTFIT[] = {
    {"food", 28}, {"ammo", 2}, {"itm_medicine", 2}, {"itm_wheel", 1}, {"itm_rope", 1}};
// The money the careful player keeps back at a fort for the events ahead.
constexpr int FORT_RESERVE = 20;

const char* short_name(Player p) {
  switch (p) {
    case Player::FIRST_OPEN: return "first open";
    case Player::RANDOM_OPEN: return "random";
    case Player::CAREFUL: return "careful";
    case Player::RECKLESS: return "reckless";
    case Player::CAREFUL_HUNTER: return "hunting";
    case Player::CAREFUL_NO_STORE: return "no stores";
  }
  return "";
}

const char* player_name(Player p) {
  switch (p) {
    case Player::FIRST_OPEN: return "first open choice";
    case Player::RANDOM_OPEN: return "random open choice";
    case Player::CAREFUL: return "careful";
    case Player::RECKLESS: return "reckless (careful choices, grueling on bare bones, never rests)";
    case Player::CAREFUL_HUNTER: return "careful, hunting when the food runs short";
    case Player::CAREFUL_NO_STORE: return "careful, without the stores";
  }
  return "";
}

// How well supplied and healthy a party is: days of food and water (up to a month's
// worth counts), health, the wagon, money, ammunition and medicine.
double supply_score(const state::GameState& s) {
  const double living = std::max<double>(1.0, static_cast<double>(std::count_if(
                                                  s.party.begin(), s.party.end(), [](const auto& m) { return m.health > 0; })));
  const double food_days = std::min(30.0, static_cast<double>(s.food) / (2.0 * living));
  const double water_days = std::min(30.0, static_cast<double>(s.water) / (1.0 * living));
  double health = 0;
  for (const auto& m : s.party) health += m.health > 0 ? 40.0 + m.health : 0.0;
  return 6.0 * food_days + 6.0 * water_days + health + 0.8 * static_cast<double>(s.wagon_health) +
         0.15 * static_cast<double>(s.money) + 0.05 * static_cast<double>(s.ammo) +
         4.0 * static_cast<double>(s.item_count("itm_medicine"));
}

// A player on the hunting screen, scripted: it sees the field REACTION_SECONDS late,
// leads its mark by the speed it saw, picks the heaviest animal wholly in sight, moves
// the sight at the keys' full speed, and fires when the swaying sight is within
// FIRE_WITHIN pixels of where it means to hit; each shot also goes off by a normal
// error of AIM_ERROR pixels (its accuracy). It stops once the meat shot reaches what the
// party can carry, or after MAX_ROUNDS rounds.
class ScriptedHunter {
 public:
  static constexpr double REACTION_SECONDS = 0.35;
  static constexpr double AIM_ERROR = 8.0;
  static constexpr double FIRE_WITHIN = 4.0;
  static constexpr int MAX_ROUNDS = 10;
  static constexpr double FRAME = 1.0 / 60.0;

  explicit ScriptedHunter(std::uint64_t seed) : rng_(seed) {}

  // Plays the controller's hunt to its end and goes back to the trail.
  void play(GameController& game) {
    using hunt::Hunt;
    runner::Clock::time_point now{};
    game.hunt_step(now, {});
    std::deque<std::pair<double, std::vector<hunt::Animal>>> seen;
    std::optional<int> mark;
    ui::Point offset;
    const std::int64_t carry = hunt::carry_limit(game.game_state());
    int fired = 0;
    while (game.hunt() && !game.hunt()->finished()) {
      const Hunt& h = *game.hunt();
      seen.emplace_back(h.elapsed(), h.animals());
      while (seen.size() > 1 && seen[1].first <= h.elapsed() - REACTION_SECONDS) seen.pop_front();
      const auto& view = seen.front().second;
      if (h.meat_shot_lb() >= carry || fired >= MAX_ROUNDS) {
        game.handle_hunt_input(runner::Key::ESCAPE);
        break;
      }
      // The mark: kept while it is seen standing; else the heaviest wholly in sight.
      const hunt::Animal* target = nullptr;
      for (const auto& a : view) {
        if (mark && a.id == *mark && !a.down) target = &a;
      }
      if (!target) {
        for (const auto& a : view) {
          const ui::Rect b = a.bounds();
          if (a.down || b.x < 0 || b.x + b.w > hunt::FIELD_WIDTH) continue;
          if (!target || hunt::traits(a.species).meat_lb > hunt::traits(target->species).meat_lb) target = &a;
        }
        mark = target ? std::optional(target->id) : std::nullopt;
      }
      hunt::HuntInput input;
      if (target) {
        const ui::Rect b = target->bounds();
        const double lead = h.elapsed() - seen.front().first;
        const double goal_x = b.x + b.w / 2.0 + target->vx * lead + offset.x;
        const double goal_y = b.y + b.h / 2.0 + target->vy * lead + offset.y;
        const double sway_x = h.sway_x();
        const double sway_y = h.sway_y();
        const double step = hunt::AIM_SPEED * FRAME;
        input.aim_x = std::clamp((goal_x - sway_x - h.sight_x()) / step, -1.0, 1.0);
        input.aim_y = std::clamp((goal_y - sway_y - h.sight_y()) / step, -1.0, 1.0);
        const ui::Point at = h.aim_point();
        if (std::hypot(at.x - goal_x, at.y - goal_y) <= FIRE_WITHIN && !h.reloading()) {
          game.handle_hunt_input(runner::Key::SPACE);
          ++fired;
          std::normal_distribution<double> error(0.0, AIM_ERROR);
          offset = ui::Point{static_cast<int>(std::lround(error(rng_))), static_cast<int>(std::lround(error(rng_)))};
          if (!game.hunt() || game.hunt()->finished()) break;
        }
      }
      now += std::chrono::microseconds(16667);
      game.hunt_step(now, input);
    }
    if (game.mode() == GameMode::HUNT && game.hunt()) {
      const Hunt& h = *game.hunt();
      ++hunts;
      rounds += static_cast<std::int64_t>(h.shots().size());
      hits += h.hits();
      shot_lb += h.meat_shot_lb();
      carried_lb += std::min(h.meat_shot_lb(), carry);
    }
    game.frame_presented();
    if (game.mode() == GameMode::HUNT) game.handle_hunt_input(runner::Key::RETURN);
  }

  std::int64_t hunts = 0;
  std::int64_t rounds = 0;
  std::int64_t hits = 0;
  std::int64_t shot_lb = 0;
  std::int64_t carried_lb = 0;

 private:
  std::mt19937_64 rng_;
};

struct Journey {
  // What each of the dead died of: a condition's name, or what else killed them.
  std::vector<std::string> causes;
  bool victory = false;
  bool wagon_broken = false;
  int days = 0;
  int survivors = 0;
  int events = 0;
  int distinct = 0;
  int shortest_gap = -1;  // events between two showings of one event; -1 without a repeat
  int repeats_within_window = 0;
  int events_drawn = 0;   // deck events shown (not landmarks' or follow-ups')
  int location_free = 0;  // of them, those tied to no place
  int given_up = 0;       // event requests given up on the loading screen
  int landmarks_reached = 0;
  int landmarks_logged = 0;
  bool landmark_logged_twice = false;
};

class Driver {
 public:
  Driver(const trail::TrailContent& content, Player player, std::uint64_t seed, bool give_up,
         state::JourneyRules rules, state::CalendarDate departure)
      : route_(content.route),
        deck_(content.deck),
        prices_(content.prices),
        hazards_(content.hazards),
        player_(player),
        choices_(seed),
        give_up_(give_up),
        rules_(rules),
        departure_(departure),
        seed_(seed) {
    hunter_ = ScriptedHunter(seed);
  }

  Journey play(ConsoleCounter& console) {
    runner::ControllerServices services;
    GameController* playing = nullptr;
    // Giving requests up: an event request waits (held) until an event falls due on the
    // loading screen; outcome requests run as ever.
    services.run_worker = [this, &playing](std::function<void()> task) {
      const bool event_request = playing == nullptr || playing->mode() != GameMode::OUTCOME_WAIT;
      (give_up_ && event_request ? held_ : queue_).push_back(std::move(task));
    };
    auto client = std::make_shared<GivenUpClient>();
    auto gateway = give_up_ ? std::make_shared<gateway::GeminiGateway>(
                                  "bench-key", gateway::GeminiClientLibrary{"bench", [client](const std::string&) {
                                    return client;
                                  }})
                            : std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
    gateway->fallback_deck().shared()->set_content(deck_);
    GameController game(gateway, services, route_);
    game.set_price_table(prices_);
    game.set_hazards(hazards_, rules_, seed_ * 1'000'003ULL + journeys_played_++);
    playing = &game;
    int given_up = 0;
    // The worker runs between the controller's steps; an event request it makes while
    // the loading screen waits for it is given up, as Escape would.
    client->on_event_request = [&game, &given_up] {
      if (game.mode() != GameMode::LOADING) return;
      game.handle_loading_input(runner::Key::ESCAPE);
      ++given_up;
    };
    game.restart();  // a journey of its own: the deck's history starts empty
    game.set_departure(departure_);
    run_held();      // the first request, given up by the restart, ends
    run_workers();
    Journey j;
    std::vector<bool> alive = hazards::living_members(game.game_state());
    // Deaths since the last look: a named cause, or what the moment says killed them.
    const auto note_deaths = [&](bool in_event) {
      const auto& s = game.game_state();
      for (std::size_t i = 0; i < s.party.size() && i < alive.size(); ++i) {
        if (!alive[i] || s.party[i].is_alive()) continue;
        std::string cause = s.party[i].cause_of_death;
        if (cause.empty()) {
          if (in_event) cause = "(an event's outcome)";
          else if (s.water <= 0) cause = "(thirst)";
          else if (s.food <= 0) cause = "(hunger)";
          else if (s.weather == state::WeatherType::SNOW) cause = "(cold)";
          else cause = "(the pace and rations)";
        }
        j.causes.push_back(cause);
      }
      alive = hazards::living_members(s);
    };
    console.landmark_lines = 0;
    console.landmarks_logged.clear();
    console.repeated_landmark_lines = 0;
    shopped_at_.clear();

    std::vector<std::string> shown;
    constexpr int DAY_LIMIT = 400;
    if (player_ == Player::RECKLESS) {
      game.set_pace(state::Pace::GRUELING);
      game.set_rations(state::Rations::BARE_BONES);
    }
    while (game.mode() != GameMode::GAME_OVER && game.game_state().day < DAY_LIMIT) {
      game.rate_limit_step();  // starts a prefetch kept back while a given-up request ended
      run_workers();
      if (player_ == Player::CAREFUL || player_ == Player::CAREFUL_HUNTER) shop(game);
      if (player_ == Player::CAREFUL || player_ == Player::CAREFUL_HUNTER || player_ == Player::CAREFUL_NO_STORE) {
        camp(game);
        note_deaths(false);
        if (game.mode() == GameMode::GAME_OVER || game.game_state().day >= DAY_LIMIT) break;
      }
      game.advance_travel(base::random_int(runner::MIN_ROLLED_MILES, runner::MAX_ROLLED_MILES), base::random_unit());
      note_deaths(false);
      run_workers();
      if (game.mode() == GameMode::LOADING) {
        // The held request goes out now, and is given up while it is in flight.
        run_held();
        // Off line the worker has delivered by now; the loading step adopts it.
        game.loading_step(runner::Clock::now());
        run_workers();
      }
      if (game.mode() != GameMode::EVENT) continue;
      if (!game.landmark_event_current() && !game.follow_up_event_current()) {
        const std::string& id = game.current_event()->event_id;
        shown.push_back(id);
        ++j.events_drawn;
        const events::DeckEvent* entry = deck_->find(id);
        j.location_free += entry == nullptr || entry->location_free() ? 1 : 0;
      }
      if (game.every_choice_locked()) {
        game.handle_event_input(runner::Key::ESCAPE);
        continue;
      }
      ++j.events;
      game.resolve_choice(pick(game));
      run_workers();
      game.outcome_step(runner::Clock::now());
      note_deaths(true);
      game.handle_resolution_input(runner::Key::SPACE);
    }
    const auto& s = game.game_state();
    j.victory = s.victory;
    j.wagon_broken = !s.victory && s.is_game_over && s.wagon_health <= 0;
    j.days = static_cast<int>(s.day);
    j.survivors = static_cast<int>(std::count_if(s.party.begin(), s.party.end(), [](const auto& m) { return m.health > 0; }));
    j.given_up = given_up;
    j.distinct = static_cast<int>(std::set<std::string>(shown.begin(), shown.end()).size());
    std::map<std::string, std::size_t> last;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (const auto found = last.find(shown[i]); found != last.end()) {
        const int gap = static_cast<int>(i - found->second - 1);
        j.shortest_gap = j.shortest_gap < 0 ? gap : std::min(j.shortest_gap, gap);
        if (i - found->second < events::REPEAT_WINDOW) ++j.repeats_within_window;
      }
      last[shown[i]] = i;
    }
    // A landmark the journey bypassed (a cutoff) is neither reached nor logged.
    j.landmarks_reached = static_cast<int>(route_->reached_between(0, s.miles_traveled, &s.flags).size());
    j.landmarks_logged = console.landmark_lines;
    j.landmark_logged_twice = console.repeated_landmark_lines > 0;
    run_held();  // a request still held ends before quitting, which waits for workers
    game.shut_down();
    run_workers();
    return j;
  }

 private:
  // The careful player's camp before each day: rests while anyone living is weak, leans
  // the rations when the food will not last the miles left, and drives harder as
  // Oregon nears, as long as the party is strong.
  void camp(GameController& game) {
    const auto& s = game.game_state();
    int living = 0;
    int weakest = 100;
    for (const auto& m : s.party) {
      if (m.health <= 0) continue;
      ++living;
      weakest = std::min(weakest, m.health);
    }
    if (living == 0) return;
    // A dose for everyone it would cure, while the medicine lasts.
    for (int doses = 0; doses < 4 && game.camp_patient() && s.has_item("itm_medicine"); ++doses) game.give_medicine();
    bool ill_and_weak = false;
    for (const auto& m : s.party) ill_and_weak |= m.is_alive() && !m.status_conditions.empty() && m.health < 40;
    const double miles_left = static_cast<double>(std::max<std::int64_t>(0, s.target_miles - s.miles_traveled));
    const double days_left = miles_left / 15.0;
    const double food_days = static_cast<double>(s.food) / (2.0 * living);
    if (food_days >= days_left) {
      game.set_rations(state::Rations::FILLING);
    } else if (food_days * 4.0 / 3.0 >= days_left) {
      game.set_rations(state::Rations::MEAGER);
    } else {
      game.set_rations(state::Rations::BARE_BONES);
    }
    // Hunting: when the food will not last the miles left, with rounds to spare, and not
    // on ground hunted in the last three days.
    if (player_ == Player::CAREFUL_HUNTER && food_days < days_left && s.ammo >= MIN_HUNTING_AMMO &&
        (s.hunts.empty() || s.day + 1 - s.hunts.back().day >= 3)) {
      game.start_hunt();
      if (game.mode() == GameMode::HUNT) {
        hunter_.play(game);
        return;
      }
    }
    if ((weakest < REST_BELOW || ill_and_weak) && s.food > 0 && s.water > 0) {
      game.set_pace(state::Pace::STEADY);
      game.rest(2);
      rested_ += 2;
      return;
    }
    if (weakest >= 70 && miles_left <= 150) {
      game.set_pace(state::Pace::GRUELING);
    } else if (weakest >= 60 && miles_left <= 600) {
      game.set_pace(state::Pace::STRENUOUS);
    } else {
      game.set_pace(state::Pace::STEADY);
    }
  }

 public:
  static constexpr int REST_BELOW = 50;
  static constexpr int MIN_HUNTING_AMMO = 5;
  int rested_ = 0;
  ScriptedHunter hunter_{0};
  std::int64_t spent_ = 0;  // at the stores, over all journeys

 private:
  // Buys `units` of each good at the open store through its screen's keys; gives what
  // was spent.
  std::int64_t buy(GameController& game, const std::vector<std::pair<std::string_view, int>>& units) {
    const std::int64_t before = game.game_state().money;
    game.open_store();
    if (game.mode() != GameMode::STORE) return 0;
    const auto& goods = game.store_goods();
    for (const auto& [id, count] : units) {
      for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].id != id) continue;
        game.select_store_row(i);
        for (int k = 0; k < count; ++k) game.handle_store_input(runner::Key::RIGHT);
      }
    }
    game.handle_store_input(runner::Key::RETURN);
    game.handle_store_input(runner::Key::ESCAPE);
    return before - game.game_state().money;
  }

  // The careful player at a store: the outfit at Independence, and at a fort as much
  // food as the miles left need (within the money less a reserve, and under the weight
  // that costs a mile a day), plus medicine when none is left.
  void shop(GameController& game) {
    const store::StorePrices* store = game.store_here();
    if (store == nullptr || game.store_place() == shopped_at_) return;
    shopped_at_ = game.store_place();
    const auto& s = game.game_state();
    if (store->place == store::INDEPENDENCE) {
      spent_ += buy(game, std::vector<std::pair<std::string_view, int>>(std::begin(OUTFIT), std::end(OUTFIT)));
      return;
    }
    const auto living = std::count_if(s.party.begin(), s.party.end(), [](const auto& m) { return m.health > 0; });
    const double days_left = static_cast<double>(std::max<std::int64_t>(0, s.target_miles - s.miles_traveled)) / 15.0;
    const auto needed = static_cast<std::int64_t>(days_left * 2.0 * static_cast<double>(living)) - s.food;
    std::vector<std::pair<std::string_view, int>> order;
    std::int64_t budget = s.money - FORT_RESERVE;
    if (s.item_count("itm_medicine") == 0 && budget >= 2 * store->price_of("itm_medicine")) {
      order.emplace_back("itm_medicine", 1);
      budget -= store->price_of("itm_medicine");
    }
    if (needed > 0 && budget > 0) {
      const std::int64_t headroom = runner::OVERLOAD_THRESHOLD_LB + runner::OVERLOAD_STEP_LB - 1 -
                                    s.calculate_wagon_weight(game.item_catalog());
      const std::int64_t steps =
          std::min({(needed + 9) / 10, budget / store->price_of("food"), std::max<std::int64_t>(0, headroom / 10)});
      if (steps > 0) order.emplace_back("food", static_cast<int>(steps));
    }
    if (!order.empty()) spent_ += buy(game, order);
  }

  std::string shopped_at_;

 private:
  void run_held() {
    while (!held_.empty()) {
      auto task = std::move(held_.front());
      held_.pop_front();
      task();
    }
  }

  void run_workers() {
    while (!queue_.empty()) {
      auto task = std::move(queue_.front());
      queue_.pop_front();
      task();
    }
  }

  std::optional<events::EventResolution> built_in(const GameController& game, const std::string& choice_id) const {
    const auto& event = *game.current_event();
    if (const auto* landmark = route_->with_event(event.event_id)) return landmark->event->resolution(choice_id);
    return game.gemini().fallback_deck().get_resolution(event.event_id, choice_id);
  }

  // The outcome's score averaged over the twenty rolls of its check.
  double expected_score(const GameController& game, const events::EventResolution& resolution) const {
    double total = 0;
    const int rolls = resolution.outcome.success_required ? events::D20_SIDES : 1;
    for (int roll = 1; roll <= rolls; ++roll) {
      state::GameState copy = game.game_state();
      resolution.apply(copy, roll);
      total += supply_score(copy);
    }
    return total / rolls;
  }

  std::size_t pick(const GameController& game) {
    const auto& event = *game.current_event();
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < event.choices.size(); ++i) {
      if (event.choices[i].is_available(game.game_state())) open.push_back(i);
    }
    if (open.empty()) return 0;
    switch (player_) {
      case Player::FIRST_OPEN: return open.front();
      case Player::RANDOM_OPEN: return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(choices_)];
      case Player::CAREFUL:
      case Player::RECKLESS:
      case Player::CAREFUL_HUNTER: break;
      case Player::CAREFUL_NO_STORE: break;
    }
    std::size_t best = open.front();
    double best_score = -1e18;
    for (const std::size_t i : open) {
      const auto resolution = built_in(game, event.choices[i].id);
      const double score = resolution ? expected_score(game, *resolution) : supply_score(game.game_state());
      if (score > best_score) {
        best_score = score;
        best = i;
      }
    }
    return best;
  }

  std::shared_ptr<const trail::Route> route_;
  std::shared_ptr<const events::DeckContent> deck_;
  std::shared_ptr<const store::PriceTable> prices_;
  std::shared_ptr<const hazards::HazardTables> hazards_;
  Player player_;
  std::mt19937_64 choices_;
  bool give_up_ = false;
  state::JourneyRules rules_;
  state::CalendarDate departure_;
  std::uint64_t seed_ = 0;
  std::uint64_t journeys_played_ = 0;
  std::deque<std::function<void()>> queue_;
  std::deque<std::function<void()>> held_;
};

double mean(const std::vector<double>& values) {
  return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double percentile5(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() * 5 / 100];
}

template <typename F>
std::vector<double> collect(const std::vector<Journey>& journeys, F field) {
  std::vector<double> values;
  for (const auto& j : journeys) {
    if (const auto v = field(j)) values.push_back(*v);
  }
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  int journeys = 1000;
  std::uint64_t seed = 2026;
  bool seven = false;
  bool calm = false;
  bool give_up = false;
  std::vector<int> months = {3, 5, 7};
  std::vector<Player> players = {Player::FIRST_OPEN, Player::RANDOM_OPEN,    Player::CAREFUL,
                                 Player::RECKLESS,   Player::CAREFUL_HUNTER, Player::CAREFUL_NO_STORE};
  std::vector<std::string> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seven") {
      seven = true;
    } else if (arg == "--calm") {
      calm = true;
    } else if (arg.rfind("--months=", 0) == 0) {
      months.clear();
      std::stringstream list(arg.substr(9));
      for (std::string item; std::getline(list, item, ',');) months.push_back(std::clamp(std::stoi(item), 3, 7));
    } else if (arg.rfind("--players=", 0) == 0) {
      players.clear();
      std::stringstream list(arg.substr(10));
      for (std::string item; std::getline(list, item, ',');) {
        if (item == "first") players.push_back(Player::FIRST_OPEN);
        if (item == "random") players.push_back(Player::RANDOM_OPEN);
        if (item == "careful") players.push_back(Player::CAREFUL);
        if (item == "reckless") players.push_back(Player::RECKLESS);
        if (item == "hunting") players.push_back(Player::CAREFUL_HUNTER);
        if (item == "nostore") players.push_back(Player::CAREFUL_NO_STORE);
      }
    } else if (arg == "--give-up") {
      give_up = true;
    } else {
      numbers.push_back(arg);
    }
  }
  if (!numbers.empty()) journeys = std::max(1, std::stoi(numbers[0]));
  if (numbers.size() > 1) seed = std::stoull(numbers[1]);
  const state::JourneyRules rules{!calm, !calm};

  ConsoleCounter counter;
  std::streambuf* original = std::cout.rdbuf(&counter);
  trail::TrailContent content;
  if (!seven) content = trail::load_game_trail();
  std::cout.rdbuf(original);

  std::printf("Journey benchmark: %d off-line journeys per player and month%s, seed %llu, %s, %s\n", journeys,
              give_up ? " (every event request in flight when an event falls due given up)" : "",
              static_cast<unsigned long long>(seed),
              seven ? "the seven events in code and no landmarks"
                    : (std::to_string(content.deck->events.size()) + " deck events beside the seven, " +
                       std::to_string(content.route->landmarks().size()) + " landmarks").c_str(),
              calm ? "weather held clear and conditions off" : "weather and conditions on");
  std::vector<std::string> summary;
  std::map<std::pair<Player, int>, double> victory_rates;
  for (const Player player : players) {
   for (const int month : months) {
    base::seed_random(seed);
    const state::CalendarDate departure{1850, month, 1};
    Driver driver(content, player, seed, give_up, rules, departure);
    std::vector<Journey> results;
    std::cout.rdbuf(&counter);
    for (int i = 0; i < journeys; ++i) results.push_back(driver.play(counter));
    std::cout.rdbuf(original);

    const auto distinct = collect(results, [](const Journey& j) { return std::optional<double>(j.distinct); });
    const auto distinct100 = collect(results, [](const Journey& j) {
      return j.days >= 100 ? std::optional<double>(j.distinct) : std::nullopt;
    });
    const auto gaps = collect(results, [](const Journey& j) {
      return j.shortest_gap >= 0 ? std::optional<double>(j.shortest_gap) : std::nullopt;
    });
    const auto within = collect(results, [](const Journey& j) { return std::optional<double>(j.repeats_within_window); });
    const auto reached = collect(results, [](const Journey& j) { return std::optional<double>(j.landmarks_reached); });
    const auto logged = collect(results, [](const Journey& j) { return std::optional<double>(j.landmarks_logged); });
    const auto days = collect(results, [](const Journey& j) { return std::optional<double>(j.days); });
    const auto survivors = collect(results, [](const Journey& j) { return std::optional<double>(j.survivors); });
    const auto winners = collect(results, [](const Journey& j) {
      return j.victory ? std::optional<double>(j.survivors) : std::nullopt;
    });
    int victories = 0, all_dead = 0, broken = 0, unfinished = 0, logged_wrong = 0;
    std::map<std::string, int> causes;
    int deaths = 0;
    long long deck_events = 0, location_free = 0, given_up = 0;
    int with_repeat = 0;
    for (const auto& j : results) {
      deck_events += j.events_drawn;
      location_free += j.location_free;
      given_up += j.given_up;
      with_repeat += j.shortest_gap >= 0 ? 1 : 0;
      victories += j.victory;
      broken += j.wagon_broken;
      all_dead += !j.victory && !j.wagon_broken && j.survivors == 0;
      unfinished += !j.victory && !j.wagon_broken && j.survivors > 0;
      logged_wrong += j.landmarks_logged != j.landmarks_reached || j.landmark_logged_twice;
      for (const auto& cause : j.causes) {
        ++causes[cause];
        ++deaths;
      }
    }
    std::printf("\n%s, departing %s\n", player_name(player), state::format_date(departure).c_str());
    std::printf("  distinct events        mean %6.1f  p5 %5.0f   (journeys reaching day 100: mean %.1f of %zu)\n",
                mean(distinct), percentile5(distinct), mean(distinct100), distinct100.size());
    std::printf("  shortest repeat gap    mean %6.1f  p5 %5.0f   (%zu journeys with a repeat; repeats within 15: %.0f)\n",
                mean(gaps), percentile5(gaps), gaps.size(), mean(within) * static_cast<double>(results.size()));
    std::printf("  location-free share    %5.1f %% of %lld deck events\n",
                deck_events > 0 ? 100.0 * static_cast<double>(location_free) / static_cast<double>(deck_events) : 0.0,
                deck_events);
    std::printf("  journeys with a repeat %5.1f %%  (a deck event shown twice)\n",
                100.0 * with_repeat / static_cast<double>(results.size()));
    if (given_up > 0) std::printf("  requests given up      %lld\n", given_up);
    std::printf("  landmarks reached      mean %6.1f  p5 %5.0f\n", mean(reached), percentile5(reached));
    std::printf("  landmarks logged       mean %6.1f  p5 %5.0f   (journeys logging other than each reached one once: %d)\n",
                mean(logged), percentile5(logged), logged_wrong);
    std::printf("  victory rate           %5.1f %%\n", 100.0 * victories / static_cast<double>(results.size()));
    std::printf("  survivors at the end   mean %4.2f (in victories %4.2f)\n", mean(survivors), mean(winners));
    std::printf("  days                   mean %6.1f\n", mean(days));
    std::printf("  end                    victory %d, all dead %d, wagon broken %d, still going at day 400 %d\n",
                victories, all_dead, broken, unfinished);
    victory_rates[{player, month}] = 100.0 * victories / static_cast<double>(results.size());
    if (driver.spent_ > 0) {
      std::printf("  spent at the stores    mean $%6.1f\n", static_cast<double>(driver.spent_) / static_cast<double>(results.size()));
    }
    if (driver.rested_ > 0) {
      std::printf("  days rested            mean %6.1f\n", driver.rested_ / static_cast<double>(results.size()));
    }
    std::printf("  deaths                 %d (%.2f a journey); causes:", deaths, deaths / static_cast<double>(results.size()));
    for (const auto& [cause, count] : causes) std::printf(" %s %d;", cause.c_str(), count);
    std::printf("\n");
    if (const ScriptedHunter& h = driver.hunter_; h.hunts > 0) {
      const auto per = [](std::int64_t total, std::int64_t count) {
        return count > 0 ? static_cast<double>(total) / static_cast<double>(count) : 0.0;
      };
      std::printf("  hunts                  mean %6.2f a journey (scripted aim: %.2f s reaction, %.0f px error, fires "
                  "within %.0f px)\n",
                  per(h.hunts, static_cast<std::int64_t>(results.size())), ScriptedHunter::REACTION_SECONDS,
                  ScriptedHunter::AIM_ERROR, ScriptedHunter::FIRE_WITHIN);
      std::printf("  food per hunt          mean %6.1f lb carried (%.1f lb shot), %.2f rounds, %.0f %% hits\n",
                  per(h.carried_lb, h.hunts), per(h.shot_lb, h.hunts), per(h.rounds, h.hunts),
                  100.0 * per(h.hits, h.rounds));
      std::printf("  food per round         mean %6.1f lb carried\n", per(h.carried_lb, h.rounds));
    }
    int named = 0;
    for (const auto& [cause, count] : causes) named += cause.front() != '(' ? count : 0;
    char line[256];
    std::snprintf(line, sizeof line, "| %-10s | %-9s | %5.1f %% | %4.2f | %5.2f | %5.2f |", short_name(player),
                  state::format_date(departure).substr(0, 3).c_str(), victory_rates[{player, month}],
                  mean(survivors), deaths / static_cast<double>(results.size()), named / static_cast<double>(results.size()));
    summary.emplace_back(line);
   }
  }
  std::printf("\n| player     | departure | victory | survivors | deaths a journey | of named conditions |\n");
  for (const auto& line : summary) std::printf("%s\n", line.c_str());
  for (const int month : months) {
    if (victory_rates.count({Player::CAREFUL, month}) == 0 || victory_rates.count({Player::CAREFUL_NO_STORE, month}) == 0)
      continue;
    std::printf("The stores, departing %s: the careful player wins %.1f %% with them (outfitted at Independence, "
                "buying at the forts when short) and %.1f %% without them.\n",
                state::format_date(state::CalendarDate{1850, month, 1}).c_str(), victory_rates[{Player::CAREFUL, month}],
                victory_rates[{Player::CAREFUL_NO_STORE, month}]);
  }
  return 0;
}
