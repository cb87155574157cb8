#pragma once
// Draws the pixel-art icons (wagon, food, water, ammo, heart, cloud, cloud_off) from
// the primitives, straight onto the window over whatever is there; an icon has no
// background. The shapes themselves are in layout/pixel_icon_shapes.hpp. Main thread.

#include <string_view>

#include "core/layout/pixel_icon_shapes.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// Draws `icon` in the square (x, y, size, size).
void draw_pixel_icon(GameUI& ui, PixelIcon icon, int x, int y, int size = 24);

// Draws `icon` on a panel filled with `backdrop`, with any shape in the panel's own
// colour taking another (icon_colour_on) so the whole icon shows.
void draw_pixel_icon_on(GameUI& ui, PixelIcon icon, int x, int y, int size, Rgba backdrop);

// Draws the icon named `icon_type` exactly (case included); any other name, "money"
// among them, draws nothing.
void draw_pixel_icon(GameUI& ui, std::string_view icon_type, int x, int y, int size = 24);

}  // namespace wayfarrow::ui
