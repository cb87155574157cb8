#pragma once
// The window's side of the player's settings: where the settings file lives (SDL's
// per-user preference folder for the game: $XDG_DATA_HOME/wayfarrow/, else
// ~/.local/share/wayfarrow/ on Linux), what the window's size, place and flags are now,
// and a new window set to what was saved. Reading and writing the file itself is
// config/settings_file.hpp.
//
// Main thread only.

#include <filesystem>
#include <optional>

#include <SDL.h>

#include "core/config/player_settings.hpp"
#include "core/config/settings_file.hpp"

namespace wayfarrow::ui {

// The settings file's path, or nothing when SDL cannot give a preference folder (no
// home directory, say); the folder is made when missing.
std::optional<std::filesystem::path> settings_file_path();

// The window's settings as they stand now: the flags always, the size and place only
// while it is an ordinary window (so a maximised or fullscreen size is never kept), the
// place not at all where the video driver cannot tell it (Wayland). Fields it cannot
// tell keep their value in `previous`.
config::PlayerSettings observe_window(SDL_Window* window, config::PlayerSettings previous);

// Sets a new window to the saved settings: the saved size when it fits the usable
// desktop and the window's minimum size, the saved place when the window lies wholly on
// a display there, then maximised or fullscreen.
void apply_window_settings(SDL_Window* window, const config::PlayerSettings& settings);

// At start: reads the settings file and sets `window` to it, all but fullscreen, which
// the caller applies so that it knows the windowed size to come back to. The keeper for
// the rest of the run, or nothing when SDL gives no preference folder.
std::optional<config::SettingsKeeper> restore_window_settings(SDL_Window* window);

}  // namespace wayfarrow::ui
