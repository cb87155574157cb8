#pragma once
// The hunting grounds as pixel art: sky, the far country, the ground and what grows on
// it, drawn from the primitives in the palette's colours onto a field-sized target
// (field pixels, origin at the field's top left). Prairie under a wide sky, the river
// bottoms with their cottonwoods, sage flats under bluffs, and a meadow under timbered
// mountains. Fixed pictures: the same ground always looks the same. Main thread only.

#include <SDL.h>

#include "core/hunt/hunting_ground.hpp"

namespace wayfarrow::ui {

// Paints the ground's scene over the whole field on `renderer`'s current target.
void paint_hunt_scene(SDL_Renderer* renderer, hunt::Ground ground);

}  // namespace wayfarrow::ui
