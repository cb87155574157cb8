/*
 * Reads and writes the player's settings text. parse_player_settings walks the lines after the
 * header, reads each known name's value with whole_number within that name's range, and at the
 * first fault gives the defaults and a reason; window sizes and places are gathered apart and kept
 * only in whole pairs. serialise_player_settings writes the form the parser reads back, and
 * usable_window_size decides whether a saved size fits the desktop.
 */
#include "core/config/player_settings.hpp"

#include <charconv>
#include <set>

namespace wayfarrow::config {

namespace {

// Sizes and places beyond these are not a desktop's.
constexpr long long MAX_SIZE = 32768;
constexpr long long MAX_PLACE = 65536;

// std::from_chars takes no '+' sign, no leading blanks and no empty text, and stop != end refuses
// trailing bytes, so "12x" and " 12" give nothing; "-5" for a width parses but falls below low.
std::optional<long long> whole_number(std::string_view text, long long low, long long high) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

SettingsReading defaults_because(std::string reason) { return SettingsReading{PlayerSettings{}, std::move(reason)}; }

}  // namespace

SettingsReading parse_player_settings(std::string_view text) {
  if (text.empty()) return defaults_because("the file is empty");
  if (text.size() > MAX_SETTINGS_BYTES) return defaults_because("the file is larger than 4 KB");
  if (text.back() != '\n') return defaults_because("the file is cut short");

  PlayerSettings settings;
  std::set<std::string_view> seen;
  std::optional<int> width, height, x, y;
  bool first = true;
  std::size_t line_number = 0;
  while (!text.empty()) {
    // Never npos: the text was checked to end in '\n', so each remaining piece holds one, and the
    // loop ends once the last line feed is removed.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != SETTINGS_HEADER) return defaults_because("it is not a settings file");
      first = false;
      continue;
    }
    // A blank line is skipped but still counted, so later reasons name the right line.
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    const std::string where = "line " + std::to_string(line_number);
    if (equals == std::string_view::npos) return defaults_because(where + " has no value");
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // The views point into the caller's text, which outlives this loop; a name given twice refuses
    // the file even when both values agree.
    if (!seen.insert(name).second) return defaults_because(where + " repeats a setting");

    std::optional<long long> number;
    if (name == "window_width" || name == "window_height") {
      number = whole_number(value, 1, MAX_SIZE);
      if (number) (name == "window_width" ? width : height) = static_cast<int>(*number);
    } else if (name == "window_x" || name == "window_y") {
      number = whole_number(value, -MAX_PLACE, MAX_PLACE);
      if (number) (name == "window_x" ? x : y) = static_cast<int>(*number);
    } else if (name == "fullscreen" || name == "maximised" || name == "sound_muted") {
      number = whole_number(value, 0, 1);
      if (number) {
        bool& flag = name == "fullscreen" ? settings.fullscreen
                     : name == "maximised" ? settings.maximised
                                           : settings.sound_muted;
        flag = *number == 1;
      }
    } else if (name == "sound_volume") {
      number = whole_number(value, 0, MAX_SOUND_VOLUME);
      if (number) settings.sound_volume = static_cast<int>(*number);
    } else {
      return defaults_because(where + " names no setting");
    }
    // Reached for a known name whose value whole_number refused, e.g. sound_volume=11 or
    // fullscreen=2.
    if (!number) return defaults_because(where + " has a value out of range");
  }
  // A size or a place counts only whole.
  if (width.has_value() != height.has_value() || x.has_value() != y.has_value()) {
    return defaults_because("a window size or place is half given");
  }
  if (width) settings.window_size = WindowSize{*width, *height};
  if (x) settings.window_place = WindowPlace{*x, *y};
  return SettingsReading{settings, std::nullopt};
}

std::string serialise_player_settings(const PlayerSettings& settings) {
  // Every line, the last included, ends in a line feed, which parse_player_settings requires of
  // the text's final byte.
  std::string text(SETTINGS_HEADER);
  text += '\n';
  auto line = [&text](std::string_view name, long long value) {
    text.append(name).append("=").append(std::to_string(value)).append("\n");
  };
  if (settings.window_size) {
    line("window_width", settings.window_size->w);
    line("window_height", settings.window_size->h);
  }
  if (settings.window_place) {
    line("window_x", settings.window_place->x);
    line("window_y", settings.window_place->y);
  }
  line("fullscreen", settings.fullscreen ? 1 : 0);
  line("maximised", settings.maximised ? 1 : 0);
  line("sound_muted", settings.sound_muted ? 1 : 0);
  line("sound_volume", settings.sound_volume);
  return text;
}

std::optional<WindowSize> usable_window_size(const PlayerSettings& settings, WindowSize desktop,
                                             WindowSize minimum) {
  // A desktop of zero or less in either direction means its size is unknown, so no saved size is
  // used.
  if (!settings.window_size || desktop.w <= 0 || desktop.h <= 0) return std::nullopt;
  const WindowSize size = *settings.window_size;
  if (size.w < minimum.w || size.h < minimum.h || size.w < 1 || size.h < 1) return std::nullopt;
  // With minimum 640x480 and a saved 800x600, a 1920x1080 desktop gives 800x600 and a 1280x540 one
  // gives nothing, as 600 > 540.
  if (size.w > desktop.w || size.h > desktop.h) return std::nullopt;
  return size;
}

}  // namespace wayfarrow::config
