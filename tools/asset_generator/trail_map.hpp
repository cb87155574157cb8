#pragma once
// The map picture: a stylised map of the West with the trail from Independence to
// Oregon City, its seven stretches and their names. The game shows it in the travel
// view when it cannot play the videos. This part is pure drawing and layout: it paints
// the land, rivers, mountains and route on a canvas and lists the text labels; the PNG
// writer sets the labels in the game's typeface and saves the file.

#include <optional>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "rgb.hpp"

namespace wayfarrow::assets {

// The map has exactly the size of the game's travel view, so it is shown pixel for pixel.
inline constexpr int MAP_WIDTH = 737;
inline constexpr int MAP_HEIGHT = 550;

struct MapLabel {
  std::string text;
  int centre_x = 0;         // picture pixels
  int centre_y = 0;
  int size = 16;            // font size in pixels
  Rgb colour;
  std::optional<Rgb> plate;   // fill of a framed plate behind the text
  std::optional<Rgb> border;  // frame of the plate
};

// One stretch of the trail as the map labels it.
struct TrailStretch {
  std::string name;
  int start_miles;
  int end_miles;
};

// The seven stretches in route order, 0 to 2000 miles.
const std::vector<TrailStretch>& trail_stretches();

struct TrailMap {
  Canvas picture{MAP_WIDTH, MAP_HEIGHT};
  std::vector<MapLabel> labels;
};

// Paints the map and lays out its labels. Always the same result.
TrailMap paint_trail_map();

}  // namespace wayfarrow::assets
