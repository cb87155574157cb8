// Plays many journeys of the real controller at a player's reading pace against a
// simulated Gemini service whose answers take 0.5 to 8 s, in simulated time, and prints
// what the player waits for: how many event requests each shown event cost, how often
// and how long the loading screen showed, how many waits timed out, and how long each
// outcome took to show (and how much of that the window stood frozen).
//
//   ./event_flow_bench [journeys] [seed]

#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

#include "base/console.hpp"
#include "base/random.hpp"
#include "game/gemini_gateway/gemini_gateway.hpp"
#include "game/runner/game_controller.hpp"
#include "sim_world.hpp"

namespace {

using namespace wayfarrow;
using namespace std::chrono_literals;
using bench::Clock;
using bench::Seconds;
using runner::GameMode;
using runner::Key;

// A reader's pace: a second per travel day, a second and a half to read an event and
// choose, a second to read the outcome.
constexpr Seconds TRAVEL_PACE{1.0};
constexpr Seconds CHOICE_PACE{1.5};
constexpr Seconds OUTCOME_PACE{1.0};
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
};

class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

Clock::duration after(Seconds s) { return std::chrono::duration_cast<Clock::duration>(s); }

Figures play(int journeys, std::uint64_t seed) {
  base::seed_random(seed);
  bench::SimWorld world(bench::LatencyModel{}, seed);
  world.set_driver_thread();
  auto client = std::make_shared<bench::SimGeminiClient>(world);
  auto gateway = std::make_shared<gateway::GeminiGateway>(
      "bench-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});

  Figures f;
  {
    runner::GameController game(gateway, world.services());
    world.wait_quiet();
    Clock::time_point t = world.now();
    Clock::time_point next_action = t + after(TRAVEL_PACE);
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
        next_action = t + after(CHOICE_PACE);
      }
      if (to == GameMode::RESOLUTION) {
        ++f.outcomes;
        const Seconds waited = t - outcome_since;
        f.outcome_wait += waited;
        if (waited > Seconds(1.0 / 60.0)) ++f.outcome_waits_over_a_frame;
        next_action = t + after(OUTCOME_PACE);
      }
    };

    while (f.journeys < journeys) {
      t += FRAME;
      world.advance_to(t);
      GameMode before = game.mode();
      game.loading_step(t);
      game.outcome_step(t);
      note_change(before, game.mode());
      if (t < next_action) continue;

      before = game.mode();
      switch (before) {
        case GameMode::TRAVEL:
          ++f.travel_days;
          game.handle_key(Key::SPACE);
          next_action = t + after(TRAVEL_PACE);
          break;
        case GameMode::EVENT: {
          outcome_since = t;
          // The first choice that is open.
          const auto& choices = game.current_event()->choices;
          for (std::size_t k = 0; k < choices.size() && k < 5; ++k) {
            if (choices[k].is_available(game.game_state())) {
              game.handle_key(static_cast<Key>(static_cast<int>(Key::DIGIT_1) + static_cast<int>(k)));
              break;
            }
          }
          break;
        }
        case GameMode::RESOLUTION:
          game.handle_key(Key::SPACE);
          next_action = t + after(TRAVEL_PACE);
          break;
        case GameMode::GAME_OVER:
          ++f.journeys;
          game.handle_key(Key::R);
          next_action = t + after(TRAVEL_PACE);
          break;
        default: break;
      }
      // A request made on the main thread moves the clock while the window stands still.
      t = world.now();
      world.wait_quiet();
      note_change(before, game.mode());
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
  return 0;
}
