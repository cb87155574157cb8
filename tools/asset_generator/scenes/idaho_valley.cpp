// Idaho Valley: the green Snake River valley in early summer, hazy purple ranges beyond,
// willows along the river and meadows of blue-purple camas and yellow flowers.

#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

// Layers go back to front. The river and the willows come after the middle hills, so they lie over
// them.
void paint_idaho_valley(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb haze = mix(BLUE, OFF_WHITE, 0.6);
  const SkyBand sky[] = {{20, DARK_BLUE}, {40, BLUE}, {56, mix(BLUE, OFF_WHITE, 0.4)}, {120, haze}};
  paint_sky(canvas, sky);
  const Cloud clouds[] = {{10, 26, 2}, {64, 16, 3}, {126, 30, 1}};
  paint_clouds(canvas, kit::clouds(clock), clouds, OFF_WHITE, LIGHT_GRAY);

  const Rgb range_colour = mix(mix(PURPLE, GRAY, 0.45), haze, 0.35);
  const Peak ranges[] = {{10, 44, 22}, {34, 52, 16}, {56, 40, 24}, {80, 50, 18}};
  // Snow depth 4 gives only thin caps on these distant, hazy ranges.
  PeakStyle range;
  range.base_y = 74;
  range.lit = mix(range_colour, OFF_WHITE, 0.15);
  range.shade = mix(range_colour, DARK_GRAY, 0.2);
  range.snow = mix(OFF_WHITE, haze, 0.3);
  range.snow_depth = 4;
  paint_peaks(canvas, kit::far(clock), ranges, range);

  const Strip middle = kit::middle(clock);
  const Wave mid_waves[] = {{1, 2.5, 1.9}, {2, 1.5, 0.0}, {5, 0.8, 1.0}};
  paint_hills(canvas, middle, 76, mid_waves, GREEN, mix(GREEN, PLAINS_GREEN, 0.6));
  // The Snake River winding along the valley floor, glinting.
  const int glint = clock.pose(30, 2);
  for (int x = 0; x < width; ++x) {
    // u is the column's position in the middle strip's pattern, so the river's bends scroll with
    // the hills.
    const int u = middle.pattern_x(x);
    // sin(4πu/period) makes two bends per 192-pixel period. The rounded offset is -1, 0 or 1, so
    // top stays in rows 80..82. For example, at u = 24 the sine is 1, 1.2 rounds to 1, and top is
    // 82.
    const int top = 81 + static_cast<int>(std::lround(1.2 * std::sin(4.0 * std::numbers::pi * u / middle.period)));
    canvas.vline(x, top, top + 2, RIVER_BLUE);
    // A darker bank line sits just above the water.
    canvas.set(x, top - 1, mix(GREEN, FOREST_GREEN, 0.5));
    // A sparkle appears only where the hash of pattern position and glint gives 0. Keying on u
    // keeps the sparkles fixed to the water as it scrolls.
    if (scatter_below(9, u, glint, 61u) == 0) canvas.set(x, top + 1, OFF_WHITE);
  }
  kit::scatter_along(width, middle, 9, 67u, 5, [&](int x, int i) {
    // The willows stand on row 81, the river's baseline, drawn after the water so they overlap it.
    // Sizes alternate 2 and 3 with i.
    draw_round_tree(canvas, x, 81, 2 + i % 2, FOREST_GREEN, mix(FOREST_GREEN, PLAINS_GREEN, 0.5), DARK_BROWN);
  });

  const Strip ground = kit::ground(clock);
  paint_ground(canvas, ground, kit::GROUND_TOP, canvas.height(), PLAINS_GREEN, mix(PLAINS_GREEN, GREEN, 0.6), 4);
  kit::scatter_along(width, ground, 22, 71u, 2, [&](int x, int i) {
    const int y = kit::GROUND_TOP + 2 + scatter_below(6, i, 1, 71u);
    // One flower in three (i%3 == 0) is yellow. The rest are purple.
    draw_flower(canvas, x, y, 1, i % 3 == 0 ? BRIGHT_YELLOW : PURPLE, GREEN);
  });
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, TAN, mix(TAN, DARK_BROWN, 0.45), PLAINS_GREEN);

  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, wagon_pose(clock, kit::GROUND_PX_PER_LOOP));

  // The camas meadow in front.
  const Strip near = kit::near(clock);
  const Rgb camas = mix(PURPLE, BLUE, 0.3);
  // One in three is a grass tuft (i%3 == 0). The rest are flowers 3 to 5 tall, going by the 3 +
  // scatter_below(3, …) height.
  kit::scatter_along(width, near, 44, 73u, 4, [&](int x, int i) {
    const int y = kit::FOREGROUND_TOP + 1 + scatter_below(11, i, 1, 73u);
    if (i % 3 == 0) {
      draw_tuft(canvas, x, y, 3 + scatter_below(3, i, 2, 73u), GREEN);
    } else {
      // A flower is yellow when i%5 is 1 (e.g. i = 1). Otherwise it is camas-coloured, like i = 2,
      // and gets the extra petal pixel on the next line.
      draw_flower(canvas, x, y, 3 + scatter_below(3, i, 2, 73u), i % 5 == 1 ? BRIGHT_YELLOW : camas, GREEN);
      if (i % 5 != 1) canvas.set(x - 1, y - 3, camas);
    }
  });
}

}  // namespace wayfarrow::assets
