#pragma once
// Small pieces of scenery that the travel scenes scatter along their layers: trees,
// bushes, rocks, grass, flowers, fences and a settler's cabin. Each is drawn with its
// foot at (x, base_y), in the colours the scene passes, so one sprite serves every
// season and distance.

#include "canvas.hpp"
#include "rgb.hpp"

namespace wayfarrow::assets {

// A conifer of three tiers, `height` rows tall including a short trunk.
void draw_pine(Canvas& canvas, int x, int base_y, int height, Rgb needles, Rgb lit, Rgb trunk);

// A broad-leaved tree with a round crown of radius `size`.
void draw_round_tree(Canvas& canvas, int x, int base_y, int size, Rgb leaves, Rgb lit, Rgb trunk);

// A low bush (or sagebrush) `size` pixels across each way from its centre.
void draw_bush(Canvas& canvas, int x, int base_y, int size, Rgb body, Rgb lit);

// A rock with a lit top.
void draw_rock(Canvas& canvas, int x, int base_y, int size, Rgb body, Rgb lit);

// A tuft of three grass blades, the middle one `height` rows tall.
void draw_tuft(Canvas& canvas, int x, int base_y, int height, Rgb blade);

// A flower on a one-pixel stem `height` rows tall.
void draw_flower(Canvas& canvas, int x, int base_y, int height, Rgb bloom, Rgb stem);

// One post of a rail fence with its rails running `span` pixels to the right.
void draw_fence_post(Canvas& canvas, int x, int base_y, int span, Rgb wood, Rgb shade);

// A log cabin with a shingled roof and a chimney.
void draw_cabin(Canvas& canvas, int x, int base_y, Rgb logs, Rgb roof, Rgb window);

}  // namespace wayfarrow::assets
