/*
 * Turns sprite cells into shades, hit tests and drawing rectangles. covers and sprite_rects both
 * read cells through shade_at, so mirroring and the grid's bounds are settled in one place and the
 * hit area matches the drawn squares cell for cell.
 */
#include "core/hunt/sprite.hpp"

namespace wayfarrow::hunt {

namespace {

Shade shade_of(char c) {
  switch (c) {
    case 'b': return Shade::BODY;
    case 'd': return Shade::DARK;
    case 'l': return Shade::LIGHT;
    case 'e': return Shade::EYE;
    default: return Shade::NONE;
  }
}

}  // namespace

// Facing left, column c is read from character columns-1-c: with 16 columns, column 0 reads
// character 15. Any frame other than 0 reads frame 1.
Shade shade_at(const Sprite& sprite, int frame, bool facing_left, int column, int row) {
  if (column < 0 || row < 0 || column >= sprite.columns || row >= sprite.rows) return Shade::NONE;
  const auto& rows = sprite.frames[frame == 0 ? 0 : 1];
  if (static_cast<std::size_t>(row) >= rows.size()) return Shade::NONE;
  const std::string_view line = rows[static_cast<std::size_t>(row)];
  const int at = facing_left ? sprite.columns - 1 - column : column;
  if (static_cast<std::size_t>(at) >= line.size()) return Shade::NONE;
  return shade_of(line[static_cast<std::size_t>(at)]);
}

bool covers(const Sprite& sprite, int frame, bool facing_left, ui::Point local) {
  // Negative pixels are refused before dividing, since integer division rounds toward zero and
  // would put -3 in cell 0. A cell size under 1 would divide by zero.
  if (local.x < 0 || local.y < 0 || sprite.cell < 1) return false;
  return shade_at(sprite, frame, facing_left, local.x / sprite.cell, local.y / sprite.cell) != Shade::NONE;
}

// Merges neighbouring cells of one shade in each row. At 4 pixels a cell, "..bbbb.." gives one
// rectangle at x 8 that is 16 wide and 4 high.
std::vector<ShadedRect> sprite_rects(const Sprite& sprite, int frame, bool facing_left) {
  std::vector<ShadedRect> rects;
  for (int row = 0; row < sprite.rows; ++row) {
    int column = 0;
    while (column < sprite.columns) {
      const Shade shade = shade_at(sprite, frame, facing_left, column, row);
      int end = column + 1;
      while (end < sprite.columns && shade_at(sprite, frame, facing_left, end, row) == shade) ++end;
      if (shade != Shade::NONE) {
        rects.push_back({shade, ui::Rect{column * sprite.cell, row * sprite.cell, (end - column) * sprite.cell, sprite.cell}});
      }
      column = end;
    }
  }
  return rects;
}

}  // namespace wayfarrow::hunt
