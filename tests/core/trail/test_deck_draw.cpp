// Drawing from the built-in deck: an event that fits the wagon's stretch and was not
// among the last fifteen shown, whichever deck showed them; the one shown longest ago
// when nothing else is left; and a new journey forgets the last one's history.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/random.hpp"
#include "core/events/deck_history.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/trail/trail_loader.hpp"
#include "core/trail/trail_segments.hpp"
#include "support/console_capture.hpp"
#include "support/shipped_trail.hpp"

namespace {

using wayfarrow::events::DeckHistory;
using wayfarrow::events::FallbackDeck;
using wayfarrow::events::REPEAT_WINDOW;
using wayfarrow::events::SharedDeck;
using wayfarrow::state::GameState;

std::shared_ptr<const wayfarrow::events::DeckContent> shipped_deck() {
  static const auto deck = [] {
    const wayfarrow::testing::ConsoleCapture quiet;
    return wayfarrow::trail::load_trail(wayfarrow::testing::shipped_trail_folder(), wayfarrow::state::ItemCatalog{}).deck;
  }();
  return deck;
}

// Checks that no event of `shown` comes back within REPEAT_WINDOW showings.
void expect_no_repeat_within_window(const std::vector<std::string>& shown) {
  std::map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (const auto found = last.find(shown[i]); found != last.end()) {
      EXPECT_GE(i - found->second, REPEAT_WINDOW) << shown[i] << " came back after " << i - found->second;
    }
    last[shown[i]] = i;
  }
}

TEST(DeckHistory, TakesTheOneShownLongestAgoWhenEveryOneWasShownLately) {
  DeckHistory history;
  const std::vector<std::string_view> pool = {"a", "b", "c"};
  for (const auto id : {"b", "c", "a", "c"}) history.record(id);
  // All three are among the last fifteen: b was shown longest ago.
  EXPECT_EQ(history.choose(pool, [](std::size_t) { return 0u; }), 1u);
  // An event never shown is always a candidate, whatever the pick.
  const std::vector<std::string_view> wider = {"a", "b", "c", "d"};
  EXPECT_EQ(history.choose(wider, [](std::size_t count) { return count - 1; }), 3u);
  history.clear();
  EXPECT_FALSE(history.recently_shown("a"));
  EXPECT_EQ(history.shown_count(), 0u);
}

TEST(DeckHistory, AnEventPutAsideUnshownNoLongerCounts) {
  DeckHistory history;
  history.record("shown");
  history.record("put_aside");
  history.forget("put_aside");
  EXPECT_FALSE(history.recently_shown("put_aside"));
  EXPECT_EQ(history.shown_count(), 1u);
  // Fifteen showings after "shown" must be real ones: one put aside does not push it out.
  for (std::size_t i = 0; i + 2 < REPEAT_WINDOW; ++i) history.record("other" + std::to_string(i));
  history.record("aside_again");
  history.forget("aside_again");
  EXPECT_TRUE(history.recently_shown("shown"));
}

TEST(DeckHistory, AnEventLeavesTheWindowAfterFifteenOthers) {
  DeckHistory history;
  history.record("old");
  for (std::size_t i = 0; i + 1 < REPEAT_WINDOW; ++i) history.record("other" + std::to_string(i));
  EXPECT_TRUE(history.recently_shown("old"));
  history.record("one_more");
  EXPECT_FALSE(history.recently_shown("old"));
}

TEST(DeckDraw, TheSevenAloneComeRoundInTurn) {
  wayfarrow::base::seed_random(3);
  const FallbackDeck deck{std::make_shared<SharedDeck>()};
  std::vector<std::string> shown;
  for (int i = 0; i < 21; ++i) shown.push_back(deck.get_random_event(GameState{}).event_id);
  // The first seven are all different; from then on the one shown longest ago returns.
  for (std::size_t i = 7; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 7]);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 7).size(), 7u);
}

TEST(DeckDraw, DrawsFitTheStretchAndNeverRepeatWithinFifteen) {
  wayfarrow::base::seed_random(11);
  auto shared = std::make_shared<SharedDeck>();
  shared->set_content(shipped_deck());
  const FallbackDeck deck{shared};
  for (const auto& segment : wayfarrow::ui::TRAIL_SEGMENTS) {
    SCOPED_TRACE(std::string(segment.name));
    deck.new_journey();
    GameState state;
    state.miles_traveled = segment.start_miles;
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i) {
      const auto event = deck.get_random_event(state);
      EXPECT_TRUE(deck.fits(event, state)) << event.event_id;
      shown.push_back(event.event_id);
    }
    expect_no_repeat_within_window(shown);
    // Stretch events of their own are drawn too, not only the ones for anywhere.
    const auto* first_own = [&]() -> const wayfarrow::events::DeckEvent* {
      for (const auto& id : shown) {
        const auto* entry = shipped_deck()->find(id);
        if (entry && entry->segments.front() != "anywhere") return entry;
      }
      return nullptr;
    }();
    EXPECT_NE(first_own, nullptr);
  }
}

TEST(DeckDraw, TheGameDrawsFromOneDeckWithOneHistoryUntilANewJourney) {
  // The gateway's deck is the game's one: the gateway draws from it off line, and the
  // time-out, Escape and a failed worker draw from it by reference.
  wayfarrow::base::seed_random(5);
  const wayfarrow::testing::ConsoleCapture quiet;
  wayfarrow::gateway::GeminiGateway gateway{std::nullopt, {}};
  const FallbackDeck& deck = gateway.fallback_deck();
  deck.shared()->set_content(shipped_deck());
  deck.new_journey();
  const wayfarrow::state::ItemCatalog catalog;
  GameState state;
  state.miles_traveled = 300;  // Kansas River
  std::vector<std::string> shown;
  for (int i = 0; i < 45; ++i) {
    const auto event = i % 3 == 0 ? gateway.generate_event_draft(state, catalog) : deck.get_random_event(state);
    EXPECT_TRUE(deck.fits(event, state)) << event.event_id;
    shown.push_back(event.event_id);
  }
  expect_no_repeat_within_window(shown);
  EXPECT_TRUE(deck.shared()->recently_shown(shown.back()));
  deck.new_journey();
  EXPECT_FALSE(deck.shared()->recently_shown(shown.back()));
}

TEST(DeckDraw, LoadedEventsResolveThroughEveryDeckAndFitOnlyTheirStretches) {
  auto shared = std::make_shared<SharedDeck>();
  shared->set_content(shipped_deck());
  const FallbackDeck deck{shared};
  const auto& entry = *std::find_if(shipped_deck()->events.begin(), shipped_deck()->events.end(),
                                    [](const auto& e) { return e.segments.front() == "Blue Mountains"; });
  const auto& choice = entry.event.choices.front();
  ASSERT_TRUE(deck.get_resolution(entry.event.event_id, choice.id).has_value());
  EXPECT_FALSE(deck.get_resolution(entry.event.event_id, "no_such_choice").has_value());
  GameState state;
  state.miles_traveled = 1700;
  EXPECT_TRUE(deck.fits(entry.event, state));
  state.miles_traveled = 100;
  EXPECT_FALSE(deck.fits(entry.event, state));
  // An event the deck does not hold (a generated one) fits everywhere.
  wayfarrow::events::EventDraft generated = entry.event;
  generated.event_id = "gemini_something";
  EXPECT_TRUE(deck.fits(generated, state));
}

}  // namespace
