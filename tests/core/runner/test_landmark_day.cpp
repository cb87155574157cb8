// The trail's landmarks on a travel day and the deck's draw as the controller sees it:
// each landmark reached is logged once, in route order; a landmark's event takes the
// day's roll, asks Gemini nothing and leaves a prefetched event in its slot; a slot
// event from another stretch is drawn again; and the deck repeats nothing of the last
// fifteen across the gateway's, the time-out's and the Escape's decks.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/runner/game_controller.hpp"
#include "core/trail/trail_loader.hpp"
#include "support/console_capture.hpp"
#include "support/fake_gemini_client.hpp"
#include "support/manual_services.hpp"
#include "support/shipped_trail.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::FakeGeminiClient;
using wayfarrow::testing::ManualServices;

constexpr const char* GEMINI_EVENT = R"({"event_id": "evt_creek", "title": "Muddy Creek",
  "narrative": "A swollen creek blocks the trail.", "choices": [
  {"id": "ford", "text": "Ford it"}, {"id": "wait", "text": "Wait a day"}]})";
constexpr const char* GEMINI_OUTCOME = R"({"text": "Done.", "effects": []})";

std::shared_ptr<gateway::GeminiGateway> offline_gateway() {
  return std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
}

// A landmark event with two choices: "stock" gains 30 water for 10 money, "pass" costs food.
events::DeckEvent landmark_event(const std::string& id) {
  events::DeckEvent entry;
  entry.event.event_id = id;
  entry.event.title = "Title " + id;
  entry.event.narrative = "Narrative of " + id + ".";
  entry.event.choices = {{"stock", "Stock up (10 coins)", {{"min_resource", "money", events::Number(10)}}},
                         {"pass", "Pass by", {}}};
  events::Outcome stock;
  stock.text = "Stocked.";
  stock.effects = {{events::EffectType::MODIFY_RESOURCE, nlohmann::json("money"), nlohmann::json(-10)},
                   {events::EffectType::MODIFY_RESOURCE, nlohmann::json("water"), nlohmann::json(30)}};
  events::Outcome pass;
  pass.text = "Passed.";
  pass.effects = {{events::EffectType::MODIFY_RESOURCE, nlohmann::json("food"), nlohmann::json(-4)}};
  entry.resolutions.emplace("stock", events::EventResolution{"stock", stock});
  entry.resolutions.emplace("pass", events::EventResolution{"pass", pass});
  return entry;
}

trail::Landmark landmark(const std::string& id, const std::string& name, std::int64_t mile, bool with_event) {
  trail::Landmark l{id, name, mile, "landmark", "You reach " + name + ".", "", std::nullopt, std::nullopt};
  if (with_event) l.event = landmark_event("landmark_" + id);
  return l;
}

std::vector<std::string> lines_of(const ui::EventLog& log, ui::LogCategory category) {
  std::vector<std::string> lines;
  for (const auto& entry : log.entries()) {
    if (entry.category == category) lines.push_back(entry.text);
  }
  return lines;
}

TEST(LandmarkDay, ADayPassingTwoLandmarksLogsBothInRouteOrderAndARestartStartsAgain) {
  const ConsoleCapture console;
  auto route = std::make_shared<const trail::Route>(
      std::vector<trail::Landmark>{landmark("a", "Alder Ford", 5, false), landmark("b", "Birch Rock", 10, false),
                                   landmark("c", "Cedar Fort", 40, false)});
  GameController game(offline_gateway(), {}, route);
  game.advance_travel(12, 0.99);
  const auto& entries = game.event_log().entries();
  ASSERT_GE(entries.size(), 3u);
  // Under the day's line, in route order, in their own category.
  const std::size_t day = entries.size() - 3;
  EXPECT_TRUE(entries[day].is_day_start);
  EXPECT_EQ(entries[day + 1].text, "You reach Alder Ford.");
  EXPECT_EQ(entries[day + 2].text, "You reach Birch Rock.");
  EXPECT_EQ(entries[day + 1].category, ui::LogCategory::LANDMARK);
  game.advance_travel(12, 0.99);  // mile 24: nothing new
  EXPECT_EQ(lines_of(game.event_log(), ui::LogCategory::LANDMARK).size(), 2u);

  const auto lines = console.lines();
  const auto first = std::find(lines.begin(), lines.end(), "[Trail] Reached Alder Ford (mile 5)");
  const auto second = std::find(lines.begin(), lines.end(), "[Trail] Reached Birch Rock (mile 10)");
  ASSERT_NE(first, lines.end());
  EXPECT_LT(first, second);

  game.restart();
  game.advance_travel(12, 0.99);
  EXPECT_EQ(lines_of(game.event_log(), ui::LogCategory::LANDMARK).size(), 4u);
}

TEST(LandmarkDay, ALandmarkEventTakesTheRollSendsNoRequestAndKeepsThePrefetchedEvent) {
  const ConsoleCapture console;
  auto client = std::make_shared<FakeGeminiClient>();
  client->respond_with([](std::string_view prompt) {
    return gateway::GeminiReply::answered(
        std::string(prompt.find("PLAYER CHOSE") != std::string_view::npos ? GEMINI_OUTCOME : GEMINI_EVENT));
  });
  auto gateway = std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
  auto route = std::make_shared<const trail::Route>(
      std::vector<trail::Landmark>{landmark("a", "Alder Ford", 5, true), landmark("b", "Birch Fort", 10, true)});
  ManualServices services;
  GameController game(gateway, services.services(), route);
  services.wait_idle();
  ASSERT_EQ(client->requests().size(), 1u);  // the first prefetched event

  const auto slot_title = [&] {
    const std::lock_guard lock(game.mailbox().mutex);
    return game.mailbox().event ? game.mailbox().event->event.title : std::string();
  };
  // Both landmarks on day one: the first one's event now, in place of a roll that
  // would have triggered; the prefetched event waits in its slot.
  game.advance_travel(12, 0.0);
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_TRUE(game.landmark_event_current());
  EXPECT_EQ(game.current_event()->event_id, "landmark_a");
  EXPECT_EQ(game.days_since_event(), 0);
  EXPECT_EQ(slot_title(), "Muddy Creek");

  const auto water = game.game_state().water;
  game.resolve_choice(0);
  EXPECT_EQ(game.mode(), GameMode::RESOLUTION);  // at once, without a worker
  EXPECT_EQ(game.game_state().water, water + 30);
  EXPECT_EQ(*game.current_resolution(), "Stocked.");
  // Nothing is generated for it, and the console says so.
  const auto lines = console.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Resolution] Using the landmark's own outcome: stock"),
            lines.end());
  EXPECT_EQ(console.text().find("Generating for choice"), std::string::npos);
  game.handle_resolution_input(Key::SPACE);

  // The second landmark's event waited for the next day.
  game.advance_travel(12, 0.0);
  EXPECT_EQ(game.current_event()->event_id, "landmark_b");
  game.resolve_choice(1);
  game.handle_resolution_input(Key::SPACE);
  services.wait_idle();
  EXPECT_EQ(client->requests().size(), 1u);  // nothing was asked of Gemini for them
  EXPECT_EQ(slot_title(), "Muddy Creek");

  // With no landmark waiting, the roll makes the prefetched event current.
  game.advance_travel(12, 0.0);
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_FALSE(game.landmark_event_current());
  EXPECT_EQ(game.current_event()->title, "Muddy Creek");
  game.shut_down();
  services.wait_idle();
}

std::shared_ptr<const events::DeckContent> shipped_deck() {
  const ConsoleCapture quiet;
  return trail::load_trail(wayfarrow::testing::shipped_trail_folder(), state::ItemCatalog{}).deck;
}

// An off-line gateway whose deck holds the shipped deck events.
std::shared_ptr<gateway::GeminiGateway> gateway_with_shipped_deck() {
  auto gateway = offline_gateway();
  gateway->fallback_deck().shared()->set_content(shipped_deck());
  return gateway;
}

TEST(LandmarkDay, ASlotEventFromAnotherStretchIsDrawnAgain) {
  const ConsoleCapture console;
  ManualServices services;
  const auto gateway = gateway_with_shipped_deck();
  GameController game(gateway, services.services());
  services.wait_idle();
  const auto content = gateway->fallback_deck().shared()->content();
  const auto mountain = std::find_if(content->events.begin(), content->events.end(),
                                     [](const auto& e) { return e.segments.front() == "Blue Mountains"; });
  ASSERT_NE(mountain, content->events.end());
  {
    const std::lock_guard lock(game.mailbox().mutex);
    game.mailbox().event = DeliveredEvent{mountain->event, {}};
  }
  game.advance_travel(12, 0.0);
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  EXPECT_NE(game.current_event()->event_id, mountain->event.event_id);
  EXPECT_TRUE(gateway->fallback_deck().fits(*game.current_event(), game.game_state()));
  game.shut_down();
  services.wait_idle();
}

TEST(LandmarkDay, NoDeckEventRepeatsWithinFifteenWhicheverWayItCame) {
  base::seed_random(17);
  const ConsoleCapture console;
  ManualServices services;
  GameController game(gateway_with_shipped_deck(), services.services());
  std::vector<std::string> shown;
  for (int day = 0; day < 160 && game.mode() != GameMode::GAME_OVER; ++day) {
    auto& s = game.game_state();
    s.food = 500;
    s.water = 100;
    s.wagon_health = 100;
    for (auto& member : s.party) member.health = 100;
    services.wait_idle();
    game.advance_travel(12, 0.0);
    if (game.mode() == GameMode::LOADING) {
      // Every third wait times out; the others are skipped with Escape.
      if (day % 3 == 0) {
        services.advance(std::chrono::seconds(6));
        game.loading_step(services.now());
      } else {
        game.handle_loading_input(Key::ESCAPE);
      }
    }
    if (game.mode() != GameMode::EVENT) continue;
    shown.push_back(game.current_event()->event_id);
    // Take the last available choice.
    const auto choices = game.current_event()->choices.size();
    for (std::size_t i = 0; i < choices && game.mode() == GameMode::EVENT; ++i) {
      if (game.current_event()->choices[choices - 1 - i].is_available(s)) game.resolve_choice(choices - 1 - i);
    }
    services.wait_idle();
    game.outcome_step(services.now());
    game.handle_resolution_input(Key::SPACE);
  }
  ASSERT_GE(shown.size(), 40u);
  std::map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (const auto found = last.find(shown[i]); found != last.end()) {
      EXPECT_GE(i - found->second, events::REPEAT_WINDOW) << shown[i];
    }
    last[shown[i]] = i;
  }
  game.shut_down();
  services.wait_idle();
}

}  // namespace
