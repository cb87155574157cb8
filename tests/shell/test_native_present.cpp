// The window shows the software-drawn frame by the display's own path (on X11, shared
// memory): no OpenGL library is loaded, not even to probe, and the pixels shown in a
// real X window are exactly those drawn without a display. Starts its own Xvfb.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <SDL.h>

#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "shell/frame_image.hpp"
#include "shell/game_ui.hpp"
#include "shell/screens/inventory_screen.hpp"
#include "support/env_guard.hpp"
#include "support/xvfb_server.hpp"

namespace wayfarrow::ui {
namespace {

using testing::EnvGuard;
using testing::XvfbServer;

// The first library of the OpenGL stack this process has mapped, if any.
std::optional<std::string> loaded_opengl_library() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    for (const char* name : {"libGL", "libEGL", "libgallium", "swrast_dri", "libLLVM", "libglapi"}) {
      if (line.find(name) != std::string::npos) return line.substr(line.find('/'));
    }
  }
  return std::nullopt;
}

// Draws a screen with panels, pixel icons and text, shows it, and reads it back.
FrameImage shown_frame(GameUI& ui) {
  state::GameState state;
  state.add_item("itm_rope", 2);
  render_inventory_screen(ui, state, state::ItemCatalog{});
  ui.update();
  return ui.capture_frame();
}

TEST(NativePresent, ARealWindowLoadsNoOpenGlAndShowsTheSamePixelsAsNoDisplay) {
  EnvGuard headless("UI_HEADLESS");
  EnvGuard video_driver("SDL_VIDEODRIVER");
  EnvGuard display("DISPLAY");

  FrameImage in_window;
  {
    const XvfbServer server(1600, 1000);
    if (!server.available()) GTEST_SKIP() << "Xvfb cannot be started";
    headless.set("0");
    video_driver.unset();
    display.set(server.display());
    GameUI ui;
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    in_window = shown_frame(ui);
    const std::optional<std::string> opengl = loaded_opengl_library();
    EXPECT_FALSE(opengl.has_value()) << "loaded " << opengl.value_or("");
    ui.quit();
  }

  headless.set("1");
  video_driver.unset();
  GameUI ui;
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
  const FrameImage without_display = shown_frame(ui);

  ASSERT_EQ(in_window.width, without_display.width);
  ASSERT_EQ(in_window.height, without_display.height);
  ASSERT_FALSE(in_window.pixels.empty());
  int differing = 0;
  for (std::size_t i = 0; i < in_window.pixels.size(); ++i) {
    if (!(in_window.pixels[i] == without_display.pixels[i])) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace wayfarrow::ui
