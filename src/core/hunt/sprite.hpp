#pragma once
// The hunt's pixel art: a sprite is a small grid of cells, each drawn as one square of
// `cell` canvas pixels in one of a few shades (or left empty). The hunting screen draws
// exactly these squares, and a shot hits an animal when it lands on one of them, so what
// is hit is what is drawn. Each sprite has two frames (legs apart, legs together) and
// faces right; an animal walking left is drawn mirrored. Pure: no SDL.

#include <array>
#include <string_view>
#include <vector>

#include "core/layout/geometry.hpp"

namespace wayfarrow::hunt {

// The shade of one cell: '.' is empty; the others map to the species' colours.
enum class Shade { NONE, BODY, DARK, LIGHT, EYE };

struct Sprite {
  int columns = 0;
  int rows = 0;
  int cell = 1;  // canvas pixels per cell, both ways
  // Two frames of `rows` strings of `columns` characters each: '.' empty, 'b' body,
  // 'd' dark, 'l' light, 'e' eye.
  std::array<std::vector<std::string_view>, 2> frames;

  int width() const { return columns * cell; }
  int height() const { return rows * cell; }
};

// The shade of the cell at `column`, `row` of `frame` (0 or 1), as drawn facing right
// or mirrored; NONE outside the grid.
Shade shade_at(const Sprite& sprite, int frame, bool facing_left, int column, int row);

// Whether the pixel `local` (relative to the sprite's top left, canvas pixels) lies on a
// drawn cell.
bool covers(const Sprite& sprite, int frame, bool facing_left, ui::Point local);

// One run of cells of one shade in one row, as a rectangle relative to the sprite's top
// left: the screen draws a sprite as these.
struct ShadedRect {
  Shade shade = Shade::BODY;
  ui::Rect rect;
};
std::vector<ShadedRect> sprite_rects(const Sprite& sprite, int frame, bool facing_left);

}  // namespace wayfarrow::hunt
