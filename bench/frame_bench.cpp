// Times every screen of the game as the main loop draws it: one frame drawn and
// presented, without the 60-per-second wait, at 1600 x 1000 in a hidden window. Static
// screens are drawn whole every frame (the loop draws them once); on the travel screen
// the loop draws and presents only the bands of the video that changed while nothing
// else changes, and "travel_whole" times the whole screen; on the loading screen it
// draws and presents only the parts that moved. Prints the median and the 99th percentile in
// milliseconds per screen, then the process's resident memory. The goal is a 99th
// percentile of at most 2 ms for every screen.
//
// Then the present alone, the copy of the finished canvas into the window and showing
// it, for window sizes of three kinds: the canvas's own (a plain copy), twice its size
// (each pixel repeated) and what a 1366 x 768 screen opens (1224 x 765, smoothed), each
// for a whole frame and for the travel video's area alone.
//
// Usage: frame_bench [frames per screen, default 600 [screen ...]]. With screens named
// ("travel", "loading"), only those are timed and the present alone is left out: a
// fixed amount of work for an instruction count (valgrind --tool=callgrind). Like the
// game, it reads the travel video from its data folder (the build's bin/), whatever the
// working directory.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/layout/screen_layout.hpp"
#include "core/layout/window_fit.hpp"
#include "screen_scenes.hpp"
#include "shell/game_ui.hpp"

namespace {

double percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

std::string resident_memory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      const auto start = line.find_first_not_of(" \t", 6);
      return start == std::string::npos ? line : line.substr(start);
    }
  }
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  const std::vector<std::string> wanted(argv + std::min(argc, 2), argv + argc);
  constexpr int WARM_UP_FRAMES = 30;
  // A hidden window with SDL's dummy drivers, unless the caller decided otherwise.
  setenv("UI_HEADLESS", "1", 0);

  wayfarrow::ui::GameUI ui;
  const auto scenes = wayfarrow::bench::screen_scenes();
  std::printf("%-12s %10s %10s %10s   (%d frames each, %dx%d)\n", "screen", "median ms", "p99 ms", "max ms",
              frames, ui.width(), ui.height());
  for (const auto& scene : scenes) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), scene.name) == wanted.end()) continue;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int frame = -WARM_UP_FRAMES; frame < frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (scene.draw_changed_area && frame > -WARM_UP_FRAMES) {
        // The changed areas alone, drawn and shown, as GameUI::update_areas shows them.
        ui.show_areas(scene.draw_changed_area(ui, std::max(frame, 0)));
      } else {
        scene.draw(ui, std::max(frame, 0));
        ui.show_frame();
      }
      const auto end = std::chrono::steady_clock::now();
      if (frame >= 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::printf("%-12s %10.3f %10.3f %10.3f\n", scene.name.c_str(), percentile(times, 0.5), percentile(times, 0.99),
                *std::max_element(times.begin(), times.end()));
  }

  if (!wanted.empty()) {
    ui.quit();
    return 0;
  }
  // The present alone, on the travel screen's last frame.
  using wayfarrow::ui::Size;
  const Size canvas{ui.width(), ui.height()};
  const wayfarrow::ui::Rect video = wayfarrow::ui::travel_layout(ui.width(), ui.height()).video_area;
  struct Window {
    const char* name;
    Size size;
  };
  const Window windows[] = {
      {"1:1", canvas},
      {"x2", Size{canvas.w * 2, canvas.h * 2}},
      {"1366x768", wayfarrow::ui::start_window_size(canvas, Size{1366, 768}, {})},
  };
  std::printf("\n%-22s %10s %10s %10s   (present only, %d frames each)\n", "window", "median ms", "p99 ms",
              "max ms", frames);
  for (const Window& window : windows) {
    SDL_SetWindowSize(ui.window(), window.size.w, window.size.h);
    SDL_PumpEvents();
    for (const bool whole : {true, false}) {
      std::vector<double> times;
      times.reserve(static_cast<std::size_t>(frames));
      for (int frame = -WARM_UP_FRAMES; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (whole) {
          ui.show_frame();
        } else {
          ui.show_area(video);
        }
        const auto end = std::chrono::steady_clock::now();
        if (frame >= 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      }
      const std::string name = std::string(window.name) + " " + std::to_string(window.size.w) + "x" +
                               std::to_string(window.size.h) + (whole ? " whole" : " video");
      std::printf("%-22s %10.3f %10.3f %10.3f\n", name.c_str(), percentile(times, 0.5), percentile(times, 0.99),
                  *std::max_element(times.begin(), times.end()));
    }
  }
  std::printf("resident memory: %s\n", resident_memory().c_str());
  ui.quit();
  return 0;
}
