/*
 * Draws each scenery sprite with Canvas primitives relative to its foot point (x, base_y), scaled
 * by its size or height argument. Within a sprite the body is painted first and the lit parts,
 * rails, roof or chimney afterwards, so the later shapes lie on top.
 */
#include "scenery.hpp"

#include <algorithm>
#include <array>

namespace wayfarrow::assets {

void draw_pine(Canvas& canvas, int x, int base_y, int height, Rgb needles, Rgb lit, Rgb trunk) {
  // The trunk is a sixth of the height plus one row, e.g. height 12 gives 3 trunk rows, a crown of
  // 9 and a half-width of 3.
  const int trunk_rows = height / 6 + 1;
  canvas.vline(x, base_y - trunk_rows, base_y, trunk);
  const int crown = height - trunk_rows;
  const int half = crown / 4 + 1;
  // Three overlapping triangles, widest at the bottom; the west side catches the light.
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier starts a third of the crown higher than the one below and is half the crown tall;
    // crown 9 gives tier bottoms 0, 3 and 6 rows above the trunk, with half-widths 3, 3 and 2.
    const int tier_bottom = base_y - trunk_rows - tier * crown / 3;
    const int tier_top = tier_bottom - crown / 2;
    const int tier_half = half - tier * half / 4;
    for (int y = tier_top; y <= tier_bottom; ++y) {
      // The width grows linearly from the tier's tip to its base; max(1, ...) avoids dividing by
      // zero when a tier is one row tall.
      const int w = (y - tier_top) * tier_half / std::max(1, tier_bottom - tier_top);
      canvas.hline(x - w, x + w, y, needles);
      // The lit colour covers the western half of each row, from x - w to x - (w + 1) / 2.
      if (w > 0) canvas.hline(x - w, x - (w + 1) / 2, y, lit);
    }
  }
}

void draw_round_tree(Canvas& canvas, int x, int base_y, int size, Rgb leaves, Rgb lit, Rgb trunk) {
  canvas.fill_rect(x, base_y - size - 1, 1 + size / 3, size + 2, trunk);
  const int cy = base_y - size - size / 2 - 1;
  canvas.fill_circle(x, cy, size, leaves);
  canvas.fill_circle(x - size / 3, cy - size / 3, size / 2, lit);
  canvas.fill_circle(x + size / 2, cy + size / 4, size / 2, leaves);
}

void draw_bush(Canvas& canvas, int x, int base_y, int size, Rgb body, Rgb lit) {
  canvas.fill_ellipse(x, base_y - size / 2, size, size / 2 + 1, body);
  canvas.hline(x - size / 2, x, base_y - size + size / 3, lit);
  canvas.hline(x - size + 1, x + size - 1, base_y, body);
}

void draw_rock(Canvas& canvas, int x, int base_y, int size, Rgb body, Rgb lit) {
  canvas.fill_ellipse(x, base_y - size / 2, size, size / 2, body);
  canvas.hline(x - size + 1, x, base_y - size + 1, lit);
  canvas.hline(x - size, x + size, base_y, body);
}

void draw_tuft(Canvas& canvas, int x, int base_y, int height, Rgb blade) {
  canvas.vline(x, base_y - height + 1, base_y, blade);
  canvas.line(x - 1, base_y, x - 2, base_y - height / 2, blade);
  canvas.line(x + 1, base_y, x + 2, base_y - height / 2 - 1, blade);
}

void draw_flower(Canvas& canvas, int x, int base_y, int height, Rgb bloom, Rgb stem) {
  canvas.vline(x, base_y - height + 1, base_y, stem);
  canvas.set(x, base_y - height, bloom);
}

void draw_fence_post(Canvas& canvas, int x, int base_y, int span, Rgb wood, Rgb shade) {
  canvas.vline(x, base_y - 6, base_y, wood);
  canvas.vline(x + 1, base_y - 6, base_y, shade);
  canvas.hline(x + 2, x + span - 1, base_y - 5, wood);
  canvas.hline(x + 2, x + span - 1, base_y - 2, wood);
}

void draw_cabin(Canvas& canvas, int x, int base_y, Rgb logs, Rgb roof, Rgb window) {
  canvas.fill_rect(x, base_y - 6, 14, 7, logs);
  // Seams between the log courses, every second row, in a colour halfway between the logs and the
  // roof.
  for (int y = base_y - 5; y <= base_y; y += 2) canvas.hline(x, x + 13, y, mix(logs, roof, 0.5));
  canvas.fill_rect(x + 3, base_y - 4, 2, 2, window);
  canvas.fill_rect(x + 9, base_y - 4, 2, 4, roof);  // door
  // The roof trapezoid reaches past the 14-pixel walls on both sides and rises five rows.
  const std::array<Point, 4> roof_shape{{{x - 2, base_y - 6}, {x + 3, base_y - 11}, {x + 11, base_y - 11},
                                         {x + 16, base_y - 6}}};
  canvas.fill_polygon(roof_shape, roof);
  canvas.fill_rect(x + 11, base_y - 13, 2, 3, logs);  // chimney
}

}  // namespace wayfarrow::assets
