/*
 * Paints one of four fixed landscapes, in field coordinates, onto the renderer's current target.
 * Each scene calls its painters from back to front: sky bands, sun and clouds, far hills, bluffs
 * or peaks, the ground with its stripes, then scattered plants, stones and trees. Every primitive
 * paints over what is there, so that order is what hides the farther shapes. Scattered placements
 * come from a Scatter seeded with a constant, so each call gives the same picture. A scene's draws
 * from one Scatter run in sequence, and adding or reordering any of them moves every later
 * placement.
 */
#include "shell/screens/hunt_scene.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "core/hunt/hunt.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

using hunt::FIELD_HEIGHT;
using hunt::FIELD_WIDTH;
using hunt::HORIZON_Y;

// A small fixed generator, so that the tufts and bushes stand in the same places on
// every visit.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  int next(int low, int high) {
    // A linear congruential step; unsigned arithmetic makes it wrap modulo 2^32.
    state_ = state_ * 1664525u + 1013904223u;
    // The low 8 bits are dropped, then the remainder maps onto low..high inclusive: next(0, 9)
    // gives low + value % 10. It needs high >= low.
    return low + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(high - low + 1));
  }

 private:
  std::uint32_t state_;
};

void sky(SDL_Renderer* r, Rgba high, Rgba low) {
  // Four bands from the zenith's colour down to the horizon's, in pixel steps.
  const std::array<Rgba, 4> bands{high, lighten(high, 12), lighten(low, 0), lighten(low, 20)};
  // Each band is HORIZON_Y / 4 rows tall and is drawn one row taller, so it overlaps the band
  // below it by a row.
  const int band = HORIZON_Y / static_cast<int>(bands.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    fill_rect(r, bands[i], Rect{0, static_cast<int>(i) * band, FIELD_WIDTH, band + 1});
  }
}

// Every measure is a multiple of scale: at scale 8 the body is 96 by 24 pixels, with a grey strip
// one scale tall just beneath it.
void cloud(SDL_Renderer* r, int x, int y, int scale) {
  fill_rect(r, OFF_WHITE, Rect{x, y + 2 * scale, 12 * scale, 3 * scale});
  fill_rect(r, OFF_WHITE, Rect{x + 2 * scale, y, 6 * scale, 2 * scale});
  fill_rect(r, WHITE, Rect{x + 3 * scale, y, 3 * scale, scale});
  fill_rect(r, LIGHT_GRAY, Rect{x + scale, y + 5 * scale, 10 * scale, scale});
}

void sun(SDL_Renderer* r, Point at) {
  // A yellow disc of radius 26 inside a gold one of radius 34 leaves an 8-pixel gold rim.
  fill_circle(r, GOLD, at, 34);
  fill_circle(r, BRIGHT_YELLOW, at, 26);
}

void ground(SDL_Renderer* r, Rgba colour, Rgba stripe) {
  fill_rect(r, colour, Rect{0, HORIZON_Y, FIELD_WIDTH, FIELD_HEIGHT - HORIZON_Y});
  // Bands that widen toward the viewer give the ground its depth.
  int y = HORIZON_Y + 18;
  // Stripes start 18 rows below the horizon, and the gap grows by 14 each time: at +18, +32, +60,
  // +102 and so on, down to the field's bottom.
  for (int gap = 14; y < FIELD_HEIGHT; gap += 14) {
    fill_rect(r, stripe, Rect{0, y, FIELD_WIDTH, 3});
    y += gap;
  }
}

void tufts(SDL_Renderer* r, Scatter& s, int count, Rgba colour, Rgba tip) {
  for (int i = 0; i < count; ++i) {
    const int x = s.next(0, FIELD_WIDTH - 12);
    const int y = s.next(HORIZON_Y + 20, FIELD_HEIGHT - 12);
    const int size = 2 + (y - HORIZON_Y) / 120;  // nearer, bigger
    // Three blades that end on the same row: the main one, a shorter one two sizes to the right,
    // and a tip-coloured one one size to the left. At 240 rows below the horizon the size is 4, so
    // the main blade is 4 by 16.
    fill_rect(r, colour, Rect{x, y, size, 4 * size});
    fill_rect(r, colour, Rect{x + 2 * size, y + size, size, 3 * size});
    fill_rect(r, tip, Rect{x - size, y + 2 * size, size, 2 * size});
  }
}

// A ridge polygon runs from the horizon at the left edge, through a point every 80 pixels raised
// height / 3 to height above the horizon, back to the horizon at the right edge. Its own seeded
// Scatter fixes the outline.
void hills(SDL_Renderer* r, Rgba colour, int height, int seed) {
  Scatter s(static_cast<std::uint32_t>(seed));
  std::vector<Point> points{{0, HORIZON_Y}};
  for (int x = 0; x <= FIELD_WIDTH; x += 80) points.push_back(Point{x, HORIZON_Y - s.next(height / 3, height)});
  points.push_back(Point{FIELD_WIDTH, HORIZON_Y});
  fill_polygon(r, colour, points);
}

// A trunk size / 3 wide stands size tall on base, under a crown of three dark discs with a lighter
// highlight.
void cottonwood(SDL_Renderer* r, int x, int base, int size) {
  fill_rect(r, DARK_BROWN, Rect{x - size / 6, base - size, size / 3, size});
  fill_circle(r, FOREST_GREEN, Point{x, base - size - size / 3}, size / 2);
  fill_circle(r, FOREST_GREEN, Point{x - size / 3, base - size}, size / 3);
  fill_circle(r, FOREST_GREEN, Point{x + size / 3, base - size}, size / 3);
  fill_circle(r, GREEN, Point{x - size / 8, base - size - size / 2}, size / 5);
}

void pine(SDL_Renderer* r, int x, int base, int size) {
  fill_rect(r, DARK_BROWN, Rect{x - size / 10, base - size / 4, size / 5, size / 4});
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers narrow as they rise. For size 100 the widths are 60, 40 and 20 and the bottoms sit 25,
    // 50 and 75 above base; each tier is 50 tall, and the top one is lighter.
    const int width = size * (3 - tier) / 5;
    const int bottom = base - size / 4 - tier * size / 4;
    const std::array<Point, 3> tri{Point{x - width / 2, bottom}, Point{x + width / 2, bottom},
                                   Point{x, bottom - size / 2}};
    fill_polygon(r, tier == 2 ? FOREST_GREEN : DARK_GREEN, tri);
  }
}

void sage_bush(SDL_Renderer* r, int x, int y, int size) {
  // A 3-by-2-size ellipse with a lighter cap over its upper part and a 3-pixel brown line at its
  // foot.
  fill_ellipse(r, MOUNTAIN_GRAY, Rect{x, y, 3 * size, 2 * size});
  fill_ellipse(r, LIGHT_GRAY, Rect{x + size / 2, y, size * 3 / 2, size});
  fill_rect(r, DARK_BROWN, Rect{x + size, y + 2 * size - 2, size, 3});
}

void prairie(SDL_Renderer* r) {
  sky(r, DARK_BLUE, BLUE);
  sun(r, Point{1320, 90});
  cloud(r, 180, 60, 8);
  cloud(r, 760, 120, 6);
  hills(r, FOREST_GREEN, 40, 3);
  ground(r, PLAINS_GREEN, GREEN);
  Scatter s(17);
  // The flowers below keep drawing from the same Scatter after the tufts.
  tufts(r, s, 150, GREEN, FOREST_GREEN);
  // A few yellow flowers in the grass.
  for (int i = 0; i < 40; ++i) fill_rect(r, BRIGHT_YELLOW, Rect{s.next(0, FIELD_WIDTH), s.next(HORIZON_Y + 30, FIELD_HEIGHT - 6), 5, 5});
}

void river_bottoms(SDL_Renderer* r) {
  sky(r, DARK_BLUE, BLUE);
  cloud(r, 300, 70, 7);
  cloud(r, 1100, 40, 9);
  hills(r, FOREST_GREEN, 60, 5);
  ground(r, PLAINS_GREEN, GREEN);
  // The river behind the field, with glints.
  const std::array<Point, 4> river{Point{0, HORIZON_Y + 30}, Point{FIELD_WIDTH, HORIZON_Y + 14},
                                   Point{FIELD_WIDTH, HORIZON_Y + 52}, Point{0, HORIZON_Y + 74}};
  // The river band rises toward the right, so each glint's y drops by x / 100 to follow it.
  fill_polygon(r, RIVER_BLUE, river);
  Scatter s(29);
  for (int i = 0; i < 30; ++i) {
    const int x = s.next(0, FIELD_WIDTH - 30);
    fill_rect(r, OFF_WHITE, Rect{x, HORIZON_Y + 40 - x / 100 + s.next(-6, 6), s.next(10, 28), 3});
  }
  // Cottonwoods along the far bank, bigger at the sides.
  for (int x = 20; x < FIELD_WIDTH; x += s.next(110, 220)) cottonwood(r, x, HORIZON_Y + 18, s.next(60, 90));
  cottonwood(r, 60, FIELD_HEIGHT - 20, 170);
  cottonwood(r, FIELD_WIDTH - 80, FIELD_HEIGHT - 60, 150);
  tufts(r, s, 110, GREEN, FOREST_GREEN);
}

void sage(SDL_Renderer* r) {
  sky(r, DARK_BLUE, BLUE);
  sun(r, Point{260, 80});
  cloud(r, 1000, 70, 7);
  // Flat-topped bluffs with banded faces.
  const std::array<std::array<int, 3>, 4> bluffs{{{80, 480, 120}, {560, 380, 90}, {900, 360, 150}, {1240, 420, 110}}};
  // Each bluff is x, width, height: a trapezoid whose top is inset 40 pixels on each side, banded
  // with two orange stripes and a brown cap.
  for (const auto& [x, w, h] : bluffs) {
    const std::array<Point, 4> face{Point{x, HORIZON_Y}, Point{x + 40, HORIZON_Y - h}, Point{x + w - 40, HORIZON_Y - h},
                                    Point{x + w, HORIZON_Y}};
    fill_polygon(r, DESERT_TAN, face);
    fill_rect(r, ORANGE, Rect{x + 30, HORIZON_Y - h * 2 / 3, w - 60, 8});
    fill_rect(r, BROWN, Rect{x + 40, HORIZON_Y - h, w - 80, 6});
    fill_rect(r, ORANGE, Rect{x + 16, HORIZON_Y - h / 3, w - 32, 6});
  }
  ground(r, TAN, DESERT_TAN);
  Scatter s(41);
  for (int i = 0; i < 90; ++i) {
    const int y = s.next(HORIZON_Y + 16, FIELD_HEIGHT - 30);
    sage_bush(r, s.next(0, FIELD_WIDTH - 40), y, 6 + (y - HORIZON_Y) / 60);
  }
  for (int i = 0; i < 25; ++i) {
    fill_rect(r, GRAY, Rect{s.next(0, FIELD_WIDTH), s.next(HORIZON_Y + 20, FIELD_HEIGHT - 10), s.next(8, 18), 6});
  }
}

void timber(SDL_Renderer* r) {
  sky(r, DARK_BLUE, BLUE);
  cloud(r, 140, 40, 7);
  cloud(r, 1200, 90, 6);
  // Snow-capped peaks, then a dark line of timber at their feet.
  const std::array<std::array<int, 3>, 5> peaks{{{-100, 500, 250}, {300, 520, 200}, {650, 600, 270}, {1050, 520, 220},
                                                 {1350, 480, 240}}};
  for (const auto& [x, w, h] : peaks) {
    const std::array<Point, 3> peak{Point{x, HORIZON_Y}, Point{x + w / 2, HORIZON_Y - h}, Point{x + w, HORIZON_Y}};
    fill_polygon(r, MOUNTAIN_GRAY, peak);
    // The snow cap spans w / 4 at depth h / 4 below the summit, which is the peak's own width at
    // that depth, so it sits flush on both flanks. For w 600 and h 270 it is 150 wide and 67 deep.
    const std::array<Point, 3> snow{Point{x + w / 2 - w / 8, HORIZON_Y - h + h / 4}, Point{x + w / 2, HORIZON_Y - h},
                                    Point{x + w / 2 + w / 8, HORIZON_Y - h + h / 4}};
    fill_polygon(r, OFF_WHITE, snow);
  }
  ground(r, GREEN, FOREST_GREEN);
  Scatter s(53);
  // A row of pines 26 to 46 pixels apart along the horizon, starting just past the left edge.
  for (int x = -10; x < FIELD_WIDTH; x += s.next(26, 46)) pine(r, x, HORIZON_Y + 10, s.next(70, 110));
  // Big pines at the edges of the meadow, near the viewer.
  for (const int x : {40, 130, 1480, 1560}) pine(r, x, FIELD_HEIGHT - s.next(10, 120), s.next(180, 240));
  tufts(r, s, 90, FOREST_GREEN, DARK_GREEN);
}

}  // namespace

void paint_hunt_scene(SDL_Renderer* renderer, hunt::Ground ground_kind) {
  if (renderer == nullptr) return;
  // A Ground value outside the four cases paints nothing.
  switch (ground_kind) {
    case hunt::Ground::PRAIRIE: prairie(renderer); break;
    case hunt::Ground::RIVER_BOTTOMS: river_bottoms(renderer); break;
    case hunt::Ground::SAGE: sage(renderer); break;
    case hunt::Ground::TIMBER: timber(renderer); break;
  }
}

}  // namespace wayfarrow::ui
