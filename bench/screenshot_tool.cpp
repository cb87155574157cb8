// Saves one PNG of every screen of the game into a folder, for a person to look at:
// travel with a full log, the event screen with 2, 3, 5 and 7 choices, loading,
// outcome, victory, defeat and inventory. Drawn in a hidden window at 1600 x 1000.
//
// Usage: screenshot_tool [output folder, default "screenshots"] [frames [every [scene
// ...]]]. Like the game, it reads the travel video from its data folder (the build's
// bin/). With a number of frames, it draws that many frames of each scene named (all
// when none is), as the main loop draws them (the moving screens only where they
// changed), and saves every `every`-th of them (default 1) as "{scene}_{frame}.png":
// two builds' frames can be compared pixel by pixel.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "screen_scenes.hpp"
#include "shell/game_ui.hpp"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "screenshots";
  const int frames = argc > 2 ? std::max(std::atoi(argv[2]), 0) : 0;
  const int every = argc > 3 ? std::max(std::atoi(argv[3]), 1) : 1;
  const std::vector<std::string> wanted(argv + std::min(argc, 4), argv + argc);
  setenv("UI_HEADLESS", "1", 0);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }

  wayfarrow::ui::GameUI ui;
  int failures = 0;
  const auto save = [&](const std::filesystem::path& file) {
    if (ui.save_png(file)) {
      std::printf("%s\n", file.string().c_str());
    } else {
      std::fprintf(stderr, "cannot save %s\n", file.string().c_str());
      ++failures;
    }
  };
  for (const auto& scene : wayfarrow::bench::screen_scenes()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), scene.name) == wanted.end()) continue;
    scene.draw(ui, 0);
    if (frames == 0) {
      save(folder / (scene.name + ".png"));
      continue;
    }
    for (int frame = 0; frame < frames; ++frame) {
      if (frame > 0 && scene.draw_changed_area) {
        scene.draw_changed_area(ui, frame);
      } else if (frame > 0) {
        scene.draw(ui, frame);
      }
      if (frame % every == 0) save(folder / (scene.name + "_" + std::to_string(frame) + ".png"));
    }
  }
  ui.quit();
  return failures == 0 ? 0 : 1;
}
