// Eastern Plains: rolling green prairie under a summer sky, oak groves on the hills
// and wildflowers in the long grass.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

// Paints back to front, so each later call covers what came before: sky, sun, clouds, far hills,
// middle hills with groves, ground flowers, trail, wagon, and last the foreground grass. Moving a
// call changes which layer hides which.
void paint_eastern_plains(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb haze = mix(BLUE, OFF_WHITE, 0.55);
  const SkyBand sky[] = {{22, DARK_BLUE}, {44, BLUE}, {60, mix(BLUE, OFF_WHITE, 0.3)}, {120, haze}};
  paint_sky(canvas, sky);
  // A radius-7 pale halo with a radius-5 gold disc drawn over it, which leaves a two-pixel ring.
  canvas.fill_circle(130, 16, 7, mix(BRIGHT_YELLOW, OFF_WHITE, 0.5));
  canvas.fill_circle(130, 16, 5, GOLD);

  const Cloud clouds[] = {{18, 22, 3}, {70, 32, 2}, {118, 12, 1}};
  paint_clouds(canvas, kit::clouds(clock), clouds, OFF_WHITE, LIGHT_GRAY);

  const Strip far = kit::far(clock);
  const Wave far_waves[] = {{1, 4.0, 0.4}, {3, 2.0, 1.7}, {5, 1.0, 0.2}};
  paint_hills(canvas, far, 70, far_waves, mix(FOREST_GREEN, haze, 0.55), mix(PLAINS_GREEN, haze, 0.5));

  const Strip middle = kit::middle(clock);
  const Wave mid_waves[] = {{1, 3.0, 0.0}, {2, 2.5, 1.3}, {5, 1.0, 0.4}};
  // The groves below pass these same waves and baseline 80 to hill_top, so they stay rooted on
  // this outline. Change both together.
  paint_hills(canvas, middle, 80, mid_waves, GREEN, mix(GREEN, PLAINS_GREEN, 0.6));
  // Oak groves standing on the hill line.
  for (const int grove : {22, 30, 36, 96, 150, 157}) {
    repeat_across(width, middle, grove, 8, [&](int x) {
      // The size is keyed only on the tree's pattern position, so each tree keeps the same size in
      // every frame.
      const int size = 2 + scatter_below(2, grove);
      draw_round_tree(canvas, x, hill_top(middle, x, 80, mid_waves) + 2, size,
                      FOREST_GREEN, mix(FOREST_GREEN, PLAINS_GREEN, 0.5), DARK_BROWN);
    });
  }

  const Strip ground = kit::ground(clock);
  paint_ground(canvas, ground, kit::GROUND_TOP, canvas.height(), PLAINS_GREEN, GREEN, 7);
  kit::scatter_along(width, ground, 14, 3u, 3, [&](int x, int i) {
    const int y = kit::GROUND_TOP + 2 + scatter_below(5, i, 2, 3u);
    // The colour cycles with the index: i%3 of 0 is red, 1 is yellow and 2 is off-white.
    draw_flower(canvas, x, y, 1, i % 3 == 0 ? RED : (i % 3 == 1 ? BRIGHT_YELLOW : OFF_WHITE), GREEN);
  });
  // The trail is laid after the flowers, so it covers any flower that lands on the road rows.
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, TAN, mix(TAN, DARK_BROWN, 0.45),
              PLAINS_GREEN);

  // The wagon is drawn after the road and before the near layer, so the foreground grass can pass
  // in front of it.
  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, wagon_pose(clock, kit::GROUND_PX_PER_LOOP));

  const Strip near = kit::near(clock);
  kit::scatter_along(width, near, 34, 5u, 4, [&](int x, int i) {
    const int y = kit::FOREGROUND_TOP + 1 + scatter_below(11, i, 2, 5u);
    draw_tuft(canvas, x, y, 3 + scatter_below(4, i, 3, 5u), i % 2 == 0 ? GREEN : FOREST_GREEN);
    // Every fourth tuft (i = 1, 5, 9, …) gets a flower two pixels to its right. The flower is red
    // when i%8 is 1 (1, 9, 17) and yellow otherwise (5, 13).
    if (i % 4 == 1) draw_flower(canvas, x + 2, y, 5, i % 8 == 1 ? RED : BRIGHT_YELLOW, GREEN);
  });
}

}  // namespace wayfarrow::assets
