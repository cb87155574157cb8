// The event flow around Gemini's rate-limit pause and around requests the game gave up
// on: the log line and the AI label of a pause, an outcome that waits for the pause to
// end, a restart and an outcome that never wait for a given-up request, and keys that
// come before a screen the loop brought up has been shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "core/events/fallback_deck.hpp"
#include "core/gemini_gateway/quota_details.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/screen_change.hpp"
#include "support/console_capture.hpp"
#include "support/fake_gemini_client.hpp"
#include "support/gated_gemini_client.hpp"
#include "support/mailbox_waits.hpp"
#include "support/manual_services.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using namespace std::chrono_literals;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::wait_for_event;
using wayfarrow::testing::wait_for_outcome;
using wayfarrow::testing::FakeGeminiClient;
using wayfarrow::testing::GatedGeminiClient;
using wayfarrow::testing::ManualServices;

constexpr const char* GEMINI_EVENT = R"({"event_id": "evt_creek", "title": "Muddy Creek",
  "narrative": "A swollen creek blocks the trail.", "choices": [
  {"id": "ford", "text": "Ford the river carefully"}, {"id": "wait", "text": "Wait a day"}]})";

constexpr const char* GEMINI_OUTCOME = R"({"text": "The wagon rolls through the shallows.",
  "effects": [{"operation": "modify_resource", "target": "food", "value": -5}]})";

constexpr const char* RESTING = "Gemini is resting for a minute; the trail's own events meanwhile.";
constexpr const char* OFFLINE_NOTICE = "Gemini offline or quota exhausted. Using fallback deck.";

// A 429 as the service sends it for a per-minute limit, with a 30 s retry delay.
const std::string PER_MINUTE_429 = R"({"error": {"code": 429, "status": "RESOURCE_EXHAUSTED",
  "message": "You exceeded your current quota.", "details": [
  {"@type": "type.googleapis.com/google.rpc.QuotaFailure", "violations": [
    {"quotaId": "GenerateRequestsPerMinutePerProjectPerModel-FreeTier"}]},
  {"@type": "type.googleapis.com/google.rpc.RetryInfo", "retryDelay": "30s"}]}})";

std::shared_ptr<gateway::GeminiGateway> gateway_with(std::shared_ptr<gateway::GeminiClient> client,
                                                     const ManualServices& clock) {
  ConsoleCapture quiet;
  return std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }},
      clock.services().now);
}

// A client whose first `limited` requests hit the per-minute limit; the others are
// answered, events and outcomes each with their own reply.
std::shared_ptr<FakeGeminiClient> limited_client(int limited) {
  auto client = std::make_shared<FakeGeminiClient>();
  auto count = std::make_shared<std::atomic<int>>(0);
  client->respond_with([count, limited](std::string_view prompt) {
    if (count->fetch_add(1) < limited) {
      return gateway::GeminiReply::failed("HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota.",
                                          gateway::read_quota_details(PER_MINUTE_429));
    }
    const bool outcome = prompt.find("PLAYER CHOSE") != std::string_view::npos;
    return gateway::GeminiReply::answered(outcome ? GEMINI_OUTCOME : GEMINI_EVENT);
  });
  return client;
}

void wait_until_no_request_is_ending(GameController& game) {
  auto& mailbox = game.mailbox();
  std::unique_lock lock(mailbox.mutex);
  mailbox.changed.wait(lock, [&] { return game.abandoned_requests_ending() == 0; });
}

int log_lines(const GameController& game, const std::string& text) {
  int n = 0;
  for (const auto& entry : game.event_log().entries()) n += entry.text == text;
  return n;
}

events::EventDraft creek_event() {
  events::EventDraft event;
  event.event_id = "evt_creek";
  event.title = "Muddy Creek";
  event.narrative = "A swollen creek blocks the trail.";
  event.choices = {{"ford", "Ford the river carefully", {}}, {"wait", "Wait", {}}};
  return event;
}

// Makes `event` current through the trigger, as if the worker had delivered it.
void show(GameController& game, events::EventDraft event, Clock::time_point now) {
  {
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event = DeliveredEvent{std::move(event), {}};
  }
  game.trigger_event(now);
  ASSERT_EQ(game.mode(), GameMode::EVENT);
}

TEST(RateLimitFlow, APauseLogsOneLineShowsOnTheLabelAndIsNoOfflineNotice) {
  ConsoleCapture console;
  ManualServices clock;
  GameController game(gateway_with(limited_client(1), clock), clock.services());
  wait_for_event(game);  // the first prefetch ran into the limit and took the deck
  ScreenChange screen;
  game.rate_limit_step();
  screen.presented(game);

  // The label is drawn from the pause: its start redraws the screen.
  EXPECT_EQ(game.ai_status(), AiStatus::PAUSED);
  EXPECT_TRUE(game.gemini_online());
  EXPECT_EQ(log_lines(game, RESTING), 1);
  EXPECT_EQ(game.event_log().entries().back().category, ui::LogCategory::INFO);
  EXPECT_EQ(log_lines(game, OFFLINE_NOTICE), 0);
  EXPECT_TRUE(game.fallback_monitor().should_notify_offline()) << "the latch stays open";
  {
    const std::lock_guard lock(game.mailbox().mutex);
    EXPECT_EQ(game.mailbox().event->report.failure_reason,
              "HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota.");
  }

  game.rate_limit_step();
  EXPECT_EQ(screen.next_frame(game, false), FrameWork::NOTHING);
  EXPECT_EQ(log_lines(game, RESTING), 1) << "one line per pause";

  // Its end redraws the label and logs nothing.
  const auto entries = game.event_log().entries().size();
  clock.advance(30s);
  game.rate_limit_step();
  EXPECT_EQ(game.ai_status(), AiStatus::ON);
  EXPECT_EQ(screen.next_frame(game, false), FrameWork::WHOLE_SCREEN);
  EXPECT_EQ(game.event_log().entries().size(), entries);
  game.shut_down();
  clock.wait_idle();
}

TEST(RateLimitFlow, DuringAPauseEventsComeFromTheDeckAndAGeminiEventsOutcomeWaitsForItsEnd) {
  ConsoleCapture console;
  ManualServices clock;
  auto client = limited_client(1);
  GameController game(gateway_with(client, clock), clock.services());
  wait_for_event(game);
  game.rate_limit_step();
  ASSERT_EQ(game.ai_status(), AiStatus::PAUSED);

  // A Gemini event written before the limit: the deck has no outcome for it.
  show(game, creek_event(), clock.now());
  wait_for_event(game);  // the prefetch that the adoption started: the deck at once
  {
    const std::lock_guard lock(game.mailbox().mutex);
    EXPECT_EQ(game.mailbox().event->report.failure_reason, "rate_limited");
  }
  const auto food = game.game_state().food;
  game.handle_key(Key::DIGIT_1);
  ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  EXPECT_TRUE(game.outcome_deferred());
  clock.advance(29s);
  game.outcome_step(clock.now());
  EXPECT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  EXPECT_TRUE(game.outcome_wait_visible());
  EXPECT_EQ(client->requests().size(), 1u) << "nothing is asked during the pause";

  clock.advance(1s);
  game.outcome_step(clock.now());
  EXPECT_FALSE(game.outcome_deferred());
  // The step that asks may take a quick reply itself: once the worker has returned, the
  // next step takes it if that one did not.
  clock.wait_idle();
  game.outcome_step(clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_EQ(game.current_resolution(), "The wagon rolls through the shallows.");
  EXPECT_EQ(game.game_state().food, food - 5);
  EXPECT_EQ(client->requests().size(), 2u);
  game.shut_down();
  clock.wait_idle();
}

TEST(RateLimitFlow, EscapeTakesTheBuiltInOutcomeDuringThePause) {
  ConsoleCapture console;
  ManualServices clock;
  auto client = limited_client(1);
  GameController game(gateway_with(client, clock), clock.services());
  wait_for_event(game);
  show(game, creek_event(), clock.now());
  game.handle_key(Key::DIGIT_2);
  ASSERT_TRUE(game.outcome_deferred());
  game.outcome_step(clock.now());
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_EQ(game.current_resolution(), "You make your choice and move on.");
  EXPECT_FALSE(game.outcome_deferred());
  clock.advance(1min);
  game.outcome_step(clock.now());
  EXPECT_EQ(client->requests().size(), 1u) << "the skipped outcome is never asked for";
  game.shut_down();
  clock.wait_idle();
}

int console_lines(const ConsoleCapture& console, const std::string& text) {
  const auto lines = console.lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// An outcome whose request meets the limit again after each pause: it waits through
// three pauses at most, then takes the built-in outcome; one answered at the third try
// still counts.
TEST(RateLimitFlow, AnOutcomeLimitedAfterEveryPauseMovesOnAfterThree) {
  struct Case {
    const char* name;
    int limited_outcome_tries;
    const char* outcome;
    int food_change;
  };
  const Case cases[] = {
      {"limited at every try", 3, "You make your choice and move on.", 0},
      {"answered at the third try", 2, "The wagon rolls through the shallows.", -5},
  };
  constexpr const char* MOVING_ON = "[Resolution] Still rate-limited after 3 pauses; moving on";
  constexpr const char* WAITING = "[Resolution] Waiting for the end of Gemini's rate-limit pause";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleCapture console;
    ManualServices clock;
    // The first prefetched event meets the limit too, which starts the first pause.
    auto client = limited_client(1 + c.limited_outcome_tries);
    GameController game(gateway_with(client, clock), clock.services());
    wait_for_event(game);
    show(game, creek_event(), clock.now());
    wait_for_event(game);  // the next event, from the deck during the pause: no request
    const auto food = game.game_state().food;
    game.handle_key(Key::DIGIT_1);
    ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);

    int tries = 0;
    while (game.mode() == GameMode::OUTCOME_WAIT && tries < 10) {
      ASSERT_TRUE(game.outcome_deferred());
      clock.advance(30s);  // the pause the last 429 asked for is over: ask again
      game.outcome_step(clock.now());
      ++tries;
      clock.wait_idle();
      game.outcome_step(clock.now());
    }
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
    EXPECT_EQ(game.current_resolution(), c.outcome);
    EXPECT_EQ(game.game_state().food, food + c.food_change);
    EXPECT_FALSE(game.outcome_deferred());
    EXPECT_EQ(console_lines(console, WAITING), 3);
    EXPECT_EQ(console_lines(console, MOVING_ON), c.limited_outcome_tries == 3 ? 1 : 0);

    // Nothing more is asked for the outcome given up on.
    clock.advance(1min);
    game.outcome_step(clock.now());
    clock.wait_idle();
    EXPECT_EQ(client->requests().size(), 4u);
    game.shut_down();
    clock.wait_idle();
  }
}

TEST(RateLimitFlow, ARestartNeverWaitsForTheRequestItGaveUp) {
  ConsoleCapture console;
  ManualServices clock;
  // A stubborn client: the given-up request goes on until the gate opens.
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT, true);
  GameController game(gateway_with(client, clock), clock.services());
  client->wait_for_requests(GatedGeminiClient::EVENTS, 1);
  game.game_state().wagon_health = 0;
  game.advance_travel(15, 0.99);
  ASSERT_EQ(game.mode(), GameMode::GAME_OVER);

  game.handle_key(Key::R);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game.abandoned_requests_ending(), 1);
  EXPECT_FALSE(game.prefetch_worker_alive());
  // An event that falls due meanwhile takes the deck at once, marked busy.
  console.clear();
  game.trigger_event(clock.now());
  ASSERT_EQ(game.mode(), GameMode::LOADING);
  game.rate_limit_step();
  game.loading_step(clock.now());
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_EQ(game.fallback_monitor().last_reason(), "busy");
  EXPECT_EQ(client->requests(GatedGeminiClient::EVENTS), 1) << "no second request beside the given-up one";

  // Once it has ended, the next request goes out again and its late event is dropped.
  client->open();
  wait_until_no_request_is_ending(game);
  {
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event.reset();  // the deck's stand-in, not shown
  }
  game.rate_limit_step();
  client->wait_for_requests(GatedGeminiClient::EVENTS, 2);
  game.shut_down();
  clock.wait_idle();
}

TEST(RateLimitFlow, AnOutcomeNeverWaitsForAnOutcomeRequestGivenUpBefore) {
  ConsoleCapture console;
  ManualServices clock;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_OUTCOME, true);
  GameController game(gateway_with(client, clock), clock.services());
  show(game, creek_event(), clock.now());
  game.handle_key(Key::DIGIT_1);
  client->wait_for_requests(GatedGeminiClient::OUTCOMES, 1);
  game.handle_key(Key::ESCAPE);  // given up, but the request goes on
  ASSERT_EQ(game.mode(), GameMode::RESOLUTION);
  game.frame_presented();
  game.handle_key(Key::SPACE);

  show(game, events::FallbackDeck{}.events().front(), clock.now());
  game.handle_key(Key::UP);  // every deck event's last choice is open to all
  console.clear();
  game.handle_key(Key::RETURN);
  game.outcome_step(clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION) << "the built-in outcome, at once";
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 1);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "busy");
  EXPECT_EQ(client->requests(GatedGeminiClient::OUTCOMES), 1);
  client->open();
  game.shut_down();
  clock.wait_idle();
}

TEST(RateLimitFlow, KeysBeforeTheFirstFrameOfAScreenTheLoopBroughtUpAreDropped) {
  ConsoleCapture console;
  ManualServices clock;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  client->reply_with(GatedGeminiClient::OUTCOMES, GEMINI_OUTCOME);
  client->open();
  GameController game(gateway_with(client, clock), clock.services());
  wait_for_event(game);
  {
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event.reset();
  }
  game.trigger_event(clock.now());
  ASSERT_EQ(game.mode(), GameMode::LOADING);
  wait_for_event(game);
  // The event made current in the loading step: a digit in the same pass is dropped.
  game.loading_step(clock.now());
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  game.handle_key(Key::DIGIT_1);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  game.frame_presented();
  game.handle_key(Key::DIGIT_1);
  ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);

  // The outcome that arrives: Space before its first frame does not leave it unseen.
  wait_for_outcome(game);
  game.outcome_step(clock.now());
  ASSERT_EQ(game.mode(), GameMode::RESOLUTION);
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  game.frame_presented();
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  game.shut_down();
  clock.wait_idle();
}

}  // namespace
