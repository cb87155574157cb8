// The trail's memory as the controller plays it: a choice's flag keeps the events that
// exclude it away and lets those that require it come; a follow-up falls due two to
// five travel days later in place of the roll, or is dropped when it no longer fits or
// names no event; a dead member's events are not drawn; a landmark a cutoff skips is
// neither reached nor logged; a draw made for a request the game gave up is taken back;
// and Escape moves on from an event whose every choice is locked.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/fake_gemini_client.hpp"
#include "support/gated_gemini_client.hpp"
#include "support/mailbox_waits.hpp"
#include "support/manual_services.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using nlohmann::json;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::GatedGeminiClient;
using wayfarrow::testing::ManualServices;

// A roll the daily chance (at most 0.8) never beats: no random event falls due.
constexpr double NO_EVENT = 0.99;

// Builds an Effect from its three parts; the value defaults to empty, so the flag and follow-up
// effects below pass only a target.
events::Effect effect(events::EffectType operation, std::optional<json> target, std::optional<json> value = {}) {
  return {operation, std::move(target), std::move(value)};
}

// A deck event of two open choices: "act" with `effects`, "leave" costing 4 food.
events::DeckEvent deck_event(const std::string& id, std::vector<events::Effect> effects = {}) {
  events::DeckEvent entry;
  entry.event.event_id = id;
  entry.event.title = "Title " + id;
  entry.event.narrative = "Narrative of " + id + ".";
  // Both choices have no prerequisites, so either can be resolved at once; the locked-choice test
  // adds prerequisites to these two entries afterwards.
  entry.event.choices = {{"act", "Act", {}}, {"leave", "Leave", {}}};
  events::Outcome act;
  act.text = "Acted.";
  act.effects = std::move(effects);
  events::Outcome leave;
  leave.text = "Left.";
  // The "leave" outcome always takes 4 food, which is how the follow-up test tells that choice 1's
  // outcome was applied.
  leave.effects = {effect(events::EffectType::MODIFY_RESOURCE, json("food"), json(-4))};
  entry.resolutions.emplace("act", events::EventResolution{"act", act});
  entry.resolutions.emplace("leave", events::EventResolution{"leave", leave});
  // Tests that need a place or a mile range overwrite segments and miles on their own copy.
  entry.segments = {std::string(events::ANYWHERE)};
  entry.history = "A fact.";
  return entry;
}

// A gateway with no key and an empty client library, whose fallback deck holds only `events`, so
// every event the controller draws comes from that list.
std::shared_ptr<gateway::GeminiGateway> offline_gateway_with(std::vector<events::DeckEvent> events) {
  auto gateway = std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
  auto content = std::make_shared<events::DeckContent>();
  content->events = std::move(events);
  gateway->fallback_deck().shared()->set_content(std::move(content));
  return gateway;
}

// The arrival text "You reach Landmark <id>." is what the cutoff test looks for in the event log;
// `event`, when given, opens on arrival.
trail::Landmark landmark_with(const std::string& id, std::int64_t mile, std::optional<events::DeckEvent> event = {}) {
  trail::Landmark landmark{id, "Landmark " + id, mile, "landmark", "You reach Landmark " + id + ".", "",
                           std::move(event), std::nullopt};
  return landmark;
}

// Counts exact matches among the captured lines, so tests can require a line exactly once or not
// at all.
int count_lines(const ConsoleCapture& console, const std::string& line) {
  const auto lines = console.lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Draws `count` events for `state` from a deck holding `events` beside the seven and
// counts each id.
std::map<std::string, int> draws(std::vector<events::DeckEvent> events, const state::GameState& state, int count) {
  // Each call builds a fresh SharedDeck, so whatever the deck remembers of earlier draws starts
  // empty for every batch of `count`.
  auto shared = std::make_shared<events::SharedDeck>();
  auto content = std::make_shared<events::DeckContent>();
  content->events = std::move(events);
  shared->set_content(std::move(content));
  const events::FallbackDeck deck{shared};
  std::map<std::string, int> seen;
  // Ids never drawn are absent from the map; the tests check them with count() so the check itself
  // adds no entry.
  for (int i = 0; i < count; ++i) ++seen[deck.get_random_event(state).event_id];
  return seen;
}

TEST(TrailMemory, AFlagSetByAChoiceKeepsExcludingEventsAwayAndLetsRequiringOnesCome) {
  // A fixed seed makes the 200 draws repeat, so the counts of zero and more than zero hold on
  // every run.
  base::seed_random(21);
  auto after_ford = deck_event("trail_after_ford");
  // The two events are opposites on one flag: with no flags set, only before_ford of the pair can
  // come.
  after_ford.conditions.requires_flags = {"forded"};
  auto before_ford = deck_event("trail_before_ford");
  before_ford.conditions.excludes_flags = {"forded"};
  const auto ford = deck_event("trail_ford", {effect(events::EffectType::SET_FLAG, json("forded"))});

  state::GameState state;
  auto seen = draws({after_ford, before_ford}, state, 200);
  EXPECT_EQ(seen.count("trail_after_ford"), 0u);
  EXPECT_GT(seen["trail_before_ford"], 0);

  // The choice's own outcome sets the flag; from then on the thread turns.
  ford.resolution("act")->apply(state, 10);
  ASSERT_TRUE(state.flags.contains("forded"));
  seen = draws({after_ford, before_ford}, state, 200);
  EXPECT_EQ(seen.count("trail_before_ford"), 0u);
  EXPECT_GT(seen["trail_after_ford"], 0);

  // Clearing it turns the thread back.
  effect(events::EffectType::CLEAR_FLAG, json("forded")).apply(state);
  seen = draws({after_ford, before_ford}, state, 200);
  EXPECT_EQ(seen.count("trail_after_ford"), 0u);
}

TEST(TrailMemory, ADeadMembersEventsAreNotDrawnAndMilesAndMonthsNarrowThePlaceAndTime) {
  base::seed_random(22);
  auto marys = deck_event("trail_marys");
  // The event needs Mary among the living; the default party includes her, as the first batch of
  // draws shows.
  marys.conditions.members = {"Mary"};
  auto sweetwater = deck_event("trail_sweetwater");
  sweetwater.segments = {"Rocky Mountains"};
  // The Sweetwater event needs both the segment and miles 1040 to 1130, so at mile 0 it never
  // comes.
  sweetwater.miles = events::MileRange{1040, 1130};
  auto summer = deck_event("trail_summer");
  summer.conditions.months = {7, 8};

  state::GameState state;  // 1 May 1850, mile 0
  auto seen = draws({marys, sweetwater, summer}, state, 200);
  EXPECT_GT(seen["trail_marys"], 0);
  EXPECT_EQ(seen.count("trail_sweetwater"), 0u);
  EXPECT_EQ(seen.count("trail_summer"), 0u);

  // Health 0 is what makes a member dead for the member condition.
  for (auto& member : state.party) {
    if (member.name == "Mary") member.health = 0;
  }
  state.miles_traveled = 1100;
  state.day = 70;  // 9 July 1850
  ASSERT_EQ(state.date().month, 7);
  seen = draws({marys, sweetwater, summer}, state, 200);
  EXPECT_EQ(seen.count("trail_marys"), 0u) << "Mary is dead";
  EXPECT_GT(seen["trail_sweetwater"], 0);
  EXPECT_GT(seen["trail_summer"], 0);

  // Only the mile range changes between this batch and the last, so it alone keeps the event out.
  state.miles_traveled = 1200;  // still the Rocky Mountains, past the Sweetwater's miles
  seen = draws({sweetwater}, state, 100);
  EXPECT_EQ(seen.count("trail_sweetwater"), 0u);
}

TEST(TrailMemory, LocationFreeEventsGetAtMostTheirCapOfADrawWhileAPlacedOneIsLeft) {
  struct Case {
    const char* name;
    std::vector<bool> location_free;
    double expected_free_share;
  };
  // At 0.05 a single free event among twenty candidates gets exactly its even share, 1/20; with
  // seven free of nine it is held at the cap; with only free or only placed events the share is 1
  // or 0.
  const std::vector<Case> cases = {
      {"many free, few placed", {true, true, true, true, true, true, true, false, false}, events::LOCATION_FREE_SHARE},
      {"one free among many placed", {true, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false}, 0.05},
      {"free alone", {true, true, true}, 1.0},
      {"placed alone", {false, false}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.location_free.size(); ++i) names.push_back("e" + std::to_string(i));
    const std::vector<std::string_view> pool(names.begin(), names.end());
    // An empty history makes every name a candidate, so the sweep below can reach each index.
    const events::DeckHistory history;
    // Sweeps the roll over [0, 1): the share of rolls that land on a free event is the
    // free events' share of the draw; every candidate of a group is reached.
    constexpr int STEPS = 10000;
    int free = 0;
    std::set<std::size_t> reached;
    for (int i = 0; i < STEPS; ++i) {
      // Each roll is the midpoint of one of 10000 equal slices, from 0.00005 to 0.99995, so the
      // share of free picks matches the weight to within the 1e-3 tolerance, ten slices.
      const std::size_t chosen = history.choose_weighted(pool, c.location_free, (i + 0.5) / STEPS);
      reached.insert(chosen);
      free += c.location_free[chosen] ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(free) / STEPS, c.expected_free_share, 1e-3);
    EXPECT_EQ(reached.size(), pool.size());
  }

  // One shown lately is no candidate: with the placed one recent, the free ones get it all.
  events::DeckHistory history;
  // Recording "placed" marks index 1 recent; across rolls at both ends and the middle it is never
  // the pick.
  history.record("placed");
  const std::vector<std::string_view> pool = {"free_a", "placed", "free_b"};
  for (const double roll : {0.0, 0.3, 0.99}) {
    EXPECT_NE(history.choose_weighted(pool, {true, false, true}, roll), 1u);
  }
}

TEST(TrailMemory, AFollowUpFallsDueTwoToFiveTravelDaysLaterInPlaceOfTheRoll) {
  std::set<int> waits;
  // Forty seeds must between them yield every wait from 2 to 5 and no other.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    base::seed_random(seed);
    const ConsoleCapture console;
    auto start = deck_event("trail_start",
                            {effect(events::EffectType::SET_FLAG, json("started")),
                             effect(events::EffectType::QUEUE_FOLLOWUP, json("trail_sequel"))});
    // The start event excludes the flag it sets itself, and the sequel requires it; only the
    // sequel is in the deck.
    start.conditions.excludes_flags = {"started"};
    auto sequel = deck_event("trail_sequel");
    sequel.conditions.requires_flags = {"started"};
    // The landmark at mile 5 is reached on the first 12-mile day, before any follow-up can be due.
    auto route = std::make_shared<const trail::Route>(std::vector<trail::Landmark>{landmark_with("a", 5, start)});
    ManualServices services;
    GameController game(offline_gateway_with({sequel}), services.services(), route);
    game.advance_travel(12, NO_EVENT);  // reaches the landmark: its event queues the sequel
    ASSERT_TRUE(game.landmark_event_current());
    // Choice 0, "act", sets the flag and queues the sequel; Space then closes the resolution and
    // returns to travel.
    game.resolve_choice(0);
    game.handle_resolution_input(Key::SPACE);
    ASSERT_EQ(game.game_state().follow_ups.size(), 1u);
    int days = 0;
    // The cap of 10 days stops the loop if the sequel never comes, and the ASSERT below then fails
    // instead of the test hanging.
    while (game.mode() == GameMode::TRAVEL && days < 10) {
      game.advance_travel(12, NO_EVENT);
      ++days;
    }
    ASSERT_EQ(game.mode(), GameMode::EVENT);
    EXPECT_TRUE(game.follow_up_event_current());
    EXPECT_EQ(game.current_event()->event_id, "trail_sequel");
    EXPECT_EQ(count_lines(console, "[Event] Follow-up: Title trail_sequel"), 1);
    EXPECT_TRUE(game.game_state().follow_ups.empty());
    // days counts the travel days after the landmark's, including the one that brought the sequel.
    waits.insert(days);
    // Its outcome is the data's own, at once, with no request.
    const auto food = game.game_state().food;
    // Choice 1 is "leave": its outcome comes from the deck data, so the mode goes straight to
    // RESOLUTION and 4 food is gone.
    game.resolve_choice(1);
    EXPECT_EQ(game.mode(), GameMode::RESOLUTION);
    EXPECT_EQ(game.game_state().food, food - 4);
    // Shutting down and waiting for idle services ends the controller's work before the objects of
    // this seed are destroyed.
    game.shut_down();
    services.wait_idle();
  }
  EXPECT_EQ(waits, (std::set<int>{2, 3, 4, 5}));
}

TEST(TrailMemory, AFollowUpThatNoLongerFitsOrNamesNoEventIsDropped) {
  struct Case {
    const char* name;
    std::string queued;
    std::function<void(state::GameState&)> change;
  };
  // Each case breaks one thing the sequel needs: its flag, Tom alive, the 0 to 200 mile range, or
  // a matching deck id.
  const std::vector<Case> cases = {
      {"its flag was cleared", "trail_sequel", [](state::GameState& s) { s.flags.erase("started"); }},
      {"its member died", "trail_sequel",
       [](state::GameState& s) {
         for (auto& m : s.party) {
           if (m.name == "Tom") m.health = 0;
         }
       }},
      {"the wagon is beyond its miles", "trail_sequel", [](state::GameState& s) { s.miles_traveled = 400; }},
      {"no such event", "trail_nowhere", [](state::GameState&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    base::seed_random(3);
    const ConsoleCapture console;
    auto sequel = deck_event("trail_sequel");
    sequel.conditions.requires_flags = {"started"};
    sequel.conditions.members = {"Tom"};
    sequel.segments = {"Eastern Plains"};
    sequel.miles = events::MileRange{0, 200};
    ManualServices services;
    GameController game(offline_gateway_with({sequel}), services.services());
    game.game_state().flags["started"] = true;
    // Queued due two travel days on: the first advance below leaves it waiting and logs no drop.
    game.game_state().follow_ups.push_back({c.queued, 2});
    c.change(game.game_state());
    game.advance_travel(12, NO_EVENT);
    EXPECT_EQ(game.mode(), GameMode::TRAVEL);
    EXPECT_EQ(count_lines(console, "[Event] Follow-up " + c.queued + " dropped."), 0);
    // Due on the second day: dropped instead of shown, and the day's roll takes its place.
    game.advance_travel(12, 0.0);
    EXPECT_EQ(count_lines(console, "[Event] Follow-up " + c.queued + " dropped."), 1);
    EXPECT_TRUE(game.game_state().follow_ups.empty());
    EXPECT_FALSE(game.follow_up_event_current());
    // The drop does not use up the day: the 0.0 roll still brings an event.
    EXPECT_NE(game.mode(), GameMode::TRAVEL) << "the roll of 0.0 brings an event of its own";
    game.shut_down();
    services.wait_idle();
  }
}

TEST(TrailMemory, FollowUpsNamedByGeminisOutcomeComeOrAreDroppedTheSameWay) {
  base::seed_random(8);
  const ConsoleCapture console;
  auto client = std::make_shared<wayfarrow::testing::FakeGeminiClient>();
  // The event prompt gets the creek event; the prompt carrying the player's choice gets an outcome
  // queuing one follow-up with a deck id and one without.
  client->respond_with([](std::string_view prompt) {
    if (prompt.find("PLAYER CHOSE") == std::string_view::npos) {
      return gateway::GeminiReply::answered(R"({"event_id": "evt_creek", "title": "Muddy Creek",
          "narrative": "A swollen creek blocks the trail.", "choices": [
          {"id": "ford", "text": "Ford it"}, {"id": "wait", "text": "Wait a day"}]})");
    }
    return gateway::GeminiReply::answered(R"({"text": "Across, and word of a camp ahead.", "effects": [
        {"operation": "queue_followup", "target": "trail_sequel"},
        {"operation": "queue_followup", "target": "evt_camp_ahead"}]})");
  });
  // The library's factory hands the controller the fake client for any key.
  auto gateway = std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
  auto content = std::make_shared<events::DeckContent>();
  content->events = {deck_event("trail_sequel")};
  gateway->fallback_deck().shared()->set_content(std::move(content));
  ManualServices services;
  GameController game(gateway, services.services());
  // The controller asks for an event at start; once it has arrived, trigger_event shows the creek.
  wayfarrow::testing::wait_for_event(game);
  game.trigger_event(services.now());
  ASSERT_EQ(game.current_event()->event_id, "evt_creek");
  game.resolve_choice(0);
  wayfarrow::testing::wait_for_outcome(game);
  game.outcome_step(services.now());
  // Both follow-ups are queued from Gemini's outcome the same way a deck outcome queues them.
  ASSERT_EQ(game.game_state().follow_ups.size(), 2u);
  // Keys act only once a frame has shown the current screen, so each Space here is preceded by
  // frame_presented.
  game.frame_presented();
  game.handle_key(Key::SPACE);

  int sequels = 0;
  // Follow-ups fall due within two to five days, so six days give both their turn; with NO_EVENT
  // any event must be a follow-up.
  for (int day = 0; day < 6; ++day) {
    game.advance_travel(12, NO_EVENT);
    if (game.mode() != GameMode::EVENT) continue;
    ASSERT_TRUE(game.follow_up_event_current());
    EXPECT_EQ(game.current_event()->event_id, "trail_sequel");
    ++sequels;
    game.resolve_choice(1);
    game.frame_presented();
    game.handle_key(Key::SPACE);
  }
  // Only the deck-backed follow-up is shown, and only once.
  EXPECT_EQ(sequels, 1);
  // Gemini's own event ids name no data event: that follow-up is dropped when due.
  EXPECT_EQ(count_lines(console, "[Event] Follow-up evt_camp_ahead dropped."), 1);
  EXPECT_TRUE(game.game_state().follow_ups.empty());
  game.shut_down();
  services.wait_idle();
}

TEST(TrailMemory, ALandmarkTheFlagsSkipIsNeitherReachedNorLoggedNorShown) {
  for (const bool cut_off : {false, true}) {
    SCOPED_TRACE(cut_off ? "by the cutoff" : "by the old road");
    const ConsoleCapture console;
    auto bridger = landmark_with("bridger", 20, deck_event("landmark_bridger"));
    // Bridger is skipped whenever the took_cutoff flag is set.
    bridger.skipped_by = "took_cutoff";
    auto route = std::make_shared<const trail::Route>(
        std::vector<trail::Landmark>{bridger, landmark_with("after", 30)});
    ManualServices services;
    GameController game(offline_gateway_with({}), services.services(), route);
    if (cut_off) game.game_state().flags["took_cutoff"] = true;
    // The next-landmark text also honours the flags: with the cutoff it names the landmark at mile
    // 30.
    EXPECT_EQ(trail::next_landmark_text(*route, 0, &game.game_state().flags),
              cut_off ? "Next: Landmark after, 30 mi" : "Next: Landmark bridger, 20 mi");
    game.advance_travel(12, NO_EVENT);
    game.advance_travel(12, NO_EVENT);  // mile 24: past Bridger's mile
    EXPECT_EQ(count_lines(console, "[Trail] Reached Landmark bridger (mile 20)"), cut_off ? 0 : 1);
    const auto& entries = game.event_log().entries();
    const bool logged = std::any_of(entries.begin(), entries.end(),
                                    [](const ui::LogEntry& e) { return e.text == "You reach Landmark bridger."; });
    EXPECT_EQ(logged, !cut_off);
    // Without the cutoff, Bridger's event opens; with it, the wagon is at mile 24, short of the
    // landmark at 30, and the roll brings nothing.
    EXPECT_EQ(game.mode(), cut_off ? GameMode::TRAVEL : GameMode::EVENT);
    game.shut_down();
    services.wait_idle();
  }
}

TEST(TrailMemory, EscapeOnAnEventWhoseEveryChoiceIsLockedMovesOnWithoutEffect) {
  const ConsoleCapture console;
  auto locked = deck_event("landmark_locked");
  // Choice 0 needs one axle and choice 1 a flag nothing sets, so both are locked; the open event
  // locks only its first choice.
  locked.event.choices[0].prerequisites = {{"has_item", "itm_axle", events::Number(1)}};
  locked.event.choices[1].prerequisites = {{"flag_set", "never_set", std::nullopt}};
  auto open = deck_event("landmark_open");
  open.event.choices[0].prerequisites = {{"has_item", "itm_axle", events::Number(1)}};
  auto route = std::make_shared<const trail::Route>(
      std::vector<trail::Landmark>{landmark_with("open", 5, open), landmark_with("locked", 20, locked)});
  ManualServices services;
  GameController game(offline_gateway_with({}), services.services(), route);

  // One choice open: Escape is no way out, the event stays.
  game.advance_travel(12, NO_EVENT);
  game.frame_presented();
  ASSERT_EQ(game.current_event()->event_id, "landmark_open");
  EXPECT_FALSE(game.every_choice_locked());
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  // Choice 1, "leave", is the open one; taking it and closing the resolution returns to travel.
  game.resolve_choice(1);
  game.frame_presented();
  game.handle_key(Key::SPACE);
  ASSERT_EQ(game.mode(), GameMode::TRAVEL);

  game.advance_travel(12, NO_EVENT);
  game.frame_presented();
  ASSERT_EQ(game.current_event()->event_id, "landmark_locked");
  EXPECT_TRUE(game.every_choice_locked());
  game.handle_key(Key::RETURN);  // locked: only the console's warning
  EXPECT_EQ(game.mode(), GameMode::EVENT);
  // The state and log size are kept so the check can show that Escape adds one log line and
  // changes nothing else.
  const state::GameState before = game.game_state();
  const std::size_t log_size = game.event_log().entries().size();
  game.handle_key(Key::ESCAPE);
  EXPECT_EQ(game.mode(), GameMode::TRAVEL);
  EXPECT_FALSE(game.current_event().has_value());
  EXPECT_FALSE(game.landmark_event_current());
  EXPECT_EQ(game.game_state(), before) << "moving on has no effect";
  ASSERT_EQ(game.event_log().entries().size(), log_size + 1);
  EXPECT_EQ(game.event_log().entries().back().text, "Nothing here is within the party's reach; the wagon moves on.");
  EXPECT_EQ(count_lines(console, "[Event] Every choice is locked: moving on from Title landmark_locked"), 1);
  game.shut_down();
  services.wait_idle();
}

// A request given up (Escape on the loading screen, the loading time-out, a restart)
// ends by drawing from the deck; that draw was never shown and is taken back.
TEST(TrailMemory, ADrawForARequestTheGameGaveUpIsTakenBack) {
  // Each way of giving up runs with its own client, gateway and controller.
  enum class GiveUp { ESCAPE, TIMEOUT, RESTART };
  for (const GiveUp way : {GiveUp::ESCAPE, GiveUp::TIMEOUT, GiveUp::RESTART}) {
    SCOPED_TRACE(static_cast<int>(way));
    const ConsoleCapture console;
    auto client = std::make_shared<GatedGeminiClient>(std::nullopt);
    auto gateway = std::make_shared<gateway::GeminiGateway>(
        "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
    ManualServices services;
    GameController game(gateway, services.services());
    const auto& shared = *gateway->fallback_deck().shared();
    // Waits until the controller's first event request is held by the client, so there is a
    // request in flight to give up.
    client->wait_for_request();
    std::uint64_t shown = 0;
    if (way == GiveUp::RESTART) {
      // A restart shows no event, so no draw should stay counted.
      game.restart();
    } else {
      game.trigger_event(services.now());
      ASSERT_EQ(game.mode(), GameMode::LOADING);
      if (way == GiveUp::ESCAPE) {
        game.handle_key(Key::ESCAPE);
      } else {
        // Six seconds on the manual clock pass the loading time-out, and loading_step falls back
        // to a deck event.
        services.advance(std::chrono::seconds(6));
        game.loading_step(services.now());
      }
      ASSERT_EQ(game.mode(), GameMode::EVENT);
      shown = 1;  // the deck event the player sees
      // The deck event the player sees is recorded as shown and counts once.
      EXPECT_TRUE(shared.recently_shown(game.current_event()->event_id));
    }
    // The given-up request ends (cancelled) and its gateway falls back to the deck.
    client->wait_for_finished(GatedGeminiClient::EVENTS, 1);
    services.wait_idle();
    // Only the event actually shown stays counted; the draw made for the given-up request has been
    // taken back.
    EXPECT_EQ(shared.shown_count(), shown);
    game.shut_down();
    services.wait_idle();
  }
}

}  // namespace
