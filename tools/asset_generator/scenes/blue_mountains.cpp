// Blue Mountains: ridge after ridge of blue, forested hills fading into mist, a dark
// forest of firs beside the road and tall trunks sliding past close by.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

namespace {

// A fir right beside the road: its trunk fills the frame top to bottom and its
// drooping branches reach down to the wagon's height.
void draw_big_fir(Canvas& canvas, int x) {
  const Rgb bark = mix(DARK_BROWN, BLACK, 0.3);
  const Rgb needles = mix(FOREST_GREEN, BLACK, 0.45);
  const Rgb lit = mix(FOREST_GREEN, DARK_GRAY, 0.3);
  canvas.fill_rect(x - 2, 0, 5, canvas.height(), bark);
  canvas.vline(x - 2, 0, canvas.height() - 1, DARK_BROWN);
  canvas.fill_rect(x - 4, canvas.height() - 3, 9, 3, bark);
  for (int tier = 0; tier < 7; ++tier) {
    const int top = -4 + tier * 10;
    const int half = 6 + tier * 2;
    for (int row = 0; row < 8; ++row) {
      const int w = (row + 1) * half / 8;
      canvas.hline(x - w, x + w, top + row, needles);
      canvas.hline(x - w, x - w / 2, top + row, lit);
    }
  }
}

}  // namespace

void paint_blue_mountains(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb mist = mix(LIGHT_GRAY, BLUE, 0.3);
  const SkyBand sky[] = {{18, OCEAN_BLUE}, {38, mix(OCEAN_BLUE, LIGHT_GRAY, 0.4)}, {120, mist}};
  paint_sky(canvas, sky);
  const Cloud clouds[] = {{50, 20, 3}, {130, 12, 2}};
  paint_clouds(canvas, kit::clouds(clock), clouds, mix(LIGHT_GRAY, OFF_WHITE, 0.5), LIGHT_GRAY);

  // Three ridges, each nearer one darker and less misty, the nearest two furred with firs.
  const Strip far = kit::far(clock);
  const Wave far_waves[] = {{1, 5.0, 0.0}, {2, 3.0, 1.2}, {5, 1.0, 0.7}};
  const Rgb far_ridge = mix(DARK_BLUE, mist, 0.55);
  paint_hills(canvas, far, 52, far_waves, far_ridge, far_ridge);
  // A band of mist lying in the valley below the far ridge.
  for (int x = 0; x < width; ++x) {
    if ((x & 1) == 0) canvas.set(x, 58, mist);
    canvas.set(x, 59 + (x & 1), mist);
  }

  const Strip middle = kit::middle(clock);
  const Wave mid_waves[] = {{1, 5.0, 2.2}, {3, 2.0, 0.4}, {7, 1.0, 1.9}};
  const Rgb mid_ridge = mix(DARK_BLUE, DARK_GRAY, 0.45);
  paint_hills(canvas, middle, 70, mid_waves, mid_ridge, mid_ridge);
  kit::space_along(width, middle, 3, 1, 79u, 4, [&](int x, int i) {
    draw_pine(canvas, x, hill_top(middle, x, 70, mid_waves) + 3, 5 + scatter_below(4, i, 0, 79u), mid_ridge,
              mix(mid_ridge, FOREST_GREEN, 0.3), mid_ridge);
  });

  // The forest edge right behind the road.
  const Strip ground = kit::ground(clock);
  const Rgb fir = mix(FOREST_GREEN, DARK_GRAY, 0.5);
  canvas.fill_rect(0, 80, width, kit::GROUND_TOP - 80, fir);
  kit::space_along(width, ground, 5, 2, 83u, 6, [&](int x, int i) {
    draw_pine(canvas, x, kit::GROUND_TOP + 2, 14 + scatter_below(10, i, 0, 83u), fir,
              mix(FOREST_GREEN, DARK_GRAY, 0.25), DARK_BROWN);
  });
  const Rgb floor = mix(DARK_BROWN, FOREST_GREEN, 0.3);
  paint_ground(canvas, ground, kit::GROUND_TOP + 2, canvas.height(), floor, mix(BROWN, DARK_BROWN, 0.4), 5);
  kit::scatter_along(width, ground, 10, 89u, 4, [&](int x, int i) {
    draw_bush(canvas, x, kit::GROUND_TOP + 5 + scatter_below(3, i, 1, 89u), 2, FOREST_GREEN,
              mix(FOREST_GREEN, PLAINS_GREEN, 0.4));
  });
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, mix(TAN, BROWN, 0.35), mix(BROWN, DARK_BROWN, 0.6),
              floor);

  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, wagon_pose(clock, kit::GROUND_PX_PER_LOOP));

  // Ferns, and now and then the trunk of a big fir passing in front.
  const Strip near = kit::near(clock);
  kit::scatter_along(width, near, 16, 97u, 5, [&](int x, int i) {
    draw_bush(canvas, x, canvas.height() - 1 - scatter_below(5, i, 1, 97u), 3, FOREST_GREEN, GREEN);
  });
  repeat_across(width, near, 200, 24, [&](int x) { draw_big_fir(canvas, x); });
}

}  // namespace wayfarrow::assets
