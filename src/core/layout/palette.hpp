#pragma once
// The game's palette: twenty-four named, opaque colours shared by every screen, and
// shades of them for texts that the base colours leave unreadable on their panels.
// Rgba is a plain value with no SDL in it, so pure layout code may name colours too;
// the drawing code converts at the call. Some names share a value (RIVER_BLUE and BLUE,
// OCEAN_BLUE and DARK_BLUE, MOUNTAIN_GRAY and GRAY) and still stay separate names.

#include <algorithm>
#include <cstdint>

namespace wayfarrow::ui {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// `colour` with `amount` added to each of red, green and blue, each kept within 0..255.
// draw_panel lightens its fill by 30 for the highlight lines.
constexpr Rgba lighten(Rgba colour, int amount) {
  auto channel = [amount](std::uint8_t value) {
    return static_cast<std::uint8_t>(std::clamp(value + amount, 0, 255));
  };
  return Rgba{channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

inline constexpr Rgba BLACK{0, 0, 0};
inline constexpr Rgba WHITE{255, 255, 255};
inline constexpr Rgba OFF_WHITE{240, 234, 214};
inline constexpr Rgba OCEAN_BLUE{41, 128, 185};
inline constexpr Rgba PLAINS_GREEN{118, 215, 96};
inline constexpr Rgba FOREST_GREEN{34, 153, 84};
inline constexpr Rgba DESERT_TAN{230, 176, 88};
inline constexpr Rgba MOUNTAIN_GRAY{149, 165, 166};
inline constexpr Rgba RIVER_BLUE{52, 152, 219};
inline constexpr Rgba BROWN{139, 69, 19};
inline constexpr Rgba DARK_BROWN{92, 64, 51};
inline constexpr Rgba TAN{210, 180, 140};
inline constexpr Rgba GOLD{255, 215, 0};
inline constexpr Rgba BRIGHT_YELLOW{241, 196, 15};
inline constexpr Rgba ORANGE{230, 126, 34};
inline constexpr Rgba RED{231, 76, 60};
inline constexpr Rgba BRIGHT_RED{192, 57, 43};
inline constexpr Rgba GREEN{39, 174, 96};
inline constexpr Rgba BLUE{52, 152, 219};
inline constexpr Rgba DARK_BLUE{41, 128, 185};
inline constexpr Rgba PURPLE{155, 89, 182};
inline constexpr Rgba GRAY{149, 165, 166};
inline constexpr Rgba DARK_GRAY{52, 73, 94};
inline constexpr Rgba LIGHT_GRAY{189, 195, 199};

// Shades of the colours above, each with the hue and saturation of its base and only a
// different brightness, so a text keeps its meaning where the base colour would not
// read (contrast ratios, layout/contrast.hpp, in the comments).
// GREEN, ORANGE and RED darkened for texts on TAN panels: 4.69, 4.69 and 6.00 there.
inline constexpr Rgba DARK_GREEN{19, 82, 45};
inline constexpr Rgba DARK_ORANGE{108, 59, 16};
// Also the lock reason on a locked choice's GRAY panel: 4.63 there. RED and BRIGHT_RED
// share one hue.
inline constexpr Rgba DARK_RED{100, 33, 26};
// ORANGE darkened for the selected choice's panel: OFF_WHITE reads 4.68 on it and
// BRIGHT_YELLOW 3.39.
inline constexpr Rgba BURNT_ORANGE{156, 85, 23};
// DARK_GRAY lightened for a locked choice's number on its BLACK badge: 3.31.
inline constexpr Rgba SLATE_GRAY{70, 98, 126};
// DARK_GRAY darkened for a locked choice's text on its GRAY panel: 4.62.
inline constexpr Rgba DEEP_SLATE{41, 57, 74};
// GREEN, ORANGE and RED lightened for the health and wagon levels on the DARK_GRAY
// status panels: 4.64, 4.62 and 4.62 there.
inline constexpr Rgba LIGHT_GREEN{48, 209, 116};
inline constexpr Rgba LIGHT_ORANGE{238, 168, 105};
inline constexpr Rgba LIGHT_RED{243, 162, 154};

}  // namespace wayfarrow::ui
