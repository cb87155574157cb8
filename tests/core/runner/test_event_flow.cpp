#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <system_error>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/gated_gemini_client.hpp"
#include "support/mailbox_waits.hpp"
#include "support/manual_services.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using namespace std::chrono_literals;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::wait_for_event;
using wayfarrow::testing::wait_for_outcome;
using wayfarrow::testing::GatedGeminiClient;
using wayfarrow::testing::ManualServices;
using wayfarrow::testing::offline_gateway;
using ui::LogCategory;

// A well-formed event reply, as Gemini would send it.
constexpr const char* GEMINI_EVENT = R"({"event_id": "evt_creek", "title": "Muddy Creek",
  "narrative": "A swollen creek blocks the trail.", "choices": [
  {"id": "ford", "text": "Ford the river carefully"}, {"id": "wait", "text": "Wait a day"}]})";

// A well-formed outcome reply: 5 food lost.
constexpr const char* GEMINI_OUTCOME = R"({"text": "The wagon rolls through the shallows.",
  "effects": [{"operation": "modify_resource", "target": "food", "value": -5}]})";

constexpr auto FRAME = std::chrono::microseconds(16'667);

std::shared_ptr<gateway::GeminiGateway> gateway_with(std::shared_ptr<gateway::GeminiClient> client) {
  return std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
}

int count_lines(const ConsoleCapture& console, const std::string& line) {
  int n = 0;
  for (const auto& l : console.lines()) n += l == line;
  return n;
}

bool contains_line(const ConsoleCapture& console, const std::string& line) { return count_lines(console, line) > 0; }

const std::string STARTED = "[Prefetch] Started background event generation";

// Waits until the worker started last has delivered its event.
// Waits for the outcome worker's delivery, then lets the loop's outcome step apply it.
void finish_outcome(GameController& game, Clock::time_point now) {
  wait_for_outcome(game);
  game.outcome_step(now);
}

// Puts `event` in the slot as if the prefetch worker had delivered it, while that
// worker is still held by a closed gate.
void place(GameController& game, events::EventDraft event) {
  const std::lock_guard lock(game.mailbox().mutex);
  game.mailbox().event = DeliveredEvent{std::move(event), {}};
}

// Waits for the prefetch worker's own delivery, then replaces it with `event`.
void deliver(GameController& game, events::EventDraft event) {
  wait_for_event(game);
  place(game, std::move(event));
}

events::EventDraft deck_event(std::string_view id) {
  const events::FallbackDeck deck;
  for (const auto& e : deck.events()) {
    if (e.event_id == id) return e;
  }
  ADD_FAILURE() << "no deck event " << id;
  return {};
}

events::EventDraft creek_event() {
  events::EventDraft event;
  event.event_id = "evt_creek";
  event.title = "Muddy Creek";
  event.narrative = "A swollen creek blocks the trail.";
  event.choices = {{"ford", "Ford the river carefully", {}}, {"wait", "Wait", {}}};
  return event;
}

TEST(EventFlow, DailyRollChanceGrowsToEightyPercent) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  struct Case {
    double roll;
    bool triggers;
  };
  // days_since_event rises by one per roll: chances 1/3, 2/3, then 0.8 for good.
  const Case cases[] = {{0.3333, true}, {0.6666, true}, {0.7999, true}, {0.8, false}, {0.95, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(game.should_trigger_event(c.roll), c.triggers);
  }
  GameController fresh(offline_gateway());
  EXPECT_FALSE(fresh.should_trigger_event(1.0 / 3.0));  // not below the chance
  EXPECT_EQ(fresh.days_since_event(), 1);
  EXPECT_FALSE(fresh.should_trigger_event(2.0 / 3.0));
}

TEST(EventFlow, StartUpIsOfflineNoticeThenPrefetch) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  const auto lines = console.lines();
  const auto find = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(find("Gemini API: OFFLINE (Fallback Mode)"), find("[Init] Prefetching first event..."));
  EXPECT_LT(find("[Init] Prefetching first event..."), find(STARTED));
  EXPECT_FALSE(game.gemini_online());
  const auto& entries = game.event_log().entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "Gemini offline or quota exhausted. Using fallback deck.");
  EXPECT_EQ(entries[0].category, LogCategory::WARNING);
}

TEST(EventFlow, AReadyEventSurvivesAnyNumberOfTravelDaysAndShowsWithoutLoading) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  client->open();
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  wait_for_event(game);
  for (int day = 1; day <= 12; ++day) {
    game.advance_travel(15, 0.99);  // no event falls due
    ASSERT_EQ(game.mode(), GameMode::TRAVEL);
  }
  EXPECT_EQ(count_lines(console, STARTED), 1) << "no day started a second worker";
  EXPECT_EQ(client->requests(GatedGeminiClient::EVENTS), 1);

  game.advance_travel(15, 0.0);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->event_id, "evt_creek");
  EXPECT_TRUE(contains_line(console, "[Event] Using prefetched: Muddy Creek"));
  EXPECT_FALSE(contains_line(console, "[Loading] Waiting for event generation..."));
  EXPECT_EQ(count_lines(console, STARTED), 2) << "showing it starts the next one";
  game.shut_down();
}

TEST(EventFlow, AdoptionAtTriggerLogsTheNarrativeAndRecordsTheFallback) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  wait_for_event(game);
  const std::string title = game.mailbox().event->event.title;
  const std::string narrative = game.mailbox().event->event.narrative;
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 1);  // recorded when stored
  EXPECT_EQ(game.fallback_monitor().last_reason(), "offline");

  console.clear();
  game.advance_travel(15, 0.0);  // the first day's roll always succeeds at 0
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->title, title);
  EXPECT_EQ(game.days_since_event(), 0);
  EXPECT_TRUE(contains_line(console, "[Event] Using prefetched: " + title));
  const auto& entries = game.event_log().entries();
  EXPECT_EQ(entries.back().text, narrative);
  EXPECT_EQ(entries.back().category, LogCategory::WARNING);
  EXPECT_EQ(entries[entries.size() - 2].text, "The trail master signals everyone to gather round...");
  // Counted again at adoption, and once more when the worker that adoption started
  // delivers the next deck event.
  wait_for_event(game);
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 3);
  int notices = 0;
  for (const auto& e : entries) notices += e.text == "Gemini offline or quota exhausted. Using fallback deck.";
  EXPECT_EQ(notices, 1);
}

TEST(EventFlow, LoadingAdoptsTheWorkersEventOnceItArrives) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  GameController game(gateway_with(client));
  client->wait_for_request();
  const auto t0 = Clock::now();
  game.trigger_event(t0);
  EXPECT_EQ(game.mode(), GameMode::LOADING);
  EXPECT_TRUE(contains_line(console, "[Loading] Waiting for event generation..."));
  game.loading_step(t0 + 1s);
  EXPECT_EQ(game.mode(), GameMode::LOADING);

  client->open();
  wait_for_event(game);
  game.loading_step(t0 + 2s);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->event_id, "evt_creek");
  EXPECT_TRUE(contains_line(console, "[Loading] Event ready: Muddy Creek (0 resolutions)"));
  EXPECT_NE(game.event_log().entries().back().text, "A swollen creek blocks the trail.");  // not logged
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 0);
  game.shut_down();
}

TEST(EventFlow, AfterATimeOutNothingWaitsForTheAbandonedRequest) {
  ConsoleCapture console;
  // A stubborn client: the abandoned request goes on until the gate opens.
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT, true);
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  client->wait_for_requests(GatedGeminiClient::EVENTS, 1);
  const auto t0 = clock.now();
  game.trigger_event(t0);
  game.loading_step(t0 + 5s);
  EXPECT_EQ(game.mode(), GameMode::LOADING) << "at exactly 5 s the wait goes on";
  EXPECT_DOUBLE_EQ(game.loading_elapsed(t0 + 5s), 5.0);
  console.clear();
  game.loading_step(t0 + 5s + 1ns);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_EQ(console.lines().front(), "[Loading] Timeout, using fallback event");
  EXPECT_EQ(game.gemini().last_event_source(), "fallback");
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 1);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "timeout");
  // No second event request goes out beside the abandoned one, and none waits for it.
  EXPECT_FALSE(contains_line(console, STARTED));
  EXPECT_FALSE(game.prefetch_worker_alive());
  EXPECT_EQ(game.abandoned_requests_ending(), 1);

  // An outcome skipped with Escape is abandoned too: one of each kind is ending.
  game.frame_presented();
  game.handle_key(Key::UP);  // every deck event's last choice is open to all
  game.handle_key(Key::RETURN);
  ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  client->wait_for_requests(GatedGeminiClient::OUTCOMES, 1);
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.abandoned_requests_ending(), 2);
  game.frame_presented();
  game.handle_key(Key::SPACE);
  ASSERT_EQ(game.mode(), GameMode::TRAVEL);

  // The next event falls due while the abandoned request still hangs: the deck, at once.
  const auto t1 = t0 + 60s;
  game.trigger_event(t1);
  ASSERT_EQ(game.mode(), GameMode::LOADING);
  game.loading_step(t1 + FRAME);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "busy");
  EXPECT_EQ(client->requests(GatedGeminiClient::EVENTS), 1);

  // Once the gate opens and it has ended, the next prefetch goes out; the abandoned
  // request's own event never reaches the slot.
  client->open();
  {
    auto& mailbox = game.mailbox();
    std::unique_lock lock(mailbox.mutex);
    mailbox.changed.wait(lock, [&] { return game.abandoned_requests_ending() == 0; });
  }
  game.rate_limit_step();
  client->wait_for_requests(GatedGeminiClient::EVENTS, 2);
  wait_for_event(game);
  clock.wait_idle();
  EXPECT_EQ(count_lines(console, "[Prefetch] Complete: Muddy Creek"), 1);
  game.shut_down();
}

TEST(EventFlow, EscapeInLoadingTakesADeckEventAndStartsAFreshPrefetch) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  client->wait_for_request();
  game.trigger_event(clock.now());
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::LOADING);
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_TRUE(contains_line(console, "[Loading] Cancelled by user, using fallback"));
  // The abandoned request is cancelled at once; once it has ended the fresh one goes
  // out, and is held.
  client->wait_for_finished(GatedGeminiClient::EVENTS, 1);
  clock.wait_idle();
  game.rate_limit_step();
  EXPECT_EQ(count_lines(console, STARTED), 2);
  client->wait_for_requests(GatedGeminiClient::EVENTS, 2);
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 0) << "the cancelled request's fallback is dropped";
  {
    const std::lock_guard lock(game.mailbox().mutex);
    EXPECT_FALSE(game.mailbox().event.has_value());
  }
  game.shut_down();
  clock.wait_idle();
}

TEST(EventFlow, RestartEmptiesTheSlotAbandonsTheWorkerAndStartsAFreshPrefetch) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  client->wait_for_requests(GatedGeminiClient::EVENTS, 1);
  {
    // An event written for this journey waits in the slot while a worker runs.
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event = DeliveredEvent{deck_event("fallback_rest"), {}};
  }
  game.game_state().wagon_health = 0;
  game.advance_travel(15, 0.99);
  ASSERT_EQ(game.mode(), GameMode::GAME_OVER);
  console.clear();
  game.handle_key(Key::R);
  {
    const std::lock_guard lock(game.mailbox().mutex);
    EXPECT_FALSE(game.mailbox().event.has_value());
  }
  EXPECT_EQ(console.lines().back(), "=" + std::string(59, '='));
  client->wait_for_finished(GatedGeminiClient::EVENTS, 1);  // the old request is cancelled
  clock.wait_idle();
  game.rate_limit_step();  // the new journey's request goes out once the old one has ended
  EXPECT_EQ(console.lines().back(), STARTED);
  client->wait_for_requests(GatedGeminiClient::EVENTS, 2);
  client->open();
  wait_for_event(game);
  clock.wait_idle();
  EXPECT_EQ(count_lines(console, "[Prefetch] Complete: Muddy Creek"), 1);
}

TEST(EventFlow, ArrowsWrapAndDigitsPickOnlyExistingChoices) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  deliver(game, deck_event("fallback_fort"));  // seven choices
  game.trigger_event(Clock::now());
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  struct Step {
    Key key;
    std::size_t selected;
  };
  const Step steps[] = {{Key::UP, 6},      {Key::DOWN, 0},   {Key::DOWN, 1},  {Key::DIGIT_6, 1},
                        {Key::DIGIT_0, 1}, {Key::ESCAPE, 1}, {Key::SPACE, 1}, {Key::OTHER, 1}};
  for (const auto& s : steps) {
    game.handle_key(s.key);
    EXPECT_EQ(game.selected_choice_index(), s.selected);
    EXPECT_EQ(game.mode(), GameMode::EVENT);
  }
}

TEST(EventFlow, ALockedChoiceOnlyWarnsOnTheConsole) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  game.game_state().money = 24;
  deliver(game, deck_event("fallback_trader"));
  game.trigger_event(Clock::now());
  // The worker that adoption started prints too; let it finish first.
  wait_for_event(game);
  const auto logged = game.event_log().entries().size();
  console.clear();
  game.handle_key(Key::DIGIT_1);
  EXPECT_EQ(game.selected_choice_index(), 0u);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"[Warning] Choice not available: Requires: money >= 25"});
  EXPECT_EQ(game.event_log().entries().size(), logged);
}

TEST(EventFlow, ResolvingADeckChoiceOfflineAppliesItAndLogsTheChanges) {
  ConsoleCapture console;
  ManualServices clock;
  GameController game(offline_gateway(), clock.services());
  deliver(game, deck_event("fallback_trader"));
  game.trigger_event(clock.now());
  wait_for_event(game);
  console.clear();
  game.handle_key(Key::DIGIT_1);  // "Buy food (25 coins)"
  EXPECT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  EXPECT_EQ(game.game_state().money, 200) << "nothing changes before the outcome is applied";
  finish_outcome(game, clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_EQ(game.current_resolution(), "You purchase food supplies from the trader at a premium price.");
  EXPECT_EQ(game.game_state().money, 175);
  EXPECT_TRUE(contains_line(console, "[Choice] Selected: Buy food (25 coins)"));
  EXPECT_TRUE(contains_line(console, "[Resolution] Generating for choice: buy_food"));
  const auto& entries = game.event_log().entries();
  EXPECT_EQ(entries[entries.size() - 2].text, "Your party decided to buy food (25 coins)");
  const auto& outcome = entries.back();
  EXPECT_EQ(outcome.text, *game.current_resolution());
  EXPECT_EQ(outcome.resources, (ui::ResourceDeltas{{"food", 40}, {"water", 0}, {"ammo", 0}, {"money", -25}}));
  EXPECT_FALSE(outcome.is_day_start);
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 1);

  game.handle_key(Key::SPACE);  // before the outcome's first frame: dropped
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  game.frame_presented();
  game.handle_key(Key::RETURN);  // nothing but Space on the outcome screen
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_FALSE(game.current_event().has_value());
  EXPECT_FALSE(game.current_resolution().has_value());
}

TEST(EventFlow, NoResolutionMeansTheDefaultOutcomeAndNoChange) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>("this is not json");
  client->open();
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  deliver(game, creek_event());
  game.trigger_event(clock.now());
  const auto before = game.game_state();
  game.handle_key(Key::RETURN);
  finish_outcome(game, clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_EQ(game.current_resolution(), "You make your choice and move on.");
  EXPECT_EQ(game.event_log().entries().back().text, "Your party decided to ford the river carefully");
  EXPECT_EQ(game.game_state().food, before.food);
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 0);
  game.shut_down();
  clock.wait_idle();
}

TEST(EventFlow, AnOutcomeTakingThreeSecondsLeavesTheLoopDrawing) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_OUTCOME);
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  place(game, creek_event());
  game.trigger_event(clock.now());
  const auto food = game.game_state().food;
  game.handle_key(Key::DIGIT_1);
  ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  EXPECT_FALSE(game.outcome_wait_visible()) << "the event stays for the frame of the choice";
  client->wait_for_requests(GatedGeminiClient::OUTCOMES, 1);

  // Three seconds of frames: every pass returns at once and the waiting screen shows.
  const auto start = clock.now();
  for (int frame = 1; frame <= 180; ++frame) {
    clock.advance(FRAME);
    game.loading_step(clock.now());
    game.outcome_step(clock.now());
    game.handle_key(frame % 2 ? Key::SPACE : Key::DIGIT_2);  // no other key acts here
    ASSERT_EQ(game.mode(), GameMode::OUTCOME_WAIT);
  }
  EXPECT_TRUE(game.outcome_wait_visible());
  EXPECT_NEAR(game.outcome_wait_elapsed(clock.now()), std::chrono::duration<double>(clock.now() - start).count(),
              1e-9);
  EXPECT_GE(game.outcome_wait_elapsed(clock.now()), 3.0);
  EXPECT_EQ(game.game_state().food, food) << "nothing changes while the outcome is pending";
  game.handle_key(Key::Q);
  EXPECT_TRUE(game.running()) << "Q does not quit from the waiting screen";

  client->open(GatedGeminiClient::OUTCOMES);
  finish_outcome(game, clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_EQ(game.current_resolution(), "The wagon rolls through the shallows.");
  EXPECT_EQ(game.game_state().food, food - 5);
  EXPECT_EQ(game.outcome_wait_elapsed(clock.now()), 0.0);
  game.shut_down();
  clock.wait_idle();
}

TEST(EventFlow, EscapeWhileTheOutcomeIsWrittenTakesTheBuiltInOutcomeAndTheLateReplyChangesNothing) {
  struct Case {
    const char* name;
    events::EventDraft event;
    std::string expected_text;
    state::Amount money_change;
  };
  const Case cases[] = {
      {"deck event", deck_event("fallback_trader"), "You purchase food supplies from the trader at a premium price.",
       -25},
      {"generated event", creek_event(), "You make your choice and move on.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleCapture console;
    // Stubborn: the late reply comes back after the player has moved on.
    auto client = std::make_shared<GatedGeminiClient>(GEMINI_OUTCOME, true);
    ManualServices clock;
    GameController game(gateway_with(client), clock.services());
    place(game, c.event);
    game.trigger_event(clock.now());
    const auto before = game.game_state();
    game.handle_key(Key::DIGIT_1);
    client->wait_for_requests(GatedGeminiClient::OUTCOMES, 1);
    game.outcome_step(clock.now() + FRAME);
    ASSERT_TRUE(game.outcome_wait_visible());

    console.clear();
    game.handle_key(Key::ESCAPE);
    EXPECT_EQ(console.lines().front(), "[Resolution] Skipped: using the built-in outcome");
    EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
    EXPECT_EQ(game.current_resolution(), c.expected_text);
    EXPECT_EQ(game.game_state().money, before.money + c.money_change);
    const auto food_after = game.game_state().food;

    client->open();
    client->wait_for_finished(GatedGeminiClient::OUTCOMES, 1);
    game.shut_down();
    clock.wait_idle();
    game.outcome_step(clock.now() + 2 * FRAME);
    EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
    EXPECT_EQ(game.current_resolution(), c.expected_text);
    EXPECT_EQ(game.game_state().food, food_after) << "the late reply is dropped";
    EXPECT_FALSE(contains_line(console, "[Resolution] The wagon rolls through the shallows."));
  }
}

TEST(EventFlow, EachFallbackIsRecordedWithItsOwnRequestsReason) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(std::nullopt);
  client->fail_with(GatedGeminiClient::EVENTS, "HTTP 503 UNAVAILABLE: events are down");
  client->fail_with(GatedGeminiClient::OUTCOMES, "HTTP 500 INTERNAL: outcomes are down");
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  client->wait_for_requests(GatedGeminiClient::EVENTS, 1);
  {
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event = DeliveredEvent{deck_event("fallback_weather"), {}};
  }
  game.trigger_event(clock.now());
  game.handle_key(Key::DIGIT_1);  // seek shelter: food -4
  client->wait_for_requests(GatedGeminiClient::OUTCOMES, 1);

  // The outcome request fails first, then the event request: the shared status now
  // says "events are down", but each fallback keeps the reason of its own request.
  client->open(GatedGeminiClient::OUTCOMES);
  {
    auto& mailbox = game.mailbox();
    std::unique_lock lock(mailbox.mutex);
    mailbox.changed.wait(lock, [&] { return mailbox.outcome.has_value(); });
  }
  client->open(GatedGeminiClient::EVENTS);
  client->wait_for_finished(GatedGeminiClient::EVENTS, 1);
  wait_for_event(game);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "HTTP 503 UNAVAILABLE: events are down");
  EXPECT_EQ(game.gemini().last_failure_reason(), "HTTP 503 UNAVAILABLE: events are down");
  game.outcome_step(clock.now());
  EXPECT_EQ(game.current_resolution(), "You find shelter and wait out the storm. No damage to the wagon.");
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 1);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "HTTP 500 INTERNAL: outcomes are down");
  game.shut_down();
  clock.wait_idle();
}

TEST(EventFlow, OfflineNoticeIsNotRepeatedAfterARestart) {
  ConsoleCapture console;
  ManualServices clock;
  GameController game(offline_gateway(), clock.services());
  clock.wait_idle();  // the first worker has delivered, so the restart asks afresh at once
  game.game_state().wagon_health = 0;
  game.advance_travel(15, 0.99);
  ASSERT_EQ(game.mode(), GameMode::GAME_OVER);
  game.handle_key(Key::R);
  deliver(game, deck_event("fallback_rest"));
  game.trigger_event(clock.now());
  game.handle_key(Key::DIGIT_2);
  finish_outcome(game, clock.now());
  int notices = 0;
  for (const auto& e : game.event_log().entries()) {
    notices += e.text == "Gemini offline or quota exhausted. Using fallback deck.";
  }
  EXPECT_EQ(notices, 1);
  clock.wait_idle();
}

TEST(EventFlow, EscapeOnTheLoadingScreenInThePassTheEventArrivesKeepsThatEventForNextTime) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  client->wait_for_request();
  game.trigger_event(clock.now());
  ASSERT_EQ(game.mode(), GameMode::LOADING);
  // The worker delivers between two passes of the loop: the loading step has not seen
  // the event yet when the player's Escape is handled.
  client->open();
  wait_for_event(game);
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_EQ(count_lines(console, STARTED), 1) << "no fresh request while an event waits";
  {
    const std::lock_guard lock(game.mailbox().mutex);
    ASSERT_TRUE(game.mailbox().event.has_value());
    EXPECT_EQ(game.mailbox().event->event.event_id, "evt_creek");
  }
  game.loading_step(clock.now());  // the next pass: no longer loading, nothing changes
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));

  // The next event is the one that arrived, at once.
  game.resolve_choice(game.current_event()->choices.size() - 1);
  finish_outcome(game, clock.now());
  game.frame_presented();  // the player has seen the outcome
  game.handle_key(Key::SPACE);
  ASSERT_EQ(game.mode(), GameMode::TRAVEL);
  game.trigger_event(clock.now());
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->event_id, "evt_creek");
  EXPECT_TRUE(contains_line(console, "[Event] Using prefetched: Muddy Creek"));
  game.shut_down();
  clock.wait_idle();
}

TEST(EventFlow, AWorkerThatCannotBeStartedFallsBackAtOnceAndIsNotCounted) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  ManualServices clock;
  ControllerServices services = clock.services();
  // What std::thread throws when the system has no thread to give.
  services.run_worker = [](std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
  };
  GameController game(gateway_with(client), services);
  // The first prefetch found no thread: a deck event waits in the slot at once, and no
  // worker is counted, so waiting for the workers (as quitting does) returns at once.
  EXPECT_TRUE(game.mailbox().wait_for_workers(0ms)) << "a worker that never started is counted as running";
  EXPECT_TRUE(contains_line(console, "[Prefetch] Error: no thread: Resource temporarily unavailable"));
  EXPECT_FALSE(contains_line(console, STARTED));
  game.trigger_event(clock.now());
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));

  // The outcome's worker cannot start either: the built-in outcome is there at once.
  game.resolve_choice(game.current_event()->choices.size() - 1);
  EXPECT_TRUE(game.mailbox().wait_for_workers(0ms));
  game.outcome_step(clock.now());
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  EXPECT_TRUE(game.current_resolution().has_value());
  EXPECT_EQ(client->requests(GatedGeminiClient::EVENTS) + client->requests(GatedGeminiClient::OUTCOMES), 0);
  game.shut_down();
}

TEST(EventFlow, QuittingLeavesAStuckWorkerBehindAndItPrintsNothingAfterwards) {
  ConsoleCapture console;
  // Stubborn: neither the cancel nor the shutdown reaches it, like a request stuck in
  // a host-name lookup.
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT, true);
  ManualServices clock;
  {
    GameController game(gateway_with(client), clock.services());
    client->wait_for_request();
    base::seal_console_to_this_thread();
    game.shut_down();  // returns although the worker does not end
    EXPECT_FALSE(game.prefetch_worker_alive());
    base::console_line("Thanks for playing Wayfarrow!");
  }
  // The controller is gone; the worker wakes, owning its share of what it touches,
  // and ends without a word.
  client->open();
  clock.wait_idle();
  base::unseal_console();
  EXPECT_EQ(console.lines().back(), "Thanks for playing Wayfarrow!");
  EXPECT_FALSE(contains_line(console, "[Gemini] Generated event: evt_creek"));
}

}  // namespace
