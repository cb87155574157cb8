#pragma once
// The player's settings that outlive a run: the window's size and place when it is an
// ordinary window, and whether it was fullscreen or maximised. The sound settings join
// the same record and the same file: mute and the volume; one reader, one file.
//
// This file is only the record and its text form, a few "name=value" lines after a
// header line, so that the reading rules are tested without SDL; the UI layer finds the
// file (SDL's per-user preference folder), reads it at start and writes it. The file
// holds nothing of the journey and never the API key.
//
// Reading is strict: an empty text, one that does not start with the header, a line
// without its line feed (a file cut short), a name not known, a value that is not a
// whole number in its range, a name given twice, or a text over MAX_SETTINGS_BYTES all
// give the defaults and a reason to print. Pure functions.

#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::config {

// The largest settings text that is read; a bigger file is not ours.
inline constexpr std::size_t MAX_SETTINGS_BYTES = 4096;

// The first line of every settings text, naming the format's version.
inline constexpr std::string_view SETTINGS_HEADER = "wayfarrow-settings 1";

// A window's size or place in desktop pixels.
struct WindowPlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

struct WindowSize {
  int w = 0;
  int h = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The volume in steps, from silent to full; Minus and Equals move it one step.
inline constexpr int MAX_SOUND_VOLUME = 10;
inline constexpr int DEFAULT_SOUND_VOLUME = 7;

struct PlayerSettings {
  // The size and place of the window when it was last an ordinary window (neither
  // maximised nor fullscreen); absent until the player has had one. The place is absent
  // where the desktop does not let a program know or choose it (Wayland).
  std::optional<WindowSize> window_size;
  std::optional<WindowPlace> window_place;
  bool fullscreen = false;
  bool maximised = false;
  // Sound: muted or not, and the volume (0 to MAX_SOUND_VOLUME).
  bool sound_muted = false;
  int sound_volume = DEFAULT_SOUND_VOLUME;
  friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// What reading a settings text gave: the settings, and when the text was not usable the
// reason, in which case the settings are the defaults.
struct SettingsReading {
  PlayerSettings settings;
  std::optional<std::string> problem;
};

SettingsReading parse_player_settings(std::string_view text);

// The text form of `settings`: the header, then one line per value that is set.
std::string serialise_player_settings(const PlayerSettings& settings);

// The saved window size if the window may open at it: at least `minimum` and at most
// `desktop` (the usable desktop area) in both directions. Nothing otherwise, and nothing
// when the desktop's size is unknown (zero).
std::optional<WindowSize> usable_window_size(const PlayerSettings& settings, WindowSize desktop,
                                             WindowSize minimum);

}  // namespace wayfarrow::config
