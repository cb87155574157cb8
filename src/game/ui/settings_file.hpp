#pragma once
// The player's settings file: "settings.txt" in SDL's per-user preference folder for the
// game ($XDG_DATA_HOME/wayfarrow/, else ~/.local/share/wayfarrow/ on Linux), the one
// file the game writes. Its text form and reading rules are config/player_settings.hpp;
// this is where it is found, read and written.
//
// Reading never fails the start: a missing, unreadable, cut-short or nonsense file gives
// the defaults and one console line saying why. Writing goes to a temporary file beside
// it that is then renamed over it, so a crash mid-write leaves the old file whole.
// SettingsKeeper writes a changed record at most once a second, and at quit.
//
// Main thread only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "config/player_settings.hpp"

namespace wayfarrow::ui {

// The settings file's path, or nothing when SDL cannot give a preference folder (no
// home directory, say); the folder is made when missing.
std::optional<std::filesystem::path> settings_file_path();

// Reads the settings at `path`, printing one console line when they are not usable.
config::PlayerSettings read_settings_file(const std::filesystem::path& path);

// Writes `settings` to `path` through a temporary file and a rename; false, with one
// console line, when that fails.
bool write_settings_file(const std::filesystem::path& path, const config::PlayerSettings& settings);

// The window's settings as they stand now: the flags always, the size and place only
// while it is an ordinary window (so a maximised or fullscreen size is never kept), the
// place not at all where the video driver cannot tell it (Wayland). Fields it cannot
// tell keep their value in `previous`.
config::PlayerSettings observe_window(SDL_Window* window, config::PlayerSettings previous);

// Sets a new window to the saved settings: the saved size when it fits the usable
// desktop and the window's minimum size, the saved place when the window lies wholly on
// a display there, then maximised or fullscreen.
void apply_window_settings(SDL_Window* window, const config::PlayerSettings& settings);

// Keeps the settings file in step with the settings, writing at most once a second.
class SettingsKeeper {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds WRITE_INTERVAL{1};

  // `settings` are what the file holds now (as read at start).
  SettingsKeeper(std::filesystem::path path, config::PlayerSettings settings,
                 std::function<Clock::time_point()> now = [] { return Clock::now(); });

  // The settings as they stand; written once a second has passed since the last write.
  void offer(const config::PlayerSettings& settings);
  // Writes what is still unwritten (at quit).
  void flush();

  const config::PlayerSettings& settings() const { return settings_; }
  // How many times the file was written.
  int writes() const { return writes_; }

 private:
  void write();

  std::filesystem::path path_;
  config::PlayerSettings settings_;
  config::PlayerSettings written_;
  std::function<Clock::time_point()> now_;
  std::optional<Clock::time_point> last_write_;
  int writes_ = 0;
};

// At start: reads the settings file and sets `window` to it, all but fullscreen, which
// the caller applies so that it knows the windowed size to come back to. The keeper for
// the rest of the run, or nothing when SDL gives no preference folder.
std::optional<SettingsKeeper> restore_window_settings(SDL_Window* window);

}  // namespace wayfarrow::ui
