/*
 * Decides what the working directory's .env may set and words the two warnings about what it could
 * not: names are matched against LOCAL_FILE_NAMES, SDL_AUDIODRIVER's value against
 * LOCAL_AUDIO_DRIVERS, and each list of refused names becomes one console line.
 */
#include "core/config/local_settings.hpp"

#include <algorithm>
#include <cstddef>

namespace wayfarrow::config {

namespace {

// A planted file may hold thousands of names, or a name a megabyte long; the line stays
// readable either way.
constexpr std::size_t MAX_LISTED_NAMES = 10;
constexpr std::size_t MAX_SHOWN_NAME_LENGTH = 64;

}  // namespace

bool allowed_in_local_file(std::string_view name) {
  return std::find(LOCAL_FILE_NAMES.begin(), LOCAL_FILE_NAMES.end(), name) != LOCAL_FILE_NAMES.end();
}

bool allowed_local_value(std::string_view name, std::string_view value) {
  // Every other name may take any value; the driver match below is exact and case-sensitive.
  if (name != "SDL_AUDIODRIVER") return true;
  return std::find(LOCAL_AUDIO_DRIVERS.begin(), LOCAL_AUDIO_DRIVERS.end(), value) != LOCAL_AUDIO_DRIVERS.end();
}

std::string refused_values_line(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string line = "Warning: The working directory's .env may set SDL_AUDIODRIVER only to ";
  for (std::size_t i = 0; i < LOCAL_AUDIO_DRIVERS.size(); ++i) {
    // With four drivers, i=1 and i=2 add ", " and i=3 adds " or ", giving "pulseaudio, pipewire,
    // alsa or dummy".
    if (i > 0) line += i + 1 == LOCAL_AUDIO_DRIVERS.size() ? " or " : ", ";
    line += LOCAL_AUDIO_DRIVERS[i];
  }
  return line + "; ignored";
}

std::string refused_names_line(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string line = "Warning: The working directory's .env may set only the game's own settings; ignored: [";
  const std::size_t listed = std::min(names.size(), MAX_LISTED_NAMES);
  for (std::size_t i = 0; i < listed; ++i) {
    if (i > 0) line += ", ";
    line += '\'';
    const std::string& name = names[i];
    if (name.size() > MAX_SHOWN_NAME_LENGTH) {
      line.append(name, 0, MAX_SHOWN_NAME_LENGTH);
      line += "...";
    } else {
      line += name;
    }
    line += '\'';
  }
  line += ']';
  // Thirteen names list the first ten, then " and 3 more".
  if (names.size() > listed) line += " and " + std::to_string(names.size() - listed) + " more";
  return line;
}

}  // namespace wayfarrow::config
