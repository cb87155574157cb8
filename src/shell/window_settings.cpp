/*
 * Ties the player's saved window settings to an SDL window. It finds the settings file in SDL's
 * preference folder, reads the window's current flags, size and place into a PlayerSettings, and
 * sets a new window to saved values. restore_window_settings joins these at start: it reads the
 * file, applies everything but fullscreen, and returns a SettingsKeeper holding the path and the
 * values as saved. Under the Wayland video driver the position is neither read nor set.
 */
#include "shell/window_settings.hpp"

#include <algorithm>
#include <cstring>

#include "core/base/console.hpp"

namespace wayfarrow::ui {

using config::PlayerSettings;
using config::SettingsKeeper;

namespace {

constexpr const char* SETTINGS_FILE_NAME = "settings.txt";

// True only when SDL has a current video driver whose name matches `name` exactly.
bool video_driver_is(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

}  // namespace

std::optional<std::filesystem::path> settings_file_path() {
  // No organisation: the folder is the game's own name.
  char* folder = SDL_GetPrefPath("", "wayfarrow");
  // A null folder means SDL gave no preference path, and the caller then keeps no settings.
  if (folder == nullptr) return std::nullopt;
  std::filesystem::path path = std::filesystem::path(folder) / SETTINGS_FILE_NAME;
  // The path is built before the SDL-allocated string is freed.
  SDL_free(folder);
  return path;
}

PlayerSettings observe_window(SDL_Window* window, PlayerSettings previous) {
  if (window == nullptr) return previous;
  const Uint32 flags = SDL_GetWindowFlags(window);
  previous.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  previous.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  // A maximised, fullscreen or minimised window keeps the size and place from `previous`, so the
  // last ordinary size is the one kept.
  if (previous.fullscreen || previous.maximised || (flags & SDL_WINDOW_MINIMIZED) != 0) return previous;
  config::WindowSize size;
  SDL_GetWindowSize(window, &size.w, &size.h);
  // A size SDL reports as zero or negative leaves the saved size alone.
  if (size.w > 0 && size.h > 0) previous.window_size = size;
  // Wayland tells no window position, so the saved place stays as it was.
  if (!video_driver_is("wayland")) {
    config::WindowPlace place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    previous.window_place = place;
  }
  return previous;
}

void apply_window_settings(SDL_Window* window, const PlayerSettings& settings) {
  if (window == nullptr) return;
  // A negative display index from SDL falls back to display 0.
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect usable{};
  config::WindowSize desktop;
  // When the usable bounds cannot be read, `desktop` stays default-built and usable_window_size
  // decides from that.
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0) desktop = config::WindowSize{usable.w, usable.h};
  config::WindowSize minimum;
  SDL_GetWindowMinimumSize(window, &minimum.w, &minimum.h);
  const std::optional<config::WindowSize> size = config::usable_window_size(settings, desktop, minimum);
  // With no usable size the window keeps its size, and the saved place is not applied either.
  if (size) SDL_SetWindowSize(window, size->w, size->h);
  if (size && settings.window_place && !video_driver_is("wayland")) {
    // Only a place where the whole window lies on one display: a display that has gone
    // since would leave the window out of sight.
    const SDL_Rect wanted{settings.window_place->x, settings.window_place->y, size->w, size->h};
    // The first display whose bounds hold the whole rectangle wins: a 1280x800 window at 100,100
    // on a 1920x1080 display at 0,0 overlaps it by the full 1280x800, so it is placed there.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect bounds{};
      SDL_Rect inside{};
      if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&wanted, &bounds, &inside) == SDL_TRUE &&
          inside.w == wanted.w && inside.h == wanted.h) {
        SDL_SetWindowPosition(window, wanted.x, wanted.y);
        break;
      }
    }
  }
  // Maximising and fullscreen come after size and place, so the window has its ordinary size to
  // come back to.
  if (settings.maximised) SDL_MaximizeWindow(window);
  if (settings.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::optional<SettingsKeeper> restore_window_settings(SDL_Window* window) {
  const std::optional<std::filesystem::path> path = settings_file_path();
  if (!path) {
    base::console_line("[Settings] No folder for the settings file; they will not be kept");
    return std::nullopt;
  }
  const PlayerSettings saved = config::read_settings_file(*path);
  PlayerSettings windowed = saved;
  // Only the copy applied to the window loses fullscreen; the keeper gets the settings as saved.
  windowed.fullscreen = false;
  apply_window_settings(window, windowed);
  return SettingsKeeper(*path, saved);
}

}  // namespace wayfarrow::ui
