#pragma once
// The game's 24 named colours, as the asset generator paints with them: taken from the
// game's own palette, so the travel videos and the map picture sit in the same
// pixel-art palette as the screens around them.

#include "core/layout/palette.hpp"
#include "rgb.hpp"

namespace wayfarrow::assets {

constexpr Rgb from_game_colour(ui::Rgba colour) { return Rgb{colour.r, colour.g, colour.b}; }

inline constexpr Rgb BLACK = from_game_colour(ui::BLACK);
inline constexpr Rgb WHITE = from_game_colour(ui::WHITE);
inline constexpr Rgb OFF_WHITE = from_game_colour(ui::OFF_WHITE);
inline constexpr Rgb OCEAN_BLUE = from_game_colour(ui::OCEAN_BLUE);
inline constexpr Rgb PLAINS_GREEN = from_game_colour(ui::PLAINS_GREEN);
inline constexpr Rgb FOREST_GREEN = from_game_colour(ui::FOREST_GREEN);
inline constexpr Rgb DESERT_TAN = from_game_colour(ui::DESERT_TAN);
inline constexpr Rgb MOUNTAIN_GRAY = from_game_colour(ui::MOUNTAIN_GRAY);
inline constexpr Rgb RIVER_BLUE = from_game_colour(ui::RIVER_BLUE);
inline constexpr Rgb BROWN = from_game_colour(ui::BROWN);
inline constexpr Rgb DARK_BROWN = from_game_colour(ui::DARK_BROWN);
inline constexpr Rgb TAN = from_game_colour(ui::TAN);
inline constexpr Rgb GOLD = from_game_colour(ui::GOLD);
inline constexpr Rgb BRIGHT_YELLOW = from_game_colour(ui::BRIGHT_YELLOW);
inline constexpr Rgb ORANGE = from_game_colour(ui::ORANGE);
inline constexpr Rgb RED = from_game_colour(ui::RED);
inline constexpr Rgb BRIGHT_RED = from_game_colour(ui::BRIGHT_RED);
inline constexpr Rgb GREEN = from_game_colour(ui::GREEN);
inline constexpr Rgb BLUE = from_game_colour(ui::BLUE);
inline constexpr Rgb DARK_BLUE = from_game_colour(ui::DARK_BLUE);
inline constexpr Rgb PURPLE = from_game_colour(ui::PURPLE);
inline constexpr Rgb GRAY = from_game_colour(ui::GRAY);
inline constexpr Rgb DARK_GRAY = from_game_colour(ui::DARK_GRAY);
inline constexpr Rgb LIGHT_GRAY = from_game_colour(ui::LIGHT_GRAY);

}  // namespace wayfarrow::assets
