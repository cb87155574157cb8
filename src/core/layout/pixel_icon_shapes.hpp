#pragma once
// The pixel-art icons as lists of shapes: the wagon, food, water, ammo, heart, the AI
// status clouds and the four weathers (sun, rain, storm, snow). Each icon is drawn in the order of its list, later shapes over
// earlier ones, inside the square (x, y, size, size); only the wagon's wheels, whose
// radius stays 5 at every size, may reach past its bottom edge. Every fraction of the
// size drops its remainder, multiplication first (2s/3 is (2 * s) / 3). Pure data, so
// the geometry is tested without a window; pixel_icons.hpp draws these shapes.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"

namespace wayfarrow::ui {

enum class PixelIcon { WAGON, FOOD, WATER, AMMO, HEART, CLOUD, CLOUD_OFF, SUN, RAIN, STORM, SNOW };

// The icon named by an exact, case-sensitive type name: "wagon", "food", "water",
// "ammo", "heart", "cloud", "cloud_off", "sun", "rain", "storm", "snow". Any other name (including "money", which the
// event log passes for money changes) names no icon and draws nothing.
std::optional<PixelIcon> pixel_icon_from_name(std::string_view name);

struct FilledRect {
  Rect rect;
  friend bool operator==(const FilledRect&, const FilledRect&) = default;
};
struct FilledCircle {
  Point centre;
  int radius = 0;
  friend bool operator==(const FilledCircle&, const FilledCircle&) = default;
};
struct FilledEllipse {
  Rect bounds;  // the ellipse is inscribed in it
  friend bool operator==(const FilledEllipse&, const FilledEllipse&) = default;
};
struct FilledPolygon {
  std::vector<Point> points;
  friend bool operator==(const FilledPolygon&, const FilledPolygon&) = default;
};
struct Line {
  Point from;
  Point to;
  int width = 1;
  friend bool operator==(const Line&, const Line&) = default;
};
// Outline of the ellipse inscribed in `bounds` from `start` to `stop`, in radians
// counter-clockwise on screen from the rightmost point.
struct Arc {
  Rect bounds;
  double start = 0.0;
  double stop = 0.0;
  int width = 1;
  friend bool operator==(const Arc&, const Arc&) = default;
};

using ShapeGeometry = std::variant<FilledRect, FilledCircle, FilledEllipse, FilledPolygon, Line, Arc>;

struct IconShape {
  Rgba colour;
  ShapeGeometry geometry;
  friend bool operator==(const IconShape&, const IconShape&) = default;
};

// The shapes of `icon` with its top left corner at `origin`, in drawing order, in
// window coordinates.
std::vector<IconShape> pixel_icon_shapes(PixelIcon icon, Point origin, int size);

// The colour a shape is drawn in on a panel of `backdrop`: its own, unless that is the
// panel's very colour, where it would not show (the food sack and the wagon's canvas
// are TAN, like the inventory's panels); then BROWN on a light panel and OFF_WHITE on a
// dark one.
Rgba icon_colour_on(Rgba colour, Rgba backdrop);

}  // namespace wayfarrow::ui
