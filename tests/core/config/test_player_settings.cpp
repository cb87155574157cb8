/*
 * Tests for the player settings text. serialise_player_settings writes a PlayerSettings as a
 * versioned header line followed by name=value lines. parse_player_settings reads that text back
 * into a SettingsReading holding the settings and an optional problem. usable_window_size decides
 * whether a saved window size fits the current desktop. Reading is all or nothing: any flaw gives
 * default settings plus a reason instead of partly applied values.
 */
#include "core/config/player_settings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace wayfarrow::config {
namespace {

// Three samples cover the defaults, every field set (including a negative window position and a
// volume of 0), and a size with no place. Each must come back equal after serialising and parsing.
TEST(PlayerSettings, RoundTripsThroughItsText) {
  PlayerSettings everything;
  everything.window_size = WindowSize{1224, 765};
  everything.window_place = WindowPlace{-40, 12};
  everything.fullscreen = true;
  everything.maximised = true;
  everything.sound_muted = true;
  everything.sound_volume = 0;
  PlayerSettings no_place;  // as written under Wayland
  no_place.window_size = WindowSize{800, 500};
  for (const PlayerSettings& settings : {PlayerSettings{}, everything, no_place}) {
    const std::string text = serialise_player_settings(settings);
    const SettingsReading reading = parse_player_settings(text);
    // GoogleTest streams the message only when the expectation fails, which is when problem holds
    // a value, so the dereference is reached only with a value present.
    EXPECT_FALSE(reading.problem) << *reading.problem << "\n" << text;
    EXPECT_EQ(reading.settings, settings) << text;
  }
}

// Carriage returns before each line feed and an empty line are both tolerated.
TEST(PlayerSettings, ReadsWindowsLineEndsAndBlankLines) {
  const SettingsReading reading =
      parse_player_settings("wayfarrow-settings 1\r\n\r\nwindow_width=1000\r\nwindow_height=625\r\nfullscreen=1\r\n");
  EXPECT_FALSE(reading.problem);
  EXPECT_EQ(reading.settings.window_size, (WindowSize{1000, 625}));
  EXPECT_TRUE(reading.settings.fullscreen);
}

// Every kind of bad file gives the defaults and a reason, never an error.
TEST(PlayerSettings, BadTextsGiveTheDefaults) {
  // Built with append rather than operator+: GCC 12 warns falsely about the latter here.
  std::string header(SETTINGS_HEADER);
  header += '\n';
  struct Case {
    const char* what;
    std::string text;
  };
  // The rows show the checks: the header must match exactly, and the text may not exceed
  // MAX_SETTINGS_BYTES even if every line is blank (header plus MAX_SETTINGS_BYTES line feeds is
  // just over). Numbers must be whole decimal digits in range, flags and mute take only 0 or 1,
  // and the volume runs from 0 to MAX_SOUND_VOLUME. Names may not repeat or be unknown, and width
  // needs height, as x needs y. The binary text has an explicit length of 18 so its NUL bytes are
  // kept.
  const Case cases[] = {
      {"empty", ""},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n", 18)},
      {"huge", header + std::string(5000, '#') + "\n"},
      {"huge but well formed", header + std::string(MAX_SETTINGS_BYTES, '\n')},
      {"no header", "window_width=800\nwindow_height=500\n"},
      {"another version", "wayfarrow-settings 2\nwindow_width=800\nwindow_height=500\n"},
      {"cut short", header + "window_width=800\nwindow_height=50"},
      {"a word for a number", header + "window_width=wide\nwindow_height=500\n"},
      {"a fraction", header + "window_width=800.5\nwindow_height=500\n"},
      {"a true for a flag", header + "fullscreen=true\n"},
      {"a flag of 2", header + "fullscreen=2\n"},
      {"a negative size", header + "window_width=-800\nwindow_height=500\n"},
      {"a size beyond any desktop", header + "window_width=99999999999\nwindow_height=500\n"},
      {"a number with trailing text", header + "window_width=800px\nwindow_height=500\n"},
      {"an empty value", header + "window_width=\nwindow_height=500\n"},
      {"no equals sign", header + "window_width 800\n"},
      {"an unknown name", header + "api_key=secret\n"},
      {"a name given twice", header + "fullscreen=1\nfullscreen=0\n"},
      {"half a size", header + "window_width=800\n"},
      {"half a place", header + "window_x=10\n"},
      {"a mute of 2", header + "sound_muted=2\n"},
      {"a mute in words", header + "sound_muted=yes\n"},
      {"a volume above full", header + "sound_volume=11\n"},
      {"a negative volume", header + "sound_volume=-1\n"},
      {"a volume in percent", header + "sound_volume=70%\n"},
      {"a volume given twice", header + "sound_volume=3\nsound_volume=4\n"},
  };
  // Each reading must carry a problem and exactly the default settings, so a partly applied file
  // would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SettingsReading reading = parse_player_settings(c.text);
    EXPECT_TRUE(reading.problem);
    EXPECT_EQ(reading.settings, PlayerSettings{});
  }
}

// The expected text pins the order of the names and the 0/1 form of flags. An unset window place
// writes no window_x or window_y lines.
TEST(PlayerSettings, TheTextHoldsOnlyTheWindowAndTheSound) {
  PlayerSettings settings;
  settings.window_size = WindowSize{1224, 765};
  settings.sound_volume = 4;
  EXPECT_EQ(serialise_player_settings(settings),
            "wayfarrow-settings 1\nwindow_width=1224\nwindow_height=765\nfullscreen=0\nmaximised=0\n"
            "sound_muted=0\nsound_volume=4\n");
}

// Each sound name over its whole range and just past it; a file from before the game had
// sound reads as unmuted at the default volume.
TEST(PlayerSettings, ReadsTheSoundNamesInTheirRanges) {
  std::string header(SETTINGS_HEADER);
  header += '\n';
  // Walks every volume from 0 through MAX_SOUND_VOLUME inclusive; values just past that range are
  // in the bad-text table.
  for (int volume = 0; volume <= MAX_SOUND_VOLUME; ++volume) {
    SCOPED_TRACE(volume);
    const SettingsReading reading = parse_player_settings(header + "sound_volume=" + std::to_string(volume) + "\n");
    EXPECT_FALSE(reading.problem);
    EXPECT_EQ(reading.settings.sound_volume, volume);
  }
  EXPECT_TRUE(parse_player_settings(header + "sound_muted=1\n").settings.sound_muted);
  EXPECT_FALSE(parse_player_settings(header + "sound_muted=0\n").settings.sound_muted);
  // Sound lines are optional: a file without them reads with no problem, and the sound keeps its
  // defaults.
  const SettingsReading older = parse_player_settings(header + "window_width=800\nwindow_height=500\nfullscreen=0\n");
  EXPECT_FALSE(older.problem);
  EXPECT_FALSE(older.settings.sound_muted);
  EXPECT_EQ(older.settings.sound_volume, DEFAULT_SOUND_VOLUME);
}

TEST(PlayerSettings, ASavedSizeIsUsedOnlyWhereItFits) {
  struct Case {
    const char* what;
    std::optional<WindowSize> saved;
    WindowSize desktop;
    WindowSize minimum;
    std::optional<WindowSize> used;
  };
  const WindowSize desktop{1920, 1040};
  // A saved size is used only when it is at least the minimum and at most the desktop on both
  // sides, with the bounds included. So 1920×1040 on a 1920×1040 desktop is used, while 640×400
  // against an 800×500 minimum is not. A default-constructed desktop, the unknown case, gives
  // nothing even for a size that would fit.
  const Case cases[] = {
      {"fits", WindowSize{1224, 765}, desktop, WindowSize{800, 500}, WindowSize{1224, 765}},
      {"exactly the desktop", desktop, desktop, WindowSize{800, 500}, desktop},
      {"wider than the desktop", WindowSize{2560, 765}, desktop, WindowSize{800, 500}, std::nullopt},
      {"taller than the desktop", WindowSize{1224, 1600}, desktop, WindowSize{800, 500}, std::nullopt},
      {"below the minimum", WindowSize{640, 400}, desktop, WindowSize{800, 500}, std::nullopt},
      {"unknown desktop", WindowSize{1224, 765}, WindowSize{}, WindowSize{}, std::nullopt},
      {"none saved", std::nullopt, desktop, WindowSize{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings settings;
    settings.window_size = c.saved;
    EXPECT_EQ(usable_window_size(settings, c.desktop, c.minimum), c.used);
  }
}

}  // namespace
}  // namespace wayfarrow::config
