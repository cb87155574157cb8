/*
 * Describes each pixel icon as a list of coloured shapes, sized in proportion to the icon's size
 * and shifted to its top left corner. ShapeList holds that corner and adds it to every coordinate
 * as shapes are appended, so each icon case can be written in icon-local numbers.
 * pixel_icon_shapes picks one case per icon and returns the list in drawing order. The four cloud
 * icons share one body and differ only in what is drawn on top of it. icon_colour_on is applied
 * separately by the caller, shape by shape, against the panel colour.
 */
#include "core/layout/pixel_icon_shapes.hpp"

#include "core/layout/contrast.hpp"

namespace wayfarrow::ui {

namespace {

// The wagon's wheels keep this radius at every icon size.
constexpr int WAGON_WHEEL_RADIUS = 5;
// The canvas cover runs to 3.14 radians, a hair short of a half turn.
constexpr double WAGON_COVER_STOP = 3.14;

// Builds shapes relative to the icon's top left corner.
class ShapeList {
 public:
  explicit ShapeList(Point origin) : origin_(origin) {}

  // Only the corner is shifted; width and height pass through unchanged.
  void rect(Rgba colour, int left, int top, int w, int h) {
    add(colour, FilledRect{{origin_.x + left, origin_.y + top, w, h}});
  }
  void circle(Rgba colour, int cx, int cy, int radius) {
    add(colour, FilledCircle{at(cx, cy), radius});
  }
  void ellipse(Rgba colour, int left, int top, int w, int h) {
    add(colour, FilledEllipse{{origin_.x + left, origin_.y + top, w, h}});
  }
  // The points are taken by value so they can be shifted in place and moved into the shape.
  void polygon(Rgba colour, std::vector<Point> points) {
    for (Point& p : points) p = at(p.x, p.y);
    add(colour, FilledPolygon{std::move(points)});
  }
  void line(Rgba colour, Point from, Point to, int width) {
    add(colour, Line{at(from.x, from.y), at(to.x, to.y), width});
  }
  // Angles and line width pass through unchanged; only the bounds' corner moves.
  void arc(Rgba colour, int left, int top, int w, int h, double start, double stop, int width) {
    add(colour, Arc{{origin_.x + left, origin_.y + top, w, h}, start, stop, width});
  }

  // Moves the list out, so it is meant to be called once, after the last shape.
  std::vector<IconShape> take() { return std::move(shapes_); }

 private:
  // Filled in place: building a temporary IconShape and copying it in trips GCC 12's
  // maybe-uninitialized warning on the variant in optimised sanitizer builds.
  void add(Rgba colour, ShapeGeometry geometry) {
    IconShape& shape = shapes_.emplace_back();
    shape.colour = colour;
    shape.geometry = std::move(geometry);
  }

  Point at(int dx, int dy) const { return {origin_.x + dx, origin_.y + dy}; }

  Point origin_;
  std::vector<IconShape> shapes_;
};

// The three puffs and the base of both cloud icons.
void cloud_body(ShapeList& shapes, Rgba colour, int s) {
  // Three puffs and a base rectangle. For s = 24: circles at (6, 12) radius 6, (12, 8) radius 8
  // and (18, 12) radius 6, over a base (6, 12, 12, 6).
  shapes.circle(colour, s / 4, s / 2, s / 4);
  shapes.circle(colour, s / 2, s / 3, s / 3);
  shapes.circle(colour, 3 * s / 4, s / 2, s / 4);
  shapes.rect(colour, s / 4, s / 2, s / 2, s / 4);
}

}  // namespace

std::optional<PixelIcon> pixel_icon_from_name(std::string_view name) {
  // Compared one name at a time; the first exact match wins.
  if (name == "wagon") return PixelIcon::WAGON;
  if (name == "food") return PixelIcon::FOOD;
  if (name == "water") return PixelIcon::WATER;
  if (name == "ammo") return PixelIcon::AMMO;
  if (name == "heart") return PixelIcon::HEART;
  if (name == "cloud") return PixelIcon::CLOUD;
  if (name == "cloud_off") return PixelIcon::CLOUD_OFF;
  if (name == "sun") return PixelIcon::SUN;
  if (name == "rain") return PixelIcon::RAIN;
  if (name == "storm") return PixelIcon::STORM;
  if (name == "snow") return PixelIcon::SNOW;
  return std::nullopt;
}

std::vector<IconShape> pixel_icon_shapes(PixelIcon icon, Point origin, int size) {
  const int s = size;
  ShapeList shapes(origin);
  switch (icon) {
    case PixelIcon::WAGON:
      shapes.rect(DARK_BROWN, 0, s / 2, s, s / 2);                          // the bed
      shapes.arc(TAN, 0, 0, s, s / 2, 0.0, WAGON_COVER_STOP, 3);             // the canvas
      // With s = 32 the wheel centre is at y 28, and radius 5 reaches y 33, past the square's
      // bottom edge at 32.
      shapes.circle(DARK_BROWN, s / 4, s - 4, WAGON_WHEEL_RADIUS);           // rear wheel
      shapes.circle(DARK_BROWN, 3 * s / 4, s - 4, WAGON_WHEEL_RADIUS);       // front wheel
      break;
    case PixelIcon::FOOD:
      shapes.ellipse(TAN, 0, s / 3, s, 2 * s / 3);
      shapes.rect(DARK_BROWN, s / 4, s / 2, s / 8, s / 4);
      break;
    case PixelIcon::WATER:
      shapes.polygon(RIVER_BLUE, {{s / 2, 0}, {s, 2 * s / 3}, {s / 2, s}, {0, 2 * s / 3}});
      break;
    case PixelIcon::AMMO:
      shapes.rect(GOLD, s / 3, 0, s / 3, 2 * s / 3);  // the cartridge
      shapes.circle(GRAY, s / 2, 2 * s / 3, s / 4);
      break;
    case PixelIcon::HEART:
      shapes.circle(RED, s / 3, s / 3, s / 3);
      shapes.circle(RED, 2 * s / 3, s / 3, s / 3);
      shapes.polygon(RED, {{0, s / 3}, {s / 2, s}, {s, s / 3}});
      break;
    case PixelIcon::CLOUD:
      cloud_body(shapes, GREEN, s);
      // For s = 24 the check runs from (8, 12) down to (9, 16), then up to (18, 8).
      shapes.line(OFF_WHITE, {s / 3, s / 2}, {2 * s / 5, 2 * s / 3}, 2);  // the check mark
      shapes.line(OFF_WHITE, {2 * s / 5, 2 * s / 3}, {3 * s / 4, s / 3}, 2);
      break;
    case PixelIcon::CLOUD_OFF:
      cloud_body(shapes, GRAY, s);
      shapes.line(RED, {s / 3, s / 3}, {2 * s / 3, 2 * s / 3}, 3);  // the cross
      shapes.line(RED, {2 * s / 3, s / 3}, {s / 3, 2 * s / 3}, 3);
      break;
    case PixelIcon::SUN:
      shapes.line(GOLD, {s / 2, 0}, {s / 2, s - 1}, 2);  // the rays
      shapes.line(GOLD, {0, s / 2}, {s - 1, s / 2}, 2);
      shapes.line(GOLD, {s / 6, s / 6}, {5 * s / 6, 5 * s / 6}, 2);
      shapes.line(GOLD, {5 * s / 6, s / 6}, {s / 6, 5 * s / 6}, 2);
      shapes.circle(BRIGHT_YELLOW, s / 2, s / 2, s / 4);
      break;
    case PixelIcon::RAIN:
      cloud_body(shapes, GRAY, s);
      // Each drop slants two pixels left as it falls. For s = 20 the drops are (5, 16)-(3, 19),
      // (10, 16)-(8, 19) and (15, 16)-(13, 19).
      for (int i = 1; i <= 3; ++i) shapes.line(RIVER_BLUE, {i * s / 4, 4 * s / 5}, {i * s / 4 - 2, s - 1}, 2);
      break;
    case PixelIcon::STORM:
      cloud_body(shapes, GRAY, s);
      // Seven points trace the bolt: down from the cloud's middle to its tip at s - 1 and back up.
      shapes.polygon(BRIGHT_YELLOW, {{s / 2, s / 2}, {s / 3, 5 * s / 6}, {s / 2, 5 * s / 6}, {2 * s / 5, s - 1},
                                     {2 * s / 3, 2 * s / 3}, {s / 2, 2 * s / 3}, {3 * s / 5, s / 2}});
      break;
    case PixelIcon::SNOW:
      cloud_body(shapes, GRAY, s);
      // Odd flakes sit at 5s/6 and the middle flake lower at 7s/8, so the three alternate in
      // height.
      for (int i = 1; i <= 3; ++i) shapes.circle(OFF_WHITE, i * s / 4, i % 2 == 0 ? 7 * s / 8 : 5 * s / 6, 2);
      break;
  }
  return shapes.take();
}

Rgba icon_colour_on(Rgba colour, Rgba backdrop) {
  // The comparison covers alpha too, so only an exact match of all four channels is replaced.
  if (!(colour == backdrop)) return colour;
  // Light panels lie above the middle grey's luminance.
  return relative_luminance(backdrop) > 0.18 ? BROWN : OFF_WHITE;
}

}  // namespace wayfarrow::ui
