// Kansas River: the wagon fords a broad river, the oxen wading chest-deep, with a
// cottonwood bank on the far side and reeds at the near edge.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

namespace {

constexpr int BANK_TOP = 76;
constexpr int WATER_TOP = 82;
// The wagon stands deeper than the road of the dry scenes: the river hides its wheels.
constexpr int WADING_GROUND = 103;
constexpr int WATER_LINE = 100;

// Ripple dashes on rows [top, bottom), scrolling with `strip`; `pose` (0 or 1)
// makes them glint on and off.
void paint_ripples(Canvas& canvas, const Strip& strip, int top, int bottom, int count, int length, Rgb colour,
                   int pose) {
  kit::scatter_along(canvas.width(), strip, count, 13u + static_cast<std::uint32_t>(top), length, [&](int x, int i) {
    if ((i + pose) % 3 == 0) return;
    const int y = top + scatter_below(bottom - top, i, 5, 13u);
    canvas.hline(x, x + length - 1 - (i % 2), y, colour);
  });
}

}  // namespace

void paint_kansas_crossings(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb haze = mix(BLUE, OFF_WHITE, 0.5);
  const SkyBand sky[] = {{20, DARK_BLUE}, {42, BLUE}, {120, haze}};
  paint_sky(canvas, sky);
  const Cloud clouds[] = {{30, 18, 2}, {96, 28, 3}, {150, 10, 1}};
  paint_clouds(canvas, kit::clouds(clock), clouds, OFF_WHITE, LIGHT_GRAY);

  const Strip far = kit::far(clock);
  const Wave far_waves[] = {{1, 3.0, 2.0}, {4, 1.5, 0.3}};
  paint_hills(canvas, far, 68, far_waves, mix(FOREST_GREEN, haze, 0.6), mix(PLAINS_GREEN, haze, 0.55));

  // The far bank: a grassy rise lined with cottonwoods, a sandy strip at the water.
  const Strip middle = kit::middle(clock);
  paint_ground(canvas, middle, BANK_TOP, WATER_TOP, GREEN, FOREST_GREEN, 6);
  kit::space_along(width, middle, 16, 9, 17u, 10, [&](int x, int i) {
    draw_round_tree(canvas, x, BANK_TOP + 1, 3 + scatter_below(3, i, 0, 17u), FOREST_GREEN,
                    mix(FOREST_GREEN, PLAINS_GREEN, 0.5), DARK_BROWN);
  });
  canvas.fill_rect(0, WATER_TOP - 2, width, 2, DESERT_TAN);

  // The river, darker as it nears the viewer, its ripples faster nearer too.
  const Rgb shallow = mix(RIVER_BLUE, haze, 0.35);
  canvas.fill_rect(0, WATER_TOP, width, 8, shallow);
  canvas.fill_rect(0, WATER_TOP + 8, width, 14, RIVER_BLUE);
  canvas.fill_rect(0, WATER_TOP + 22, width, canvas.height() - WATER_TOP - 22, OCEAN_BLUE);
  canvas.dither_rect(0, WATER_TOP + 7, width, 2, shallow, RIVER_BLUE);
  canvas.dither_rect(0, WATER_TOP + 21, width, 2, RIVER_BLUE, OCEAN_BLUE);
  const int glint = clock.pose(40, 2);
  const Rgb foam = mix(OFF_WHITE, RIVER_BLUE, 0.25);
  paint_ripples(canvas, middle, WATER_TOP + 1, WATER_TOP + 8, 16, 3, OFF_WHITE, glint);
  paint_ripples(canvas, kit::ground(clock), WATER_TOP + 8, WATER_TOP + 22, 20, 4, foam, glint);

  const WagonPose pose = wagon_pose(clock, kit::GROUND_PX_PER_LOOP);
  draw_wagon(canvas, kit::WAGON_X, WADING_GROUND, pose);
  // Water over the wheels and the oxen's legs, with a bow wave and a trailing wake.
  const int left = kit::WAGON_X - TEAM_LEFT - 5;
  const int right = kit::WAGON_X + TEAM_RIGHT + 1;
  canvas.fill_rect(left, WATER_LINE, right - left, WADING_GROUND - WATER_LINE + 1, RIVER_BLUE);
  canvas.dither_rect(left, WATER_LINE + 4, right - left, 2, RIVER_BLUE, OCEAN_BLUE);
  canvas.hline(left + 1, right - 1, WATER_LINE, foam);
  const int splash = clock.pose(60, 4);
  for (const int x : {kit::WAGON_X - 27, kit::WAGON_X + 1, kit::WAGON_X + 13}) {
    canvas.set(x - (splash % 2), WATER_LINE - 1 - splash / 2, OFF_WHITE);
    canvas.set(x + 1, WATER_LINE - 1, OFF_WHITE);
  }
  for (int k = 0; k < 4; ++k) {
    // The wake spreads out behind the wagon and fades into the current.
    const int spread = (k * 5 + splash * 2) % 20;
    canvas.hline(right + spread, right + spread + 3, WATER_LINE + 1 + spread / 5, foam);
    canvas.hline(right + spread, right + spread + 2, WATER_LINE + 4 + spread / 4, foam);
  }

  const Strip near = kit::near(clock);
  paint_ripples(canvas, near, WATER_TOP + 24, canvas.height() - 4, 26, 6, mix(RIVER_BLUE, OFF_WHITE, 0.3), glint);
  // Reeds and cattails standing in the shallows at the near edge.
  kit::scatter_along(width, near, 22, 19u, 3, [&](int x, int i) {
    const int height = 6 + scatter_below(7, i, 1, 19u);
    const int base = canvas.height() - 1;
    canvas.vline(x, base - height, base, i % 2 == 0 ? GREEN : FOREST_GREEN);
    canvas.line(x + 1, base, x + 2, base - height / 2, FOREST_GREEN);
    if (i % 3 == 0) canvas.fill_rect(x, base - height - 2, 1, 3, BROWN);
  });
}

}  // namespace wayfarrow::assets
