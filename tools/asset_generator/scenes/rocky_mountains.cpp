// Rocky Mountains: snow-capped peaks towering over pine-covered foothills, a muddy road
// through old snow, and snow falling.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

namespace {

// Flakes in a 160 x 120 field that falls `fall` screen heights and drifts `drift`
// screen widths per loop, so it loops with the video.
void paint_snowfall(Canvas& canvas, const LoopClock& clock, int count, int fall, int drift, std::uint32_t salt,
                    Rgb colour) {
  // The offsets come from the clock, so the whole field shifts together and returns to its start
  // when the loop ends.
  const int dy = clock.scroll(canvas.height(), fall);
  const int dx = clock.scroll(canvas.width(), drift);
  for (int i = 0; i < count; ++i) {
    // Each flake has a fixed base position keyed on its index and salt, then offset and wrapped
    // with %. A flake leaving one edge reappears at the opposite one.
    const int x = (scatter_below(canvas.width(), i, 0, salt) + dx) % canvas.width();
    const int y = (scatter_below(canvas.height(), i, 1, salt) + dy) % canvas.height();
    canvas.set(x, y, colour);
  }
}

}  // namespace

// Two snowfall layers bracket the wagon: a slower grey one drawn before it, and a faster white one
// drawn last, over everything.
void paint_rocky_mountains(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb cold = mix(BLUE, LIGHT_GRAY, 0.55);
  const SkyBand sky[] = {{16, mix(DARK_BLUE, DARK_GRAY, 0.4)}, {34, DARK_BLUE}, {52, mix(DARK_BLUE, LIGHT_GRAY, 0.4)}, {120, cold}};
  paint_sky(canvas, sky);
  const Cloud clouds[] = {{40, 14, 3}, {120, 22, 2}};
  paint_clouds(canvas, kit::clouds(clock), clouds, LIGHT_GRAY, mix(GRAY, DARK_GRAY, 0.3));

  const Peak peaks[] = {{8, 20, 26}, {36, 32, 18}, {58, 12, 28}, {80, 28, 18}};
  PeakStyle range;
  range.base_y = 78;
  range.lit = MOUNTAIN_GRAY;
  range.shade = mix(DARK_GRAY, GRAY, 0.35);
  range.snow = WHITE;
  // Snow depth 11 gives these peaks heavier caps than the distant ranges of other scenes.
  range.snow_depth = 11;
  paint_peaks(canvas, kit::far(clock), peaks, range);

  // Dark foothills covered in pines.
  const Strip middle = kit::middle(clock);
  const Wave mid_waves[] = {{1, 4.0, 1.0}, {3, 2.5, 0.2}, {6, 1.0, 1.4}};
  const Rgb forest = mix(FOREST_GREEN, DARK_GRAY, 0.55);
  paint_hills(canvas, middle, 78, mid_waves, forest, forest);
  // Spacing 4 over the 192-pixel middle pattern gives 48 pines. Each is rooted three rows below
  // the hill line, so its base is hidden in the hill.
  kit::space_along(width, middle, 4, 2, 37u, 4, [&](int x, int i) {
    draw_pine(canvas, x, hill_top(middle, x, 78, mid_waves) + 3, 7 + scatter_below(5, i, 0, 37u), forest,
              mix(FOREST_GREEN, DARK_GRAY, 0.3), DARK_BROWN);
  });

  const Strip ground = kit::ground(clock);
  // The ground colours are off-white and light grey, for old snow.
  paint_ground(canvas, ground, kit::GROUND_TOP, canvas.height(), OFF_WHITE, LIGHT_GRAY, 5);
  kit::scatter_along(width, ground, 8, 41u, 6, [&](int x, int i) {
    const int y = kit::GROUND_TOP + 2 + scatter_below(5, i, 1, 41u);
    // Rock sizes alternate 2 and 3 with the index.
    draw_rock(canvas, x, y, 2 + i % 2, GRAY, OFF_WHITE);
  });
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, mix(DARK_BROWN, GRAY, 0.35),
              mix(DARK_BROWN, BLACK, 0.2), LIGHT_GRAY);

  // The background flakes fall 2 screen heights and drift 1 width per loop. They come before the
  // wagon, so it covers them.
  paint_snowfall(canvas, clock, 50, 2, 1, 43u, LIGHT_GRAY);
  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, wagon_pose(clock, kit::GROUND_PX_PER_LOOP));

  // Snowy pines and boulders sliding past close by.
  const Strip near = kit::near(clock);
  const Rgb needles = mix(FOREST_GREEN, DARK_GRAY, 0.4);
  // Spacing 80 over the 240-pixel near pattern gives only three big pines. Their base is set two
  // rows below the canvas bottom, so they rise out of the frame's edge.
  kit::space_along(width, near, 80, 30, 47u, 14, [&](int x, int i) {
    draw_pine(canvas, x, canvas.height() + 2, 26 + scatter_below(10, i, 0, 47u), needles, FOREST_GREEN, DARK_BROWN);
    // Three short snow streaks on the left side of each pine, at rows 98, 104 and 110 of a 120-row
    // canvas. Row 0 spans x-1..x, row 1 spans x-2..x, and row 2 spans x-3..x-1.
    for (int row = 0; row < 3; ++row) canvas.hline(x - 1 - row, x - row / 2, canvas.height() - 22 + row * 6, OFF_WHITE);
  });
  kit::scatter_along(width, near, 5, 53u, 6, [&](int x, int i) {
    // Five boulders sit on the bottom four rows.
    draw_rock(canvas, x, canvas.height() - 1 - scatter_below(4, i, 1, 53u), 4, GRAY, OFF_WHITE);
  });
  // The front flakes fall and drift twice as fast as the background layer. They are painted last,
  // so they cross the wagon and the near pines.
  paint_snowfall(canvas, clock, 30, 4, 2, 59u, WHITE);
}

}  // namespace wayfarrow::assets
