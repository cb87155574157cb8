// Saves one PNG of every screen of the game into a folder, for a person to look at:
// travel with a full log, the event screen with 2, 3, 5 and 7 choices, loading,
// outcome, victory, defeat and inventory. Drawn in a hidden window at 1600 x 1000.
//
// Usage: screenshot_tool [output folder, default "screenshots"]. Like the game, it
// reads the travel video from its data folder (the build's bin/).

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/ui/game_ui.hpp"
#include "screen_scenes.hpp"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "screenshots";
  setenv("UI_HEADLESS", "1", 0);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }

  wayfarrow::ui::GameUI ui;
  int failures = 0;
  for (const auto& scene : wayfarrow::bench::screen_scenes()) {
    scene.draw(ui, 0);
    const std::filesystem::path file = folder / (scene.name + ".png");
    if (ui.save_png(file)) {
      std::printf("%s\n", file.string().c_str());
    } else {
      std::fprintf(stderr, "cannot save %s\n", file.string().c_str());
      ++failures;
    }
  }
  ui.quit();
  return failures == 0 ? 0 : 1;
}
