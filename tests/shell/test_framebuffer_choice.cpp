// Which way a frame reaches the window: the driver's own framebuffer on X11 only, asked
// for at SDL's lowest priority so that the player's own SDL_FRAMEBUFFER_ACCELERATION
// wins. Wayland and KMSDRM have no framebuffer but the accelerated renderer's texture:
// asking for "no acceleration" there would leave the window without a surface.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <SDL.h>

#include "shell/sdl/sdl_session.hpp"
#include "support/env_guard.hpp"

namespace wayfarrow::ui {
namespace {

using testing::EnvGuard;

std::optional<std::string> hint() {
  const char* value = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

class FramebufferChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player_setting_.unset();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  void TearDown() override { SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION); }

  EnvGuard player_setting_{"SDL_FRAMEBUFFER_ACCELERATION"};
};

TEST_F(FramebufferChoiceTest, OnlyX11AsksForTheNativeFramebuffer) {
  struct Case {
    const char* driver;
    std::optional<std::string> hint;
  };
  const Case cases[] = {
      {"x11", "0"}, {"wayland", std::nullopt}, {"KMSDRM", std::nullopt}, {"dummy", std::nullopt},
      {"offscreen", std::nullopt}, {"", std::nullopt}, {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver != nullptr ? c.driver : "(no driver)");
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    EXPECT_EQ(wants_native_framebuffer(c.driver), c.hint.has_value());
    prefer_native_framebuffer(c.driver);
    EXPECT_EQ(hint(), c.hint);
  }
}

TEST_F(FramebufferChoiceTest, ThePlayersOwnSettingWins) {
  for (const char* setting : {"1", "opengl", "software", "0"}) {
    SCOPED_TRACE(setting);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    player_setting_.set(setting);
    prefer_native_framebuffer("x11");
    EXPECT_EQ(hint(), setting);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
