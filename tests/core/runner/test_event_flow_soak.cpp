// A long run of the whole event flow against a client that is slow, fast, failing and
// nonsensical at random, across many journeys and restarts. It asserts the invariants
// that must survive any interleaving of the two threads; under ThreadSanitizer and
// AddressSanitizer it also proves that nothing races or touches freed memory.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "core/base/random.hpp"
#include "core/hunt/hunt.hpp"
#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/manual_services.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using namespace std::chrono_literals;

constexpr const char* VALID_EVENT = R"({"event_id": "evt_soak", "title": "Dust Devil",
  "narrative": "A whirlwind crosses the trail.", "choices": [
  {"id": "duck", "text": "Duck behind the wagon"}, {"id": "run", "text": "Run for it"}]})";

constexpr const char* VALID_RESOLUTION = R"({"text": "The dust settles.",
  "effects": [{"operation": "modify_resource", "target": "food", "value": -1e308},
              {"operation": "add_item", "target": "itm_rope", "value": 1e300}]})";

// Answers at random: a good event, a good resolution, garbage, no text, an error, and
// now and then after a pause of a few milliseconds.
class ChaosGeminiClient final : public gateway::GeminiClient {
 public:
  gateway::GeminiReply generate(std::string_view, std::string_view, const gateway::RequestCancel&) override {
    int pick = 0;
    int pause_ms = 0;
    {
      const std::lock_guard lock(mutex_);
      pick = std::uniform_int_distribution<int>(0, 5)(engine_);
      pause_ms = std::uniform_int_distribution<int>(0, 4)(engine_) == 0 ? 3 : 0;
    }
    if (pause_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    switch (pick) {
      case 0: return gateway::GeminiReply::answered(VALID_EVENT);
      case 1: return gateway::GeminiReply::answered(VALID_RESOLUTION);
      case 2: return gateway::GeminiReply::answered("```json\n{\"choices\": [}\n```");
      case 3: return gateway::GeminiReply::answered(std::nullopt);
      case 4: return gateway::GeminiReply::failed("HTTP 503 UNAVAILABLE: The model is overloaded.");
      default: return gateway::GeminiReply::answered("[1, 2, 3]");
    }
  }
  void request_shutdown() override {}

 private:
  std::mutex mutex_;
  std::minstd_rand engine_{12345};
};

void check_invariants(const GameController& game) {
  const auto& s = game.game_state();
  ASSERT_GE(s.food, 0);
  ASSERT_GE(s.water, 0);
  ASSERT_GE(s.ammo, 0);
  ASSERT_GE(s.money, 0);
  for (const auto& m : s.party) {
    ASSERT_GE(m.health, 0);
    ASSERT_LE(m.health, 100);
  }
  for (const auto& [id, count] : s.inventory) ASSERT_GE(count, 1) << id;
  ASSERT_LE(game.event_log().entries().size(), ui::EventLog::MAX_ENTRIES);
  if (game.mode() == GameMode::EVENT) {
    ASSERT_TRUE(game.current_event().has_value());
    ASSERT_LT(game.selected_choice_index(), game.current_event()->choices.size());
  }
}

TEST(EventFlowSoak, ThousandsOfDaysAgainstAChaoticClient) {
  base::seed_random(2024);
  wayfarrow::testing::ConsoleCapture console;
  auto client = std::make_shared<ChaosGeminiClient>();
  auto gateway = std::make_shared<gateway::GeminiGateway>(
      "soak-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
  GameController game(gateway);

  // Virtual time: each pass of the loop is one 60 Hz frame.
  auto now = Clock::now();
  int travel_days = 0;
  int journeys = 1;
  constexpr int TARGET_DAYS = 3000;
  for (int frame = 0; travel_days < TARGET_DAYS && frame < 400'000; ++frame) {
    now += 16ms;
    game.rate_limit_step();
    game.loading_step(now);
    game.outcome_step(now);
    const int pick = base::random_int(0, 9);
    switch (game.mode()) {
      case GameMode::TRAVEL:
        ++travel_days;
        game.handle_key(pick == 0 ? Key::I : pick == 1 ? Key::C : Key::SPACE);
        break;
      case GameMode::CAMP: {
        // Settings changed, rests taken, and back to the trail now and then.
        constexpr Key keys[] = {Key::UP, Key::DOWN, Key::LEFT, Key::RIGHT, Key::RETURN,
                                Key::ESCAPE, Key::RIGHT, Key::DOWN, Key::ESCAPE, Key::SPACE};
        game.handle_key(keys[pick]);
        break;
      }
      case GameMode::LOADING:
        // Mostly wait (a real worker finishes, or the time-out fires); sometimes skip.
        if (pick == 0) game.handle_key(Key::ESCAPE);
        if (pick == 1) now += 6s;
        break;
      case GameMode::EVENT: {
        constexpr Key keys[] = {Key::UP, Key::DOWN, Key::RETURN, Key::DIGIT_1, Key::DIGIT_2,
                                Key::DIGIT_3, Key::DIGIT_5, Key::DIGIT_7, Key::ESCAPE, Key::RETURN};
        game.handle_key(keys[pick]);
        break;
      }
      case GameMode::OUTCOME_WAIT:
        // Mostly wait for the outcome worker; sometimes skip to the built-in outcome.
        if (pick == 0) game.handle_key(Key::ESCAPE);
        break;
      case GameMode::RESOLUTION: game.handle_key(Key::SPACE); break;
      case GameMode::INVENTORY: game.handle_key(Key::ESCAPE); break;
      case GameMode::HUNT: {
        // The camp's hunt row opens one now and then: shots, the field moving on, an
        // end by Escape, and back to the trail.
        game.hunt_step(now, hunt::HuntInput{pick < 5 ? 1.0 : -1.0, pick % 2 == 0 ? 1.0 : -1.0, std::nullopt});
        constexpr Key keys[] = {Key::SPACE, Key::NONE, Key::NONE, Key::SPACE, Key::NONE,
                                Key::NONE,  Key::SPACE, Key::NONE, Key::ESCAPE, Key::RETURN};
        game.handle_key(keys[pick]);
        break;
      }
      case GameMode::STORE: {
        constexpr Key keys[] = {Key::UP, Key::DOWN, Key::LEFT, Key::RIGHT, Key::RIGHT,
                                Key::RETURN, Key::DOWN, Key::LEFT, Key::RETURN, Key::ESCAPE};
        game.handle_key(keys[pick]);
        break;
      }
      case GameMode::GAME_OVER:
        ++journeys;
        game.handle_key(Key::R);
        break;
    }
    game.frame_presented();
    check_invariants(game);
    if (::testing::Test::HasFatalFailure()) return;
    // Long journeys never end by starvation alone in this run; keep the wagon moving.
    if (travel_days % 500 == 0) game.game_state().food = std::max<state::Amount>(game.game_state().food, 50);
  }
  EXPECT_GE(travel_days, TARGET_DAYS);
  EXPECT_GT(journeys, 1);
  game.shut_down();
}

TEST(EventFlowSoak, DestroyingTheControllerWhileWorkersRunIsSafe) {
  wayfarrow::testing::ConsoleCapture console;
  auto client = std::make_shared<ChaosGeminiClient>();
  // Detached worker threads as in the game, counted so the test knows when the last
  // one has returned; the game's own clock.
  wayfarrow::testing::ManualServices counted;
  ControllerServices services = counted.services();
  services.now = [] { return Clock::now(); };
  for (int i = 0; i < 200; ++i) {
    auto gateway = std::make_shared<gateway::GeminiGateway>(
        "soak-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
    GameController game(gateway, services);
    game.advance_travel(15, 0.0);
    // No shut_down: the controller goes away with its worker possibly mid-request.
  }
  EXPECT_GE(counted.launched(), 200);
  // Every worker ends on its own, after its controller is gone, and before the console
  // capture is torn down.
  EXPECT_TRUE(counted.wait_idle_for(60s)) << "a worker outlived its controller by a minute";
}

}  // namespace
