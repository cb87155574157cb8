#pragma once
// How the status panels colour health and the wagon's condition, and how long a health
// bar's fill is. Members are green above 50, orange above 20 and red below; the wagon
// is green above 50, orange above 25 and red below. The level's number is drawn in a
// lighter shade of its colour, which reads on the dark grey panels, and the low level
// also carries a "!" after the number, so the warning does not rest on colour alone.
// Pure constexpr rules.

#include <cstdint>
#include <string_view>

#include "core/layout/palette.hpp"

namespace wayfarrow::ui {

constexpr Rgba member_health_colour(std::int64_t health) {
  if (health > 50) return GREEN;
  if (health > 20) return ORANGE;
  return RED;
}

constexpr Rgba wagon_health_colour(std::int64_t wagon_health) {
  if (wagon_health > 50) return GREEN;
  if (wagon_health > 25) return ORANGE;
  return RED;
}

// The shade of a level colour for its number on the DARK_GRAY status panels.
constexpr Rgba level_text_colour(Rgba level_colour) {
  if (level_colour == GREEN) return LIGHT_GREEN;
  if (level_colour == ORANGE) return LIGHT_ORANGE;
  if (level_colour == RED) return LIGHT_RED;
  return level_colour;
}

// The sign after a level's number that needs no colour: " !" at the low level.
constexpr std::string_view level_mark(Rgba level_colour) { return level_colour == RED ? " !" : ""; }

// The health bar is 180 pixels long for 100 health: 180 x health / 100, truncated. The
// fill drawn inside the 2-pixel outline is 4 shorter, so health 1 and 2 show nothing.
// Health outside 0..100 is kept within the bar.
constexpr int health_fill_length(std::int64_t health) {
  const std::int64_t bounded = health < 0 ? 0 : (health > 100 ? 100 : health);
  return static_cast<int>(180.0 * static_cast<double>(bounded) / 100.0);
}

}  // namespace wayfarrow::ui
