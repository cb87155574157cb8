/*
 * Drives GameController through the event cycle: a background worker fills the prefetch slot, then
 * a due roll or trigger_event adopts that event or waits in LOADING. Keys then pick a choice, and
 * the resolution screen leads back to travel. Gemini is either absent, so events come from the
 * fallback deck, or a GatedGeminiClient that holds its reply until open() is called. The gated
 * client lets a test keep the worker blocked mid-request. Tests touching the slot wait for the
 * worker and take the slot's mutex, and a test that leaves a gated worker blocked calls shut_down
 * before the controller is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "base/random.hpp"
#include "game/events/fallback_deck.hpp"
#include "game/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/gated_gemini_client.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using namespace std::chrono_literals;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::GatedGeminiClient;
using ui::LogCategory;

// A well-formed event reply, as Gemini would send it.
constexpr const char* GEMINI_EVENT = R"({"event_id": "evt_creek", "title": "Muddy Creek",
  "narrative": "A swollen creek blocks the trail.", "choices": [
  {"id": "ford", "text": "Ford the river carefully"}, {"id": "wait", "text": "Wait a day"}]})";

// With no API key and an empty client library, the gateway starts offline, as the OFFLINE console
// line in the start-up test shows.
std::shared_ptr<gateway::GeminiGateway> offline_gateway() {
  return std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
}

// The library's factory ignores the string it gets and returns this one shared client, so the test
// holds the same object the gateway calls.
std::shared_ptr<gateway::GeminiGateway> gateway_with(std::shared_ptr<gateway::GeminiClient> client) {
  return std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
}

// Only an exact whole-line match counts; a line that merely contains the text does not.
bool contains_line(const ConsoleCapture& console, const std::string& line) {
  for (const auto& l : console.lines()) {
    if (l == line) return true;
  }
  return false;
}

// Waits for the worker started last, then puts `event` in the slot as if it had
// delivered it.
void deliver(GameController& game, events::EventDraft event) {
  // Waiting for the worker first and then taking the lock keeps this write from racing the
  // worker's own write to the slot. A timeout fails the test instead of hanging it.
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  const std::lock_guard lock(game.prefetch_slot().mutex);
  game.prefetch_slot().event = std::move(event);
}

// Searches a fresh deck by id. On a miss it records a non-fatal failure and returns an empty
// draft, so the test can still run and report.
events::EventDraft deck_event(std::string_view id) {
  const events::FallbackDeck deck;
  for (const auto& e : deck.events()) {
    if (e.event_id == id) return e;
  }
  ADD_FAILURE() << "no deck event " << id;
  return {};
}

// A roll triggers only when it is strictly below the chance, and should_trigger_event does not
// reset the counter itself. So 0.6666 is judged against 2/3 even after the first roll triggered.
// From the third day the chance is capped at 0.8, so 0.7999 passes and 0.8 fails.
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
  // A fresh controller shows the strict comparison: 1/3 is not below 1/3. A failed roll still
  // raises days_since_event to 1.
  GameController fresh(offline_gateway());
  EXPECT_FALSE(fresh.should_trigger_event(1.0 / 3.0));  // not below the chance
  EXPECT_EQ(fresh.days_since_event(), 1);
  EXPECT_FALSE(fresh.should_trigger_event(2.0 / 3.0));
}

TEST(EventFlow, StartUpIsOfflineNoticeThenPrefetch) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  const auto lines = console.lines();
  // Uses the position of each line's first occurrence to check order: offline notice, then the
  // init line, then the worker's start line.
  const auto find = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(find("Gemini API: OFFLINE (Fallback Mode)"), find("[Init] Prefetching first event..."));
  EXPECT_LT(find("[Init] Prefetching first event..."), find("[Prefetch] Started background event generation"));
  EXPECT_FALSE(game.gemini_online());
  const auto& entries = game.event_log().entries();
  // The offline warning comes first, followed by the opening lines.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "Gemini offline or quota exhausted. Using fallback deck.");
  EXPECT_EQ(entries[0].category, LogCategory::WARNING);
}

// The constructor's worker is awaited first, so its start line is not in day 1's capture. With a
// roll of 0.99 no event is adopted, so only the third day's check starts a worker. Waiting each
// day keeps one day's output out of the next day's capture.
TEST(EventFlow, PrefetchCheckStartsAFreshWorkerOnTheThirdDay) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  const std::string started = "[Prefetch] Started background event generation";
  for (int day = 1; day <= 3; ++day) {
    console.clear();
    game.advance_travel(15, 0.99);  // no event falls due
    EXPECT_EQ(contains_line(console, started), day == 3) << "day " << day;
    ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  }
}

TEST(EventFlow, AdoptionAtTriggerLogsTheNarrativeAndRecordsTheFallback) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  ASSERT_TRUE(game.prefetch_slot().event.has_value());
  const std::string title = game.prefetch_slot().event->title;
  const std::string narrative = game.prefetch_slot().event->narrative;
  // The offline deck event is counted as a fallback when it is stored in the slot.
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 1);  // recorded when stored

  console.clear();
  game.advance_travel(15, 0.0);  // the first day's roll always succeeds at 0
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->title, title);
  // Adoption resets the counter, which a roll alone does not.
  EXPECT_EQ(game.days_since_event(), 0);
  EXPECT_TRUE(contains_line(console, "[Event] Using prefetched: " + title));
  const auto& entries = game.event_log().entries();
  EXPECT_EQ(entries.back().text, narrative);
  // A deck narrative is logged as a WARNING entry, right after the trail master's gathering line.
  EXPECT_EQ(entries.back().category, LogCategory::WARNING);
  EXPECT_EQ(entries[entries.size() - 2].text, "The trail master signals everyone to gather round...");
  // Counted again at adoption, and once more when the worker that adoption started
  // delivers the next deck event.
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 3);
  // The offline notice stays a one-off.
  int notices = 0;
  for (const auto& e : entries) notices += e.text == "Gemini offline or quota exhausted. Using fallback deck.";
  EXPECT_EQ(notices, 1);
}

TEST(EventFlow, LoadingAdoptsTheWorkersEventOnceItArrives) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  GameController game(gateway_with(client));
  // The constructor's worker is now blocked inside the gated client. The slot is therefore empty
  // when trigger_event runs, and the game has to enter LOADING.
  client->wait_for_request();
  const auto t0 = Clock::now();
  game.trigger_event(t0);
  EXPECT_EQ(game.mode(), GameMode::LOADING);
  EXPECT_TRUE(contains_line(console, "[Loading] Waiting for event generation..."));
  // One second in, nothing has been delivered, so loading_step keeps waiting.
  game.loading_step(t0 + 1s);
  EXPECT_EQ(game.mode(), GameMode::LOADING);

  client->open();
  // After open() the worker stores the parsed event. Waiting for it keeps the next loading_step
  // from racing the delivery.
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  game.loading_step(t0 + 2s);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(game.current_event()->event_id, "evt_creek");
  EXPECT_TRUE(contains_line(console, "[Loading] Event ready: Muddy Creek (0 resolutions)"));
  EXPECT_NE(game.event_log().entries().back().text, "A swollen creek blocks the trail.");  // not logged
  // An event from Gemini counts no fallback, unlike the deck events in the offline tests.
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 0);
  game.shut_down();
}

TEST(EventFlow, LoadingTimesOutOnlyAfterMoreThanFiveSeconds) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  GameController game(gateway_with(client));
  client->wait_for_request();
  const auto t0 = Clock::now();
  game.trigger_event(t0);
  // The limit is strictly more than five seconds. At exactly t0 + 5s loading_elapsed reads 5.0 and
  // the game still waits. One nanosecond later it switches to a deck event and records "timeout"
  // as the reason in both the gateway and the fallback monitor.
  game.loading_step(t0 + 5s);
  EXPECT_EQ(game.mode(), GameMode::LOADING);
  EXPECT_DOUBLE_EQ(game.loading_elapsed(t0 + 5s), 5.0);
  game.loading_step(t0 + 5s + 1ns);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_TRUE(contains_line(console, "[Loading] Timeout, using fallback event"));
  EXPECT_EQ(game.gemini().last_event_source(), "fallback");
  EXPECT_EQ(game.gemini().last_failure_reason(), "timeout");
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 1);
  EXPECT_EQ(game.fallback_monitor().last_reason(), "timeout");

  // The late worker's event is dropped.
  client->open();
  // After the timeout, opening the gate lets the worker finish, but its event must not reappear in
  // the slot, so a late reply is never adopted.
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  const std::lock_guard lock(game.prefetch_slot().mutex);
  EXPECT_FALSE(game.prefetch_slot().event.has_value());
}

TEST(EventFlow, EscapeInLoadingTakesADeckEventAndRecordsNothing) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  GameController game(gateway_with(client));
  client->wait_for_request();
  game.trigger_event(Clock::now());
  // Space does nothing while loading; only Escape leaves that screen.
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::LOADING);
  // Escape marks the slot cancelled and takes a deck event. It counts no fallback and sets no
  // event source, which stays "unknown".
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.current_event()->event_id.starts_with("fallback_"));
  EXPECT_TRUE(contains_line(console, "[Loading] Cancelled by user, using fallback"));
  EXPECT_TRUE(game.prefetch_slot().cancelled);
  EXPECT_EQ(game.fallback_monitor().event_fallbacks(), 0);
  EXPECT_EQ(game.gemini().last_event_source(), "unknown");
  // The gate is never opened here, so shut_down lets the controller go while its worker is still
  // blocked.
  game.shut_down();
}

TEST(EventFlow, ArrowsWrapAndDigitsPickOnlyExistingChoices) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  // The delivered event replaces whatever the worker stored, so the fort event is the one
  // trigger_event adopts.
  deliver(game, deck_event("fallback_fort"));  // seven choices
  game.trigger_event(Clock::now());
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  struct Step {
    Key key;
    std::size_t selected;
  };
  // UP from index 0 wraps to 6, the last of seven choices, and DOWN from 6 wraps back to 0. Every
  // later key leaves the selection at 1 and the game on the event screen.
  const Step steps[] = {{Key::UP, 6},      {Key::DOWN, 0},     {Key::DOWN, 1},    {Key::DIGIT_6, 1},
                        {Key::DIGIT_0, 1}, {Key::ESCAPE, 1},   {Key::SPACE, 1},   {Key::OTHER, 1}};
  for (const auto& s : steps) {
    game.handle_key(s.key);
    EXPECT_EQ(game.selected_choice_index(), s.selected);
    EXPECT_EQ(game.mode(), GameMode::EVENT);
  }
}

TEST(EventFlow, ALockedChoiceOnlyWarnsOnTheConsole) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  // Money 24 is one coin short of the 25 that the trader's first choice requires.
  game.game_state().money = 24;
  deliver(game, deck_event("fallback_trader"));
  game.trigger_event(Clock::now());
  // The worker that adoption started prints too; let it finish first.
  ASSERT_TRUE(game.prefetch_slot().wait_for_worker(10s));
  const auto logged = game.event_log().entries().size();
  console.clear();
  // A locked pick prints exactly one warning line, keeps the selection at 0 and adds nothing to
  // the event log.
  game.handle_key(Key::DIGIT_1);
  EXPECT_EQ(game.selected_choice_index(), 0u);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"[Warning] Choice not available: Requires: money >= 25"});
  EXPECT_EQ(game.event_log().entries().size(), logged);
}

TEST(EventFlow, ResolvingADeckChoiceOfflineAppliesItAndLogsTheChanges) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  deliver(game, deck_event("fallback_trader"));
  game.trigger_event(Clock::now());
  console.clear();
  // Picking resolves at once: money drops by 25 to 175 and food gains 40. The outcome is one log
  // entry whose deltas list food, water, ammo and money in that order, zeros included.
  game.handle_key(Key::DIGIT_1);  // "Buy food (25 coins)"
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
  // Offline, the deck's resolution counts as one resolution fallback.
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 1);

  game.handle_key(Key::RETURN);  // nothing but Space on the outcome screen
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  // Space returns to travel and clears both the current event and the resolution.
  game.handle_key(Key::SPACE);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_FALSE(game.current_event().has_value());
  EXPECT_FALSE(game.current_resolution().has_value());
}

TEST(EventFlow, NoResolutionMeansTheDefaultOutcomeAndNoChange) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>("this is not json");
  // The client answers at once, and with text that is not JSON, so every request it serves fails
  // to parse.
  client->open();
  GameController game(gateway_with(client));
  events::EventDraft gemini_event;
  gemini_event.event_id = "evt_creek";
  gemini_event.title = "Muddy Creek";
  gemini_event.narrative = "A swollen creek blocks the trail.";
  gemini_event.choices = {{"ford", "Ford the river carefully", {}}, {"wait", "Wait", {}}};
  deliver(game, gemini_event);
  game.trigger_event(Clock::now());
  const auto before = game.game_state();
  // Return picks the current selection, which is index 0, "ford".
  game.handle_key(Key::RETURN);
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
  // With no usable resolution the game shows a default line, changes no resource and records no
  // resolution fallback.
  EXPECT_EQ(game.current_resolution(), "You make your choice and move on.");
  EXPECT_EQ(game.event_log().entries().back().text, "Your party decided to ford the river carefully");
  EXPECT_EQ(game.game_state().food, before.food);
  EXPECT_EQ(game.fallback_monitor().resolution_fallbacks(), 0);
  game.shut_down();
}

TEST(EventFlow, OfflineNoticeIsNotRepeatedAfterARestart) {
  ConsoleCapture console;
  GameController game(offline_gateway());
  // With wagon_health at 0, the next travel day ends the journey, and R then restarts it.
  game.game_state().wagon_health = 0;
  game.advance_travel(15, 0.99);
  ASSERT_EQ(game.mode(), GameMode::GAME_OVER);
  game.handle_key(Key::R);
  deliver(game, deck_event("fallback_rest"));
  game.trigger_event(Clock::now());
  // The log survives the restart, so the one notice counted is the first journey's. Neither the
  // restart nor resolving an offline choice adds another.
  game.handle_key(Key::DIGIT_2);
  int notices = 0;
  for (const auto& e : game.event_log().entries()) {
    notices += e.text == "Gemini offline or quota exhausted. Using fallback deck.";
  }
  EXPECT_EQ(notices, 1);
}

TEST(EventFlow, QuittingAbandonsAWorkerStuckOnTheNetwork) {
  ConsoleCapture console;
  auto client = std::make_shared<GatedGeminiClient>(GEMINI_EVENT);
  {
    GameController game(gateway_with(client));
    client->wait_for_request();
    // The gate is never opened, yet after shut_down the controller reports no live worker.
    // Destroying the controller at the closing brace must not wait on that worker.
    game.shut_down();
    EXPECT_FALSE(game.prefetch_worker_alive());
  }
  // The controller is gone; the worker ended without touching it.
}

}  // namespace
