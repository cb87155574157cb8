/*
 * Checks how the shell decides to run headless and how it forces SDL's dummy drivers.
 * decide_headless takes the two variable values as optionals, so its rules are tested without
 * touching the environment. The other tests use EnvGuard to set or unset UI_HEADLESS, CI and the
 * SDL driver variables, then read them back.
 */
#include "shell/headless.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <SDL.h>

#include "shell/game_ui.hpp"
#include "support/env_guard.hpp"

namespace wayfarrow::ui {
namespace {

using testing::EnvGuard;

TEST(Headless, OnlyTheExactTextOneTurnsItOnAndUiHeadlessDecidesAlone) {
  struct Case {
    const char* name;
    std::optional<std::string_view> ui_headless;
    std::optional<std::string_view> ci;
    bool expected;
  };
  // Only the exact text "1" turns headless on. When UI_HEADLESS is present, even as an empty
  // string, it alone decides and CI is ignored. CI counts only when UI_HEADLESS is absent.
  const Case cases[] = {
      {"neither variable", std::nullopt, std::nullopt, false},
      {"UI_HEADLESS 1", "1", std::nullopt, true},
      {"UI_HEADLESS 1 beats CI 0", "1", "0", true},
      {"UI_HEADLESS 0 beats CI 1", "0", "1", false},
      {"an empty UI_HEADLESS still decides", "", "1", false},
      {"CI 1 when UI_HEADLESS is absent", std::nullopt, "1", true},
      {"CI 0", std::nullopt, "0", false},
      {"the word true", "true", std::nullopt, false},
      {"the word yes", "yes", std::nullopt, false},
      {"CI true", std::nullopt, "true", false},
      {"a padded one", " 1", std::nullopt, false},
      {"one with a line feed", "1\n", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decide_headless(c.ui_headless, c.ci), c.expected);
  }
}

// The same rule is applied to the live variables: CI=1 turns headless on only while UI_HEADLESS is
// unset.
TEST(Headless, ReadsTheProcessEnvironment) {
  EnvGuard ui_headless("UI_HEADLESS");
  EnvGuard ci("CI");
  ui_headless.unset();
  ci.set("1");
  EXPECT_TRUE(headless_from_environment());
  ui_headless.set("0");
  EXPECT_FALSE(headless_from_environment());
  ui_headless.unset();
  ci.unset();
  EXPECT_FALSE(headless_from_environment());
}

TEST(Headless, DummyDriversOnlyWhereNothingIsSet) {
  EnvGuard video("SDL_VIDEODRIVER");
  EnvGuard audio("SDL_AUDIODRIVER");

  // Only unset variables get "dummy".
  video.unset();
  audio.unset();
  use_dummy_drivers_unless_set();
  EXPECT_EQ(video.current(), "dummy");
  EXPECT_EQ(audio.current(), "dummy");

  video.set("x11");
  audio.set("");  // an empty value is a value: it stays
  use_dummy_drivers_unless_set();
  EXPECT_EQ(video.current(), "x11");
  EXPECT_EQ(audio.current(), "");
}

// CI=1 alone makes GameUI run headless and set SDL_VIDEODRIVER to dummy, so SDL really opens its
// dummy video driver, while the audio driver already set to pulseaudio is kept.
TEST(Headless, CiAloneOpensAHiddenWindowOnTheDummyDriver) {
  EnvGuard ui_headless("UI_HEADLESS");
  EnvGuard ci("CI");
  EnvGuard video("SDL_VIDEODRIVER");
  EnvGuard audio("SDL_AUDIODRIVER");
  ui_headless.unset();
  ci.set("1");
  video.unset();
  audio.set("pulseaudio");

  GameUI ui;
  EXPECT_TRUE(ui.headless());
  EXPECT_EQ(video.current(), "dummy");
  EXPECT_EQ(audio.current(), "pulseaudio");
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
  ASSERT_NE(ui.window(), nullptr);
  EXPECT_NE(SDL_GetWindowFlags(ui.window()) & SDL_WINDOW_HIDDEN, 0u);
}

}  // namespace
}  // namespace wayfarrow::ui
