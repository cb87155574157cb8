#pragma once
// The game's application icon for the desktop's menus: the covered wagon and its oxen
// on the trail at sunset, under snow-capped peaks, inside a rounded brown frame. It is
// painted on a small canvas in the game's palette and scaled up by whole pixels, like
// the travel videos, so it keeps the game's chunky pixel-art look at every size. Pure
// painting; png_writer saves it with the corners outside the frame transparent.

#include <array>

#include "canvas.hpp"
#include "rgb.hpp"

namespace wayfarrow::assets {

// The painted canvas is this many pixels square.
inline constexpr int ICON_CANVAS_SIZE = 64;

// The square sizes written for the icon theme (scale factors 1, 2 and 4).
inline constexpr std::array<int, 3> ICON_SIZES{64, 128, 256};

// Marks the pixels outside the rounded frame, to be saved transparent. No colour of
// the palette, and no mix of two, is this pure magenta.
inline constexpr Rgb ICON_CLEAR{255, 0, 255};

// The icon at ICON_CANVAS_SIZE square.
Canvas paint_app_icon();

}  // namespace wayfarrow::assets
