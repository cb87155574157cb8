#include "core/config/settings_file.hpp"

#include <utility>

#include "core/base/console.hpp"
#include "core/config/preference_file.hpp"

namespace wayfarrow::config {

PlayerSettings read_settings_file(const std::filesystem::path& path) {
  const SmallFileReading file = read_small_file(path, MAX_SETTINGS_BYTES);
  if (file.missing) {
    base::console_line("[Settings] No settings file yet; using the defaults");
    return PlayerSettings{};
  }
  if (!file.text) {
    // A file over the limit is refused whole, in the words of the text's own check.
    base::console_line(file.too_big ? "[Settings] Settings file not used (the file is larger than 4 KB); using the defaults"
                                    : "[Settings] Cannot read the settings file; using the defaults");
    return PlayerSettings{};
  }
  SettingsReading reading = parse_player_settings(*file.text);
  if (reading.problem) {
    base::console_line("[Settings] Settings file not used (" + *reading.problem + "); using the defaults");
  }
  return reading.settings;
}

bool write_settings_file(const std::filesystem::path& path, const PlayerSettings& settings) {
  if (write_file_carefully(path, serialise_player_settings(settings))) return true;
  base::console_line("[Settings] Cannot write the settings file");
  return false;
}

SettingsKeeper::SettingsKeeper(std::filesystem::path path, PlayerSettings settings,
                               std::function<Clock::time_point()> now)
    : path_(std::move(path)), settings_(settings), written_(settings), now_(std::move(now)) {}

void SettingsKeeper::offer(const PlayerSettings& settings) {
  settings_ = settings;
  if (settings_ == written_) return;
  if (last_write_ && now_() - *last_write_ < WRITE_INTERVAL) return;
  write();
}

void SettingsKeeper::flush() {
  if (!(settings_ == written_)) write();
}

void SettingsKeeper::write() {
  // A failed write is not retried every frame: it waits for the next second like any,
  // and quitting tries once more.
  last_write_ = now_();
  if (write_settings_file(path_, settings_)) {
    written_ = settings_;
    ++writes_;
  } else {
    ++failures_;
  }
}

}  // namespace wayfarrow::config
