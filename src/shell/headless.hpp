#pragma once
// Whether the game runs without a visible window (tests, CI). The decision reads two
// environment variables: UI_HEADLESS, when it exists, decides alone; otherwise CI does;
// with neither, the window is visible. Only the exact text "1" turns headless mode on
// ("true", "yes" and "0" do not). In headless mode SDL's video and audio drivers are set
// to "dummy" unless a value (even an empty one) is already there, before SDL starts.
// No SDL here; main thread, before the window opens.

#include <optional>
#include <string_view>

namespace wayfarrow::ui {

// The decision itself, from the two variables' values (absent when unset).
bool decide_headless(std::optional<std::string_view> ui_headless, std::optional<std::string_view> ci);

// The decision from the process environment.
bool headless_from_environment();

// Sets SDL_VIDEODRIVER and SDL_AUDIODRIVER to "dummy" where they are not set at all.
void use_dummy_drivers_unless_set();

}  // namespace wayfarrow::ui
