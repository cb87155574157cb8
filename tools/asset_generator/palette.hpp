#pragma once
// The game's 24 named colours, as the asset generator paints with them. The travel
// videos and the map picture use these and even mixes of them, so the pictures sit
// in the same pixel-art palette as the screens around them.

#include "rgb.hpp"

namespace wayfarrow::assets {

inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb OFF_WHITE{240, 234, 214};
inline constexpr Rgb OCEAN_BLUE{41, 128, 185};
inline constexpr Rgb PLAINS_GREEN{118, 215, 96};
inline constexpr Rgb FOREST_GREEN{34, 153, 84};
inline constexpr Rgb DESERT_TAN{230, 176, 88};
inline constexpr Rgb MOUNTAIN_GRAY{149, 165, 166};
inline constexpr Rgb RIVER_BLUE{52, 152, 219};
inline constexpr Rgb BROWN{139, 69, 19};
inline constexpr Rgb DARK_BROWN{92, 64, 51};
inline constexpr Rgb TAN{210, 180, 140};
inline constexpr Rgb GOLD{255, 215, 0};
inline constexpr Rgb BRIGHT_YELLOW{241, 196, 15};
inline constexpr Rgb ORANGE{230, 126, 34};
inline constexpr Rgb RED{231, 76, 60};
inline constexpr Rgb BRIGHT_RED{192, 57, 43};
inline constexpr Rgb GREEN{39, 174, 96};
inline constexpr Rgb BLUE{52, 152, 219};
inline constexpr Rgb DARK_BLUE{41, 128, 185};
inline constexpr Rgb PURPLE{155, 89, 182};
inline constexpr Rgb GRAY{149, 165, 166};
inline constexpr Rgb DARK_GRAY{52, 73, 94};
inline constexpr Rgb LIGHT_GRAY{189, 195, 199};

}  // namespace wayfarrow::assets
