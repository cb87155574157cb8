// Fuzzes the settings file's reader with arbitrary file texts. Besides crashes, hangs,
// leaks and sanitizer reports, it stops on settings that do not survive being written
// and read again unchanged, or a text the reader took while naming a problem.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/config/player_settings.hpp"
#include "fuzz_player_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wayfarrow;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const config::SettingsReading reading = config::parse_player_settings(text);
  if (reading.problem) {
    fuzz::require(reading.settings == config::PlayerSettings{}, "a refused file gives the defaults");
    return 0;
  }
  const std::string written = config::serialise_player_settings(reading.settings);
  const config::SettingsReading again = config::parse_player_settings(written);
  fuzz::require(!again.problem, "what is written reads back");
  fuzz::require(again.settings == reading.settings, "settings survive a write and a read");
  return 0;
}
