// The moments of a journey and the cues they call for, as the controller reports them:
// one cue a travel day (the journey's end or a landmark in place of the wheels), one
// when an event's screen opens, one for a choice taken, one for a check passed or failed;
// none while muted, none for a restart, none for a pass that brings no new moment. And
// the sound keys: M, Minus and Equals act on every screen, before its own keys.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/runner/game_controller.hpp"
#include "core/trail/landmarks.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow;
using namespace wayfarrow::runner;
using sound::SoundCue;
using Cues = std::vector<SoundCue>;

constexpr double NO_EVENT = 0.99;
constexpr double EVENT = 0.0;

// A landmark at `mile` whose one choice "try" has a check of `difficulty` (1 always
// passes, 100 never does).
trail::Landmark checked_landmark(std::int64_t mile, int difficulty) {
  trail::Landmark l{"fort", "Test Fort", mile, "fort", "You reach Test Fort.", "", std::nullopt, std::nullopt};
  events::DeckEvent entry;
  entry.event.event_id = "landmark_fort";
  entry.event.title = "At the fort";
  entry.event.narrative = "The gate stands open.";
  entry.event.choices = {{"try", "Trade", {}}};
  events::Outcome outcome;
  outcome.success_required = events::SuccessCheck{std::nullopt, difficulty};
  outcome.success_text = "It went well.";
  outcome.failure_text = "It went badly.";
  entry.resolutions.emplace("try", events::EventResolution{"try", outcome});
  l.event = entry;
  return l;
}

struct Moments {
  explicit Moments(std::vector<trail::Landmark> landmarks = {})
      : game(wayfarrow::testing::offline_gateway(), {}, std::make_shared<const trail::Route>(std::move(landmarks))) {
    EXPECT_TRUE(game.mailbox().wait_for_workers(std::chrono::seconds(30)));
    game.take_sound_cues();
  }
  wayfarrow::testing::ConsoleCapture console;
  GameController game;
};

TEST(SoundMoments, EachMomentCallsForItsCue) {
  struct Case {
    const char* what;
    std::vector<trail::Landmark> landmarks;
    std::function<void(GameController&)> before;  // not heard
    std::function<void(GameController&)> moment;
    Cues expected;
  };
  const Case cases[] = {
      {"a travel day", {}, nullptr, [](GameController& g) { g.advance_travel(14, NO_EVENT); }, {SoundCue::TRAVEL_DAY}},
      {"a day that falls due to an event",
       {},
       nullptr,
       [](GameController& g) {
         g.advance_travel(14, NO_EVENT);
         g.advance_travel(14, EVENT);
       },
       {SoundCue::TRAVEL_DAY, SoundCue::TRAVEL_DAY, SoundCue::EVENT_DUE}},
      {"a landmark reached (its event opens)",
       {checked_landmark(10, 1)},
       nullptr,
       [](GameController& g) { g.advance_travel(14, NO_EVENT); },
       {SoundCue::LANDMARK_REACHED, SoundCue::EVENT_DUE}},
      {"a choice whose check passes",
       {checked_landmark(10, 1)},
       [](GameController& g) { g.advance_travel(14, NO_EVENT); },
       [](GameController& g) { g.handle_key(Key::RETURN); },
       {SoundCue::CHOICE_TAKEN, SoundCue::CHECK_PASSED}},
      {"a choice whose check fails",
       {checked_landmark(10, 100)},
       [](GameController& g) { g.advance_travel(14, NO_EVENT); },
       [](GameController& g) { g.handle_key(Key::RETURN); },
       {SoundCue::CHOICE_TAKEN, SoundCue::CHECK_FAILED}},
      {"victory",
       {},
       [](GameController& g) { g.game_state().miles_traveled = 1995; },
       [](GameController& g) { g.advance_travel(12, NO_EVENT); },
       {SoundCue::VICTORY}},
      {"defeat",
       {},
       [](GameController& g) { g.game_state().wagon_health = 0; },
       [](GameController& g) { g.advance_travel(12, NO_EVENT); },
       {SoundCue::DEFEAT}},
      {"a restart",
       {},
       [](GameController& g) {
         g.game_state().wagon_health = 0;
         g.advance_travel(12, NO_EVENT);
       },
       [](GameController& g) { g.handle_key(Key::R); },
       {}},
      {"keys that bring no moment",
       {},
       nullptr,
       [](GameController& g) {
         for (Key key : {Key::UP, Key::DOWN, Key::I, Key::ESCAPE, Key::OTHER, Key::NONE}) g.handle_key(key);
       },
       {}},
      {"the outcome closed",
       {checked_landmark(10, 1)},
       [](GameController& g) {
         g.advance_travel(14, NO_EVENT);
         g.handle_key(Key::RETURN);
       },
       [](GameController& g) { g.handle_key(Key::SPACE); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool muted : {false, true}) {
      SCOPED_TRACE(muted ? "muted" : "heard");
      Moments m(c.landmarks);
      if (c.before) c.before(m.game);
      // The frame that showed the state before the moment was presented: keys act.
      m.game.frame_presented();
      m.game.take_sound_cues();
      if (muted) m.game.handle_key(Key::M);
      c.moment(m.game);
      EXPECT_EQ(m.game.take_sound_cues(), muted ? Cues{} : c.expected);
      // A second take, as in a pass that brings no new moment, finds nothing.
      EXPECT_EQ(m.game.take_sound_cues(), Cues{});
    }
  }
}

TEST(SoundMoments, MutingDropsTheCuesNotYetTaken) {
  Moments m;
  m.game.advance_travel(14, NO_EVENT);
  m.game.handle_key(Key::M);
  EXPECT_EQ(m.game.take_sound_cues(), Cues{});
  m.game.handle_key(Key::M);
  m.game.advance_travel(14, NO_EVENT);
  EXPECT_EQ(m.game.take_sound_cues(), Cues{SoundCue::TRAVEL_DAY});
}

TEST(SoundMoments, WaitingCuesAreBounded) {
  Moments m;
  for (int day = 0; day < 20; ++day) m.game.advance_travel(12, NO_EVENT);
  EXPECT_EQ(m.game.take_sound_cues().size(), GameController::MAX_WAITING_CUES);
}

// The sound keys act on every screen, before its own keys, and leave the screen as it
// was: M in the inventory does not close it, Minus on the event screen selects nothing.
TEST(SoundMoments, SoundKeysWorkOnEveryScreen) {
  Moments m({checked_landmark(10, 1)});
  struct Step {
    std::function<void(GameController&)> reach;
    GameMode mode;
  };
  const Step steps[] = {
      {[](GameController&) {}, GameMode::TRAVEL},
      {[](GameController& g) { g.handle_key(Key::I); }, GameMode::INVENTORY},
      {[](GameController& g) {
         g.handle_key(Key::ESCAPE);
         g.advance_travel(14, NO_EVENT);
       },
       GameMode::EVENT},
      {[](GameController& g) {
         g.frame_presented();
         g.handle_key(Key::RETURN);
       },
       GameMode::RESOLUTION},
  };
  SoundLevel expected = m.game.sound_level();
  for (const Step& step : steps) {
    step.reach(m.game);
    ASSERT_EQ(m.game.mode(), step.mode);
    // Before the screen's first frame too: the sound keys act on nothing it shows.
    for (const Key key : {Key::M, Key::MINUS, Key::MINUS, Key::EQUALS, Key::M}) {
      m.game.handle_key(key);
      expected = after_sound_key(expected, key);
      EXPECT_EQ(m.game.sound_level(), expected);
      EXPECT_EQ(m.game.mode(), step.mode);
    }
  }
  EXPECT_EQ(m.game.sound_level().volume, config::DEFAULT_SOUND_VOLUME - 4);
  EXPECT_FALSE(m.game.sound_level().muted);
}

TEST(SoundLevel, StepsAndClamps) {
  struct Case {
    SoundLevel start;
    Key key;
    SoundLevel expected;
  };
  const Case cases[] = {
      {{false, 7}, Key::M, {true, 7}},
      {{true, 7}, Key::M, {false, 7}},
      {{false, 7}, Key::MINUS, {false, 6}},
      {{false, 7}, Key::EQUALS, {false, 8}},
      {{false, 0}, Key::MINUS, {false, 0}},
      {{false, config::MAX_SOUND_VOLUME}, Key::EQUALS, {false, config::MAX_SOUND_VOLUME}},
      {{true, 3}, Key::EQUALS, {true, 4}},  // muted stays muted; the volume it comes back to moves
      {{false, 99}, Key::NONE, {false, config::MAX_SOUND_VOLUME}},
      {{false, -5}, Key::SPACE, {false, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.start.volume) + (c.start.muted ? " muted" : ""));
    EXPECT_EQ(after_sound_key(c.start, c.key), c.expected);
  }
  for (Key key : {Key::M, Key::MINUS, Key::EQUALS}) EXPECT_TRUE(is_sound_key(key));
  for (Key key : {Key::SPACE, Key::Q, Key::OTHER, Key::NONE}) EXPECT_FALSE(is_sound_key(key));
}

TEST(SoundLevel, TheTuneIsFullOnTheTrailQuietUnderEventsAndGoneAtTheEnd) {
  EXPECT_EQ(tune_percent(GameMode::TRAVEL), 100);
  EXPECT_EQ(tune_percent(GameMode::INVENTORY), 100);
  for (GameMode mode : {GameMode::LOADING, GameMode::EVENT, GameMode::OUTCOME_WAIT, GameMode::RESOLUTION}) {
    EXPECT_GT(tune_percent(mode), 0);
    EXPECT_LT(tune_percent(mode), 100);
  }
  EXPECT_EQ(tune_percent(GameMode::GAME_OVER), 0);
}

}  // namespace
