/*
 * Draws an icon by asking pixel_icon_shapes for its shapes placed at (x, y) and scaled to `size`,
 * then visiting each shape's geometry with ShapeDrawer, which calls the matching primitive in that
 * shape's colour. The backdrop version differs only in passing each colour through icon_colour_on
 * first; the name version draws nothing when pixel_icon_from_name finds no icon for the name.
 */
#include "shell/pixel_icons.hpp"

#include <variant>

#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

// Draws one shape of an icon with the matching primitive.
struct ShapeDrawer {
  SDL_Renderer* renderer;
  Rgba colour;

  void operator()(const FilledRect& shape) const { fill_rect(renderer, colour, shape.rect); }
  void operator()(const FilledCircle& shape) const {
    fill_circle(renderer, colour, shape.centre, shape.radius);
  }
  void operator()(const FilledEllipse& shape) const { fill_ellipse(renderer, colour, shape.bounds); }
  void operator()(const FilledPolygon& shape) const { fill_polygon(renderer, colour, shape.points); }
  void operator()(const Line& shape) const {
    draw_line(renderer, colour, shape.from, shape.to, shape.width);
  }
  void operator()(const Arc& shape) const {
    draw_arc(renderer, colour, shape.bounds, shape.start, shape.stop, shape.width);
  }
};

}  // namespace

void draw_pixel_icon(GameUI& ui, PixelIcon icon, int x, int y, int size) {
  SDL_Renderer* renderer = ui.renderer();
  // Without a renderer nothing is drawn and the shapes are not even built.
  if (renderer == nullptr) return;
  for (const IconShape& shape : pixel_icon_shapes(icon, Point{x, y}, size)) {
    // A drawer is made per shape because each shape carries its own colour.
    std::visit(ShapeDrawer{renderer, shape.colour}, shape.geometry);
  }
}

void draw_pixel_icon_on(GameUI& ui, PixelIcon icon, int x, int y, int size, Rgba backdrop) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  for (const IconShape& shape : pixel_icon_shapes(icon, Point{x, y}, size)) {
    std::visit(ShapeDrawer{renderer, icon_colour_on(shape.colour, backdrop)}, shape.geometry);
  }
}

void draw_pixel_icon(GameUI& ui, std::string_view icon_type, int x, int y, int size) {
  if (const auto icon = pixel_icon_from_name(icon_type)) draw_pixel_icon(ui, *icon, x, y, size);
}

}  // namespace wayfarrow::ui
