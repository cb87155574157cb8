#include "core/config/settings_file.hpp"

#include <fstream>
#include <system_error>
#include <utility>

#include "core/base/console.hpp"

namespace wayfarrow::config {

PlayerSettings read_settings_file(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    base::console_line("[Settings] No settings file yet; using the defaults");
    return PlayerSettings{};
  }
  std::ifstream file(path, std::ios::binary);
  // One byte more than the limit tells a file that is too big.
  std::string text(MAX_SETTINGS_BYTES + 1, '\0');
  if (file) file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file && !file.eof()) {
    base::console_line("[Settings] Cannot read the settings file; using the defaults");
    return PlayerSettings{};
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  SettingsReading reading = parse_player_settings(text);
  if (reading.problem) {
    base::console_line("[Settings] Settings file not used (" + *reading.problem + "); using the defaults");
  }
  return reading.settings;
}

bool write_settings_file(const std::filesystem::path& path, const PlayerSettings& settings) {
  const std::string text = serialise_player_settings(settings);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
      base::console_line("[Settings] Cannot write the settings file");
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    base::console_line("[Settings] Cannot write the settings file");
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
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
  last_write_ = now_();
  // A failed write is not retried every frame: it waits for the next second like any.
  written_ = settings_;
  if (write_settings_file(path_, settings_)) ++writes_;
}

}  // namespace wayfarrow::config
