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
//
// With "--window WxH" first, the window is made that size and each picture saved is
// the window's own, as the player sees it: the canvas shown scaled (1:1, repeated
// pixels at whole scales, smoothed otherwise), with the moving screens' frames shown
// only where they changed, as the loop shows them.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "screen_scenes.hpp"
#include "shell/game_ui.hpp"

namespace {

// The window's pixels as a PNG.
bool save_window_png(SDL_Window* window, const std::filesystem::path& file) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (shown == nullptr) return false;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGB24, 0);
  if (copy == nullptr) return false;
  const bool saved = IMG_SavePNG(copy, file.string().c_str()) == 0;
  SDL_FreeSurface(copy);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<wayfarrow::ui::Size> window_size;
  if (argc > 2 && std::string(argv[1]) == "--window") {
    wayfarrow::ui::Size size;
    if (std::sscanf(argv[2], "%dx%d", &size.w, &size.h) != 2 || size.w <= 0 || size.h <= 0) {
      std::fprintf(stderr, "--window wants a size such as 1224x765\n");
      return 2;
    }
    window_size = size;
    argv += 2;
    argc -= 2;
  }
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
  if (window_size) {
    SDL_SetWindowSize(ui.window(), window_size->w, window_size->h);
    SDL_PumpEvents();
  }
  int failures = 0;
  const auto save = [&](const std::filesystem::path& file) {
    if (window_size ? save_window_png(ui.window(), file) : ui.save_png(file)) {
      std::printf("%s\n", file.string().c_str());
    } else {
      std::fprintf(stderr, "cannot save %s\n", file.string().c_str());
      ++failures;
    }
  };
  for (const auto& scene : wayfarrow::bench::screen_scenes()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), scene.name) == wanted.end()) continue;
    scene.draw(ui, 0);
    if (window_size) ui.show_frame();
    if (frames == 0) {
      save(folder / (scene.name + ".png"));
      continue;
    }
    for (int frame = 0; frame < frames; ++frame) {
      if (frame > 0 && scene.draw_changed_area) {
        const std::vector<wayfarrow::ui::Rect> changed = scene.draw_changed_area(ui, frame);
        if (window_size) ui.show_areas(changed);
      } else if (frame > 0) {
        scene.draw(ui, frame);
        if (window_size) ui.show_frame();
      }
      if (frame % every == 0) save(folder / (scene.name + "_" + std::to_string(frame) + ".png"));
    }
  }
  ui.quit();
  return failures == 0 ? 0 : 1;
}
