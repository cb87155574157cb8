// The main loop presents a frame only when the screen would change: a static screen is
// drawn once, and once more after anything it shows changes. Runs the real loop on a
// hidden window, off-line.

#include "shell/loop/wayfarrow_game.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "shell/travel_video.hpp"
#include "support/env_guard.hpp"
#include "support/held_workers.hpp"

namespace wayfarrow::runner {
namespace {

using testing::EnvGuard;
using testing::HeldWorkers;

constexpr int PASSES = 4;

void push_key(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

void push_window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  SDL_PushEvent(&event);
}

void push_wheel(int amount) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = amount;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

// Each test plays its own game, built fresh on the trail's first day: nothing one test
// does to the journey, the screen or the event queue reaches the next.
class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Off-line: events and outcomes come from the deck, at once.
    key_guard_.unset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    held() = std::make_shared<HeldWorkers>();
    game() = std::make_unique<WayfarrowGame>(HeldWorkers::services(held()));
    ASSERT_TRUE(controller().mailbox().wait_for_workers(std::chrono::seconds(30)));
    ASSERT_EQ(controller().mode(), GameMode::TRAVEL);
    // The trail is shown before the test starts.
    frames_in(PASSES);
  }
  void TearDown() override {
    held()->release();
    game().reset();
    held().reset();
  }

  // An event falls due with none delivered and its worker held back: the loading screen
  // waits (its time-out is seconds away).
  static void wait_on_the_loading_screen() {
    GameController& c = controller();
    ASSERT_TRUE(c.mailbox().wait_for_workers(std::chrono::seconds(30)));
    {
      const std::lock_guard lock(c.mailbox().mutex);
      c.mailbox().event.reset();
    }
    held()->hold();
    c.trigger_event(Clock::now());
    ASSERT_EQ(c.mode(), GameMode::LOADING);
  }

  static std::shared_ptr<HeldWorkers>& held() {
    static std::shared_ptr<HeldWorkers> workers;
    return workers;
  }

  // Frames presented over `passes` passes of the loop.
  static long long frames_in(int passes) {
    const long long before = game()->ui().frames_presented();
    for (int i = 0; i < passes; ++i) game()->run_pass();
    return game()->ui().frames_presented() - before;
  }

  static GameController& controller() { return game()->controller(); }

  // The current test's game (the cases' lambdas reach it without a capture).
  static std::unique_ptr<WayfarrowGame>& game() {
    static std::unique_ptr<WayfarrowGame> instance;
    return instance;
  }

  EnvGuard key_guard_{"GEMINI_API_KEY"};
};

TEST_F(MainLoopTest, AStaticScreenIsDrawnOnceAndAgainAfterEachChange) {
  // The travel screen stands still on day 1 (and a build without video shows a picture).
  ASSERT_EQ(controller().mode(), GameMode::TRAVEL);
  EXPECT_EQ(frames_in(PASSES), 0) << "an unchanged screen is not drawn again";

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the journey's state", [] { controller().game_state().food -= 1; }},
      {"a party member's health", [] { controller().game_state().party[2].health -= 5; }},
      {"an item in the wagon", [] { controller().game_state().add_item("itm_rope", 1); }},
      {"a log line", [] { controller().event_log().add_to_log("A hawk circles overhead."); }},
      {"the log's scroll offset", [] { controller().event_log().scroll_by(1); }},
      {"the Up arrow", [] { push_key(SDLK_UP); }},
      {"the mouse wheel", [] { push_wheel(1); }},
      {"the window shown again", [] { push_window_event(SDL_WINDOWEVENT_SHOWN); }},
      {"the window exposed", [] { push_window_event(SDL_WINDOWEVENT_EXPOSED); }},
      {"the window restored", [] { push_window_event(SDL_WINDOWEVENT_RESTORED); }},
      {"the window resized", [] { push_window_event(SDL_WINDOWEVENT_SIZE_CHANGED); }},
      {"the sound muted (the Controls panel reads Muted)", [] { push_key(SDLK_m); }},
      {"the sound back", [] { push_key(SDLK_m); }},
      {"another mode", [] { push_key(SDLK_i); }},
      {"back to the trail", [] { push_key(SDLK_ESCAPE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(frames_in(PASSES), 1);
  }
}

TEST_F(MainLoopTest, KeysThatChangeNothingDrawNothing) {
  ASSERT_EQ(controller().mode(), GameMode::TRAVEL);
  // The volume shows on no screen.
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_x, SDLK_RETURN, SDLK_MINUS, SDLK_EQUALS}) {
    push_key(key);
    EXPECT_EQ(frames_in(PASSES), 0) << SDL_GetKeyName(key);
  }
  // Mouse motion and a window losing focus change nothing on the screen either.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  SDL_PushEvent(&motion);
  push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(frames_in(PASSES), 0);
}

TEST_F(MainLoopTest, TheEventScreenRedrawsWhenTheSelectionMoves) {
  ASSERT_TRUE(controller().mailbox().wait_for_workers(std::chrono::seconds(10)));
  controller().trigger_event(Clock::now());
  // The deck's event is current at once, or after the loading step adopts it.
  for (int i = 0; i < 600 && controller().mode() != GameMode::EVENT; ++i) game()->run_pass();
  ASSERT_EQ(controller().mode(), GameMode::EVENT);
  ASSERT_GE(controller().current_event()->choices.size(), 2u);
  frames_in(1);
  EXPECT_EQ(frames_in(PASSES), 0);

  push_key(SDLK_DOWN);
  EXPECT_EQ(frames_in(PASSES), 1);
  EXPECT_EQ(controller().selected_choice_index(), 1u);
  push_key(SDLK_UP);
  EXPECT_EQ(frames_in(PASSES), 1);
  EXPECT_EQ(frames_in(PASSES), 0);
}

// M mutes and unmutes on every screen, before the screen's own keys, and the travel
// screen's Controls panel and the window's settings follow; Minus and Equals step the
// volume.
TEST_F(MainLoopTest, TheSoundKeysWorkOnEveryScreen) {
  const int volume = controller().sound_level().volume;
  push_key(SDLK_m);
  game()->run_pass();
  EXPECT_TRUE(controller().sound_level().muted);
  EXPECT_TRUE(game()->ui().sound_muted()) << "the hint reads Muted";
  push_key(SDLK_i);
  game()->run_pass();
  ASSERT_EQ(controller().mode(), GameMode::INVENTORY);
  push_key(SDLK_m);
  game()->run_pass();
  EXPECT_FALSE(controller().sound_level().muted);
  EXPECT_FALSE(game()->ui().sound_muted());
  EXPECT_EQ(controller().mode(), GameMode::INVENTORY) << "M is no key of the inventory's";
  for (const SDL_Keycode key : {SDLK_MINUS, SDLK_KP_MINUS, SDLK_EQUALS}) {
    push_key(key);
    game()->run_pass();
  }
  EXPECT_EQ(controller().sound_level().volume, volume - 1);
  EXPECT_EQ(game()->ui().sound_level().volume, volume - 1);
}

TEST_F(MainLoopTest, TheLoadingScreenAnimatesEveryFrame) {
  wait_on_the_loading_screen();
  EXPECT_EQ(frames_in(PASSES), PASSES);
}

// While the travel video plays, each pass of the loop shows the file's next frame, one
// frame per tick as always (the landscape stands where it always stood at every tick),
// and presents exactly the ticks whose picture changed: the generated landscapes move
// in every frame. Last in this file: from here on the video plays for the whole run.
TEST_F(MainLoopTest, TheTravelVideoShowsTheNextFrameEveryTickAndPresentsEachChange) {
  ui::TravelVideo* video = game()->ui().travel_video();
  ASSERT_NE(video, nullptr);
  if (!video->has_video()) GTEST_SKIP() << "built without the video decoder";
  controller().advance_travel(15, 0.99);  // day 2: the video plays
  ASSERT_EQ(controller().mode(), GameMode::TRAVEL);
  frames_in(2);
#ifdef WAYFARROW_TESTS_HAVE_TRAVEL_VIDEOS
  ASSERT_TRUE(video->playing()) << "this build drew the travel videos, yet none plays";
#else
  if (!video->playing()) GTEST_SKIP() << "this build draws no travel videos";
#endif
  constexpr std::int64_t LOOP_FRAMES = 480;
  std::int64_t shown = video->shown_frame_number();
  int changed = 0;
  long long presented = 0;
  for (int tick = 1; tick <= 60; ++tick) {
    const long long frames = frames_in(1);
    presented += frames;
    EXPECT_EQ(video->shown_frame_number(), (shown + 1) % LOOP_FRAMES) << "tick " << tick;
    shown = video->shown_frame_number();
    if (!video->changed_rows().empty()) ++changed;
    EXPECT_EQ(frames, video->changed_rows().empty() ? 0 : 1) << "tick " << tick;
  }
  EXPECT_EQ(presented, changed);
  EXPECT_EQ(changed, 60);
}

}  // namespace
}  // namespace wayfarrow::runner
