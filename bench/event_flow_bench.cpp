// Plays many journeys of the real controller at a player's reading pace against a
// simulated Gemini service whose answers take 0.5 to 8 s, in simulated time, and prints
// what the player waits for: how many event requests each shown event cost, how often
// and how long the loading screen showed, how many waits timed out, and how long each
// outcome took to show (and how much of that the window stood frozen). Then a player
// in a hurry against a service that allows ten requests a minute: how many of the
// events and outcomes shown come from Gemini when every 429 switches Gemini off for the
// run, and when a per-minute limit only pauses it.
//
//   ./event_flow_bench [journeys] [seed]

#include <algorithm>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/runner/game_controller.hpp"
#include "sim_world.hpp"

namespace {

using namespace wayfarrow;
using namespace std::chrono_literals;
using bench::Clock;
using bench::Seconds;
using runner::GameMode;
using runner::Key;

// How long the player takes for each step.
struct Pace {
  Seconds travel;   // per travel day
  Seconds choice;   // to read an event and choose
  Seconds outcome;  // to read the outcome
};

// A reader's pace: a second per travel day, a second and a half to read an event and
// choose, a second to read the outcome.
constexpr Pace READER_PACE{Seconds{1.0}, Seconds{1.5}, Seconds{1.0}};
// A player in a hurry: four travel days a second, half a second per choice and outcome.
constexpr Pace FAST_PACE{Seconds{0.25}, Seconds{0.5}, Seconds{0.5}};

constexpr const char* SIM_EVENT_ID = "evt_sim_ford";
constexpr const char* SIM_OUTCOME_TEXT = "The wagon rolls through the shallows.";
constexpr Clock::duration FRAME = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / 60.0));

struct Figures {
  int journeys = 0;
  long travel_days = 0;
  long events_shown = 0;
  long event_requests = 0;
  long loading_screens = 0;
  Seconds loading_wait{0};
  long timeouts = 0;
  long outcomes = 0;
  Seconds outcome_wait{0};
  long outcome_waits_over_a_frame = 0;
  Seconds frozen{0};
  long gemini_events = 0;    // shown events that Gemini wrote
  long gemini_outcomes = 0;  // shown outcomes that Gemini wrote
};

class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

Clock::duration after(Seconds s) { return std::chrono::duration_cast<Clock::duration>(s); }

Figures play(int journeys, std::uint64_t seed, Pace pace = READER_PACE,
             bench::SimGeminiClient::RateLimit limit = {}) {
  base::seed_random(seed);
  bench::SimWorld world(bench::LatencyModel{}, seed);
  world.set_driver_thread();
  auto client = std::make_shared<bench::SimGeminiClient>(world, limit);
  auto gateway = std::make_shared<gateway::GeminiGateway>(
      "bench-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }},
      [&world] { return world.now(); });

  Figures f;
  {
    runner::GameController game(gateway, world.services());
    world.wait_quiet();
    Clock::time_point t = world.now();
    Clock::time_point next_action = t + after(pace.travel);
    Clock::time_point loading_since{};
    Clock::time_point outcome_since{};

    // Counts what a change of mode means, and sets when the player acts next.
    const auto note_change = [&](GameMode from, GameMode to) {
      if (from == to) return;
      if (to == GameMode::LOADING) {
        ++f.loading_screens;
        loading_since = t;
      }
      if (from == GameMode::LOADING) {
        const Seconds waited = t - loading_since;
        f.loading_wait += waited;
        if (waited > runner::GameController::LOADING_TIMEOUT) ++f.timeouts;
      }
      if (to == GameMode::EVENT) {
        ++f.events_shown;
        f.gemini_events += game.current_event()->event_id == SIM_EVENT_ID;
        next_action = t + after(pace.choice);
      }
      if (to == GameMode::RESOLUTION) {
        ++f.outcomes;
        f.gemini_outcomes += game.current_resolution() == SIM_OUTCOME_TEXT;
        const Seconds waited = t - outcome_since;
        f.outcome_wait += waited;
        if (waited > Seconds(1.0 / 60.0)) ++f.outcome_waits_over_a_frame;
        next_action = t + after(pace.outcome);
      }
    };

    while (f.journeys < journeys) {
      t += FRAME;
      world.advance_to(t);
      GameMode before = game.mode();
      game.rate_limit_step();
      game.loading_step(t);
      game.outcome_step(t);
      note_change(before, game.mode());
      if (t < next_action) {
        game.frame_presented();
        continue;
      }

      before = game.mode();
      switch (before) {
        case GameMode::TRAVEL:
          ++f.travel_days;
          game.handle_key(Key::SPACE);
          next_action = t + after(pace.travel);
          break;
        case GameMode::EVENT: {
          outcome_since = t;
          // The first choice that is open: by its digit, or (the sixth and seventh have
          // none) by the arrows and Return.
          const auto& choices = game.current_event()->choices;
          for (std::size_t k = 0; k < choices.size(); ++k) {
            if (!choices[k].is_available(game.game_state())) continue;
            if (k < 5) {
              game.handle_key(static_cast<Key>(static_cast<int>(Key::DIGIT_1) + static_cast<int>(k)));
            } else {
              for (std::size_t up = k; up < choices.size(); ++up) game.handle_key(Key::UP);
              game.handle_key(Key::RETURN);
            }
            break;
          }
          break;
        }
        case GameMode::RESOLUTION:
          game.handle_key(Key::SPACE);
          next_action = t + after(pace.travel);
          break;
        case GameMode::GAME_OVER:
          ++f.journeys;
          game.handle_key(Key::R);
          next_action = t + after(pace.travel);
          break;
        default: break;
      }
      // A request made on the main thread moves the clock while the window stands still.
      t = world.now();
      world.wait_quiet();
      note_change(before, game.mode());
      game.frame_presented();
    }
    f.frozen = world.frozen();
    game.shut_down();
  }
  f.event_requests = client->event_requests();
  world.release_all();
  world.wait_quiet();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const int journeys = argc > 1 ? std::stoi(argv[1]) : 40;
  const std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 2026;

  NullBuffer null_buffer;
  std::streambuf* console = nullptr;
  {
    const auto lock = base::lock_console();
    console = std::cout.rdbuf(&null_buffer);
  }
  const Figures f = play(journeys, seed);
  {
    const auto lock = base::lock_console();
    std::cout.rdbuf(console);
  }

  const auto per = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::cout << "journeys " << f.journeys << ", travel days " << f.travel_days << ", events shown " << f.events_shown
            << "\n";
  std::cout << "event requests per shown event: " << per(static_cast<double>(f.event_requests),
                                                          static_cast<double>(f.events_shown))
            << "\n";
  std::cout << "loading screens per 100 events: "
            << 100.0 * per(static_cast<double>(f.loading_screens), static_cast<double>(f.events_shown))
            << ", mean wait " << per(f.loading_wait.count(), static_cast<double>(f.loading_screens)) << " s\n";
  std::cout << "loading time-outs: " << f.timeouts << "\n";
  std::cout << "outcomes " << f.outcomes << ": mean wait "
            << per(f.outcome_wait.count(), static_cast<double>(f.outcomes)) << " s, "
            << f.outcome_waits_over_a_frame << " waited longer than a frame, window frozen "
            << per(f.frozen.count(), static_cast<double>(f.outcomes)) << " s per outcome\n";

  // Ten requests a minute, a player in a hurry: every 429 ends Gemini for the run (the
  // service's reply read without its details), or a per-minute limit pauses it.
  const int hurried = std::max(1, journeys / 10);
  const bench::SimGeminiClient::RateLimit without_details{10, false};
  const bench::SimGeminiClient::RateLimit with_details{10, true};
  Figures limited[2];
  {
    const auto lock = base::lock_console();
    std::cout.rdbuf(&null_buffer);
  }
  limited[0] = play(hurried, seed, FAST_PACE, without_details);
  limited[1] = play(hurried, seed, FAST_PACE, with_details);
  {
    const auto lock = base::lock_console();
    std::cout.rdbuf(console);
  }
  const char* names[2] = {"every 429 ends Gemini", "a minute's limit pauses"};
  for (int i = 0; i < 2; ++i) {
    const Figures& l = limited[i];
    std::cout << "10 requests a minute, fast pace, " << names[i] << ": " << l.journeys << " journeys, events from Gemini "
              << l.gemini_events << " of " << l.events_shown << " ("
              << 100.0 * per(static_cast<double>(l.gemini_events), static_cast<double>(l.events_shown))
              << " %), outcomes from Gemini " << l.gemini_outcomes << " of " << l.outcomes << " ("
              << 100.0 * per(static_cast<double>(l.gemini_outcomes), static_cast<double>(l.outcomes))
              << " %), mean wait for an outcome " << per(l.outcome_wait.count(), static_cast<double>(l.outcomes))
              << " s\n";
  }
  return 0;
}
