/*
 * Finds, reads and writes the player's settings file and carries settings between it and the SDL
 * window. restore_window_settings reads the file at start, applies everything but fullscreen to
 * the window and returns a SettingsKeeper holding the file's contents. observe_window turns the
 * window's current state into settings. A SettingsKeeper's offer writes them at most once per
 * interval, and flush writes what is left.
 */
#include "game/ui/settings_file.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/console.hpp"

namespace wayfarrow::ui {

using config::PlayerSettings;

namespace {

constexpr const char* SETTINGS_FILE_NAME = "settings.txt";

// False also when no video driver is running and SDL gives no name.
bool video_driver_is(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

}  // namespace

std::optional<std::filesystem::path> settings_file_path() {
  // No organisation: the folder is the game's own name.
  char* folder = SDL_GetPrefPath("", "wayfarrow");
  // SDL gives null when it cannot find or make the folder.
  if (folder == nullptr) return std::nullopt;
  std::filesystem::path path = std::filesystem::path(folder) / SETTINGS_FILE_NAME;
  // The path has copied the folder's text, so SDL's string can be freed.
  SDL_free(folder);
  return path;
}

PlayerSettings read_settings_file(const std::filesystem::path& path) {
  std::error_code error;
  // An error while checking counts as a missing file.
  if (!std::filesystem::exists(path, error)) {
    base::console_line("[Settings] No settings file yet; using the defaults");
    return PlayerSettings{};
  }
  std::ifstream file(path, std::ios::binary);
  // One byte more than the limit tells a file that is too big.
  std::string text(config::MAX_SETTINGS_BYTES + 1, '\0');
  if (file) file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets both eof and fail, so only a failure without eof is a read
  // error.
  if (!file && !file.eof()) {
    base::console_line("[Settings] Cannot read the settings file; using the defaults");
    return PlayerSettings{};
  }
  // Keeps only the bytes actually read.
  text.resize(static_cast<std::size_t>(file.gcount()));
  config::SettingsReading reading = config::parse_player_settings(text);
  if (reading.problem) {
    base::console_line("[Settings] Settings file not used (" + *reading.problem + "); using the defaults");
  }
  // The reading's settings are returned whether or not it found a problem.
  return reading.settings;
}

bool write_settings_file(const std::filesystem::path& path, const PlayerSettings& settings) {
  const std::string text = config::serialise_player_settings(settings);
  std::filesystem::path temporary = path;
  // For example "settings.txt" is written first as "settings.txt.tmp".
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    // Checked after close, so a failure while flushing the buffer is caught as well.
    if (!file) {
      base::console_line("[Settings] Cannot write the settings file");
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  // The rename replaces an existing settings file in one step.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    base::console_line("[Settings] Cannot write the settings file");
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

PlayerSettings observe_window(SDL_Window* window, PlayerSettings previous) {
  if (window == nullptr) return previous;
  const Uint32 flags = SDL_GetWindowFlags(window);
  previous.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  previous.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  // A minimised window keeps the previous size and place too, so a shrunken or hidden geometry is
  // never recorded.
  if (previous.fullscreen || previous.maximised || (flags & SDL_WINDOW_MINIMIZED) != 0) return previous;
  config::WindowSize size;
  SDL_GetWindowSize(window, &size.w, &size.h);
  // A size of zero leaves the previous size.
  if (size.w > 0 && size.h > 0) previous.window_size = size;
  if (!video_driver_is("wayland")) {
    config::WindowPlace place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    previous.window_place = place;
  }
  return previous;
}

void apply_window_settings(SDL_Window* window, const PlayerSettings& settings) {
  if (window == nullptr) return;
  // A failed lookup (negative index) falls back to the first display.
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect usable{};
  config::WindowSize desktop;
  // When the usable bounds cannot be read, `desktop` stays default-constructed.
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0) desktop = config::WindowSize{usable.w, usable.h};
  config::WindowSize minimum;
  SDL_GetWindowMinimumSize(window, &minimum.w, &minimum.h);
  const std::optional<config::WindowSize> size = config::usable_window_size(settings, desktop, minimum);
  // With no usable size the window keeps the size it was created with and is not moved either.
  if (size) SDL_SetWindowSize(window, size->w, size->h);
  if (size && settings.window_place && !video_driver_is("wayland")) {
    // Only a place where the whole window lies on one display: a display that has gone
    // since would leave the window out of sight.
    const SDL_Rect wanted{settings.window_place->x, settings.window_place->y, size->w, size->h};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect bounds{};
      SDL_Rect inside{};
      // The overlap equals the wanted rectangle only when the window lies wholly on this display.
      if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&wanted, &bounds, &inside) == SDL_TRUE &&
          inside.w == wanted.w && inside.h == wanted.h) {
        SDL_SetWindowPosition(window, wanted.x, wanted.y);
        break;
      }
    }
  }
  // Maximising and fullscreen come last, after the windowed size and place are set, so those are
  // what the window returns to.
  if (settings.maximised) SDL_MaximizeWindow(window);
  if (settings.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SettingsKeeper::SettingsKeeper(std::filesystem::path path, PlayerSettings settings,
                               std::function<Clock::time_point()> now)
    : path_(std::move(path)), settings_(settings), written_(settings), now_(std::move(now)) {}

void SettingsKeeper::offer(const PlayerSettings& settings) {
  settings_ = settings;
  if (settings_ == written_) return;
  // The first change is written at once because no write has happened yet; after a write at 0 s,
  // an offer at 0.4 s is only stored, and the next offer from 1 s on writes it (or flush does).
  if (last_write_ && now_() - *last_write_ < WRITE_INTERVAL) return;
  write();
}

void SettingsKeeper::flush() {
  if (!(settings_ == written_)) write();
}

void SettingsKeeper::write() {
  last_write_ = now_();
  // A failed write is not retried every frame: it waits for the next second like any.
  written_ = settings_;
  // Only successful writes are counted.
  if (write_settings_file(path_, settings_)) ++writes_;
}

std::optional<SettingsKeeper> restore_window_settings(SDL_Window* window) {
  const std::optional<std::filesystem::path> path = settings_file_path();
  if (!path) {
    base::console_line("[Settings] No folder for the settings file; they will not be kept");
    return std::nullopt;
  }
  const PlayerSettings saved = read_settings_file(*path);
  PlayerSettings windowed = saved;
  // Only the copy given to the window drops fullscreen; the keeper gets the saved record whole, so
  // it matches the file.
  windowed.fullscreen = false;
  apply_window_settings(window, windowed);
  return SettingsKeeper(*path, saved);
}

}  // namespace wayfarrow::ui
