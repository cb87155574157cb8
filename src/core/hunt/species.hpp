#pragma once
// The game animals of the trail and their ways: how big each is drawn, how fast it
// walks and flees, how many go together, whether it stops to graze or darts about, and
// how much meat it gives. Plain constant data read by the hunt and its screen. Pure.

#include <array>
#include <string_view>

#include "core/hunt/sprite.hpp"
#include "core/layout/palette.hpp"

namespace wayfarrow::hunt {

enum class Species { BISON, ANTELOPE, DEER, ELK, RABBIT, GROUSE };

inline constexpr std::size_t SPECIES_COUNT = 6;

struct SpeciesTraits {
  std::string_view name;  // "bison"
  int meat_lb = 0;        // the meat one animal gives
  double walk_speed = 0;  // canvas pixels a second, unhurried
  double flee_speed = 0;  // canvas pixels a second, after a shot nearby
  int group_min = 1;      // how many cross together
  int group_max = 1;
  // Grazers stop now and then (for 1 to 3 seconds); darting animals turn every fraction
  // of a second, at any angle; the others walk a steady line.
  bool grazes = false;
  bool darts = false;
  // The colours of the sprite's body, dark, light and eye cells.
  ui::Rgba body;
  ui::Rgba dark;
  ui::Rgba light;
  ui::Rgba eye;
};

const SpeciesTraits& traits(Species species);

// The species' sprite, facing right.
const Sprite& sprite(Species species);

// The colour of a shade in the species' sprite.
ui::Rgba shade_colour(Species species, Shade shade);

}  // namespace wayfarrow::hunt
