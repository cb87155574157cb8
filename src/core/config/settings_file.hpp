#pragma once
// The player's settings file, the one file the game writes. Its text form and reading
// rules are config/player_settings.hpp; this is how it is read and written, wherever the
// shell finds it (SDL's per-user preference folder, shell/window_settings.hpp).
//
// Reading never fails the start: a missing, unreadable, cut-short or nonsense file gives
// the defaults and one console line saying why. Writing goes through the careful writer
// of the preference folder (preference_file.hpp): a uniquely named temporary file,
// flushed to the disk and renamed over it, so a crash mid-write or a second game writing
// at the same moment leaves a whole file. SettingsKeeper writes a changed record at most
// once a second, and at quit; a write that failed is still owed and tried again at the
// next chance (a second later) and at quit.
//
// Main thread only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/config/player_settings.hpp"

namespace wayfarrow::config {

// Reads the settings at `path`, printing one console line when they are not usable.
PlayerSettings read_settings_file(const std::filesystem::path& path);

// Writes `settings` to `path` carefully (write_file_carefully); false, with one console
// line, when that fails.
bool write_settings_file(const std::filesystem::path& path, const PlayerSettings& settings);

// Keeps the settings file in step with the settings, writing at most once a second.
class SettingsKeeper {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds WRITE_INTERVAL{1};

  // `settings` are what the file holds now (as read at start).
  SettingsKeeper(std::filesystem::path path, PlayerSettings settings,
                 std::function<Clock::time_point()> now = [] { return Clock::now(); });

  // The settings as they stand; written once a second has passed since the last write.
  void offer(const PlayerSettings& settings);
  // Writes what is still unwritten (at quit).
  void flush();

  const PlayerSettings& settings() const { return settings_; }
  // How many times the file was written, and how many writes failed.
  int writes() const { return writes_; }
  int failures() const { return failures_; }

 private:
  void write();

  std::filesystem::path path_;
  PlayerSettings settings_;
  PlayerSettings written_;
  std::function<Clock::time_point()> now_;
  std::optional<Clock::time_point> last_write_;
  int writes_ = 0;
  int failures_ = 0;
};

}  // namespace wayfarrow::config
