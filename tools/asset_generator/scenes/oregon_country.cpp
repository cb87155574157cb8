// Oregon Country: journey's end in the Willamette Valley at sunset, Mount Hood glowing
// to the east, farm fields and a settler's cabin, and a rail fence along the road.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

// Paints back to front: dusk sky, sun, clouds, the still volcano, far forest, patchwork fields
// with cabin and oaks, ground and trail, wagon, then the fence and flowers in front.
void paint_oregon_country(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb dusk = mix(PURPLE, DARK_BLUE, 0.5);
  const Rgb glow = mix(ORANGE, GOLD, 0.5);
  const SkyBand sky[] = {{14, dusk}, {28, PURPLE}, {40, mix(PURPLE, ORANGE, 0.5)}, {52, ORANGE}, {120, glow}};
  paint_sky(canvas, sky);
  // The sun goes down before the peaks and hills, so anything painted later covers the part of it
  // that overlaps.
  canvas.fill_circle(30, 62, 9, mix(BRIGHT_YELLOW, OFF_WHITE, 0.4));
  const Cloud clouds[] = {{60, 20, 2}, {110, 34, 3}, {8, 40, 1}};
  paint_clouds(canvas, kit::clouds(clock), clouds, mix(ORANGE, OFF_WHITE, 0.45), mix(PURPLE, ORANGE, 0.35));

  // Mount Hood is far enough away to stand still.
  const Peak hood[] = {{116, 22, 40}};
  PeakStyle volcano;
  volcano.base_y = 70;
  volcano.lit = mix(PURPLE, ORANGE, 0.35);
  volcano.shade = mix(PURPLE, DARK_GRAY, 0.5);
  volcano.snow = mix(OFF_WHITE, ORANGE, 0.25);
  volcano.snow_depth = 14;
  // The strip is built directly rather than from the clock, so this layer comes out the same in
  // every frame. Snow depth 14 gives the peak a deep cap.
  paint_peaks(canvas, Strip{1000, 0}, hood, volcano);

  const Strip far = kit::far(clock);
  const Wave far_waves[] = {{1, 3.0, 0.8}, {4, 1.5, 2.1}};
  const Rgb far_forest = mix(FOREST_GREEN, PURPLE, 0.45);
  // Hills and pines share one colour, so the far forest reads as a single silhouette.
  paint_hills(canvas, far, 72, far_waves, far_forest, far_forest);
  // Spacing 4 over the 96-pixel far pattern gives 24 pines, each shifted 0..2 pixels by the
  // jitter.
  kit::space_along(width, far, 4, 2, 101u, 3, [&](int x, int i) {
    draw_pine(canvas, x, hill_top(far, x, 72, far_waves) + 2, 4 + scatter_below(3, i, 0, 101u), far_forest,
              far_forest, far_forest);
  });

  // Patchwork fields of the valley: green pasture, golden wheat, fresh-ploughed earth.
  const Strip middle = kit::middle(clock);
  const Wave mid_waves[] = {{1, 1.5, 0.3}, {3, 1.0, 1.1}};
  const Rgb fields[] = {mix(GREEN, ORANGE, 0.15), mix(GOLD, DESERT_TAN, 0.4), mix(PLAINS_GREEN, ORANGE, 0.2),
                        mix(BROWN, DESERT_TAN, 0.3)};
  for (int x = 0; x < width; ++x) {
    const int u = middle.pattern_x(x);
    // The cabin and the oaks below pass the same baseline 79 and waves, so they sit on this
    // outline.
    const int top = hill_top(middle, x, 79, mid_waves);
    // Fields are 24 pixels wide and cycle through four colours. The 192-pixel period holds eight
    // fields, two full cycles, so the pattern wraps without a seam. For example, u = 50 gives
    // 50/24 = 2, the third colour.
    const Rgb field = fields[(u / 24) % 4];
    canvas.vline(x, top, kit::GROUND_TOP, field);
    for (int y = top + 1; y < kit::GROUND_TOP; y += 2) {
      // Only odd-numbered fields, indices 1 and 3, get furrows: a darker dot on every second row
      // below the top.
      if ((u / 24) % 2 == 1) canvas.set(x, y, mix(field, DARK_BROWN, 0.2));  // furrows
    }
    // A dark line is drawn on the first column of each field, marking the boundary between
    // neighbours.
    if (u % 24 == 0) canvas.vline(x, top, kit::GROUND_TOP, mix(FOREST_GREEN, DARK_BROWN, 0.4));  // hedgerows
  }
  // A single cabin at pattern position 60, set four rows into the hill.
  repeat_across(width, middle, 60, 16, [&](int x) {
    draw_cabin(canvas, x, hill_top(middle, x, 79, mid_waves) + 4, mix(BROWN, ORANGE, 0.2), DARK_BROWN,
               BRIGHT_YELLOW);
  });
  // Three oaks at fixed pattern positions. Each one scrolls with the fields.
  for (const int oak : {88, 96, 150}) {
    repeat_across(width, middle, oak, 6, [&](int x) {
      draw_round_tree(canvas, x, hill_top(middle, x, 79, mid_waves) + 3, 3, mix(FOREST_GREEN, PURPLE, 0.2),
                      mix(FOREST_GREEN, ORANGE, 0.35), DARK_BROWN);
    });
  }

  const Strip ground = kit::ground(clock);
  const Rgb grass = mix(PLAINS_GREEN, ORANGE, 0.2);
  paint_ground(canvas, ground, kit::GROUND_TOP, canvas.height(), grass, mix(GREEN, ORANGE, 0.15), 6);
  // The trail's last colour is the ground grass, so the road's edge blends into it.
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, mix(TAN, ORANGE, 0.2), mix(TAN, DARK_BROWN, 0.5),
              grass);

  // The wagon is drawn before the near layer, so the fence can pass in front of it.
  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, wagon_pose(clock, kit::GROUND_PX_PER_LOOP));

  // A split-rail fence along the near side of the road, flowers at its foot.
  const Strip near = kit::near(clock);
  // Jitter 0 gives evenly spaced posts: 240/24 makes 10 posts, 24 pixels apart. The index is
  // unused.
  kit::space_along(width, near, 24, 0, 103u, 26, [&](int x, int) {
    draw_fence_post(canvas, x, kit::FOREGROUND_TOP + 6, 24, mix(BROWN, ORANGE, 0.25), DARK_BROWN);
  });
  kit::scatter_along(width, near, 26, 107u, 3, [&](int x, int i) {
    const int y = kit::FOREGROUND_TOP + 8 + scatter_below(10, i, 1, 107u);
    draw_tuft(canvas, x, y, 3 + i % 3, mix(GREEN, ORANGE, 0.1));
    // A flower is added on every third tuft. It is red when i is even (0, 6, 12) and yellow when
    // odd (3, 9).
    if (i % 3 == 0) draw_flower(canvas, x + 2, y, 4, i % 2 == 0 ? RED : BRIGHT_YELLOW, GREEN);
  });
}

}  // namespace wayfarrow::assets
