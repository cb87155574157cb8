#include "app_icon.hpp"

#include "layers.hpp"
#include "palette.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

namespace {

constexpr int SIZE = ICON_CANVAS_SIZE;
constexpr int CORNER_RADIUS = 10;
constexpr int FRAME_WIDTH = 2;
constexpr int HORIZON_Y = 40;
constexpr int GROUND_Y = 53;  // where the wheels and hooves stand

// True when (x, y) lies inside a rounded square `inset` pixels in from the canvas edge.
bool inside_rounded_square(int x, int y, int inset) {
  const int radius = CORNER_RADIUS - inset;
  const int low = inset + radius;
  const int high = SIZE - 1 - inset - radius;
  if (x < inset || y < inset || x > SIZE - 1 - inset || y > SIZE - 1 - inset) return false;
  const int dx = x < low ? low - x : (x > high ? x - high : 0);
  const int dy = y < low ? low - y : (y > high ? y - high : 0);
  // Measured from pixel centres, with half a pixel of slack so the curve stays smooth.
  return 4 * (dx * dx + dy * dy) <= (2 * radius + 1) * (2 * radius + 1);
}

void paint_landscape(Canvas& canvas) {
  const SkyBand sky[] = {
      {12, DARK_BLUE}, {22, PURPLE}, {30, mix(PURPLE, ORANGE, 0.5)}, {36, ORANGE}, {HORIZON_Y, GOLD}};
  paint_sky(canvas, sky);
  canvas.fill_circle(18, 29, 6, BRIGHT_YELLOW);  // the sun, setting behind the range

  const Peak peaks[] = {{8, 18, 16}, {26, 24, 12}, {52, 15, 18}};
  PeakStyle range{};
  range.base_y = HORIZON_Y + 4;
  range.lit = MOUNTAIN_GRAY;
  range.shade = mix(MOUNTAIN_GRAY, DARK_BLUE, 0.45);
  range.snow = OFF_WHITE;
  range.snow_depth = 4;
  paint_peaks(canvas, Strip{SIZE, 0}, peaks, range);

  // Prairie in two greens, and the trail's ruts across it.
  canvas.fill_rect(0, HORIZON_Y + 4, SIZE, SIZE - HORIZON_Y - 4, PLAINS_GREEN);
  canvas.dither_rect(0, HORIZON_Y + 4, SIZE, 2, FOREST_GREEN, PLAINS_GREEN);
  canvas.fill_rect(0, GROUND_Y - 2, SIZE, 5, DESERT_TAN);
  canvas.hline(0, SIZE - 1, GROUND_Y - 2, TAN);
  canvas.hline(0, SIZE - 1, GROUND_Y + 2, mix(DESERT_TAN, BROWN, 0.5));
  for (const int x : {6, 19, 47, 58}) {  // grass tufts in front of the road
    canvas.vline(x, GROUND_Y + 5, GROUND_Y + 6, FOREST_GREEN);
    canvas.set(x - 1, GROUND_Y + 6, FOREST_GREEN);
    canvas.set(x + 1, GROUND_Y + 6, FOREST_GREEN);
  }
}

}  // namespace

Canvas paint_app_icon() {
  Canvas canvas(SIZE, SIZE);
  paint_landscape(canvas);
  // The team as the videos show it, heading west, its middle on the icon's middle.
  draw_wagon(canvas, SIZE / 2 - (TEAM_RIGHT - TEAM_LEFT) / 2, GROUND_Y, WagonPose{});

  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      if (!inside_rounded_square(x, y, 0)) {
        canvas.set(x, y, ICON_CLEAR);
      } else if (!inside_rounded_square(x, y, FRAME_WIDTH)) {
        canvas.set(x, y, DARK_BROWN);
      }
    }
  }
  return canvas;
}

}  // namespace wayfarrow::assets
