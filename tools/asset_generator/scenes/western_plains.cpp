// Western Plains: dry, sun-bleached high plains along the Platte, with buttes, mesas
// and the spire of Chimney Rock on the horizon, sagebrush, and dust behind the wheels.

#include "canvas.hpp"
#include "palette.hpp"
#include "scenery.hpp"
#include "scenes/scene_kit.hpp"
#include "scenes/scenes.hpp"
#include "wagon.hpp"

namespace wayfarrow::assets {

void paint_western_plains(Canvas& canvas, const LoopClock& clock) {
  const int width = canvas.width();
  const Rgb glare = mix(OFF_WHITE, DESERT_TAN, 0.3);
  const SkyBand sky[] = {{18, BLUE}, {36, mix(BLUE, OFF_WHITE, 0.35)}, {54, mix(BLUE, OFF_WHITE, 0.6)}, {120, glare}};
  paint_sky(canvas, sky);
  canvas.fill_circle(34, 18, 9, mix(OFF_WHITE, GOLD, 0.3));
  canvas.fill_circle(34, 18, 7, mix(GOLD, OFF_WHITE, 0.6));
  const Cloud clouds[] = {{70, 24, 1}, {140, 34, 1}};
  paint_clouds(canvas, kit::clouds(clock), clouds, OFF_WHITE, mix(OFF_WHITE, DESERT_TAN, 0.4));

  // Buttes and mesas in the haze; the tall thin one is Chimney Rock on its cone.
  const Peak buttes[] = {{14, 56, 16, 9}, {42, 62, 10, 3}, {70, 60, 12, 5}, {86, 64, 7, 2}};
  PeakStyle rock;
  rock.base_y = 74;
  rock.lit = mix(mix(DESERT_TAN, ORANGE, 0.45), glare, 0.3);
  rock.shade = mix(mix(BROWN, DESERT_TAN, 0.35), glare, 0.3);
  rock.strata = mix(mix(ORANGE, BROWN, 0.4), glare, 0.3);
  rock.strata_every = 4;
  paint_peaks(canvas, kit::far(clock), buttes, rock);

  // Chimney Rock rides the middle distance, whose pattern is wider than the view, so
  // there is only ever one of it.
  const Strip middle = kit::middle(clock);
  const Peak chimney_rock[] = {{100, 66, 14, 0}, {100, 44, 2, 1}};
  PeakStyle near_rock = rock;
  near_rock.base_y = 80;
  near_rock.lit = mix(DESERT_TAN, ORANGE, 0.4);
  near_rock.shade = mix(BROWN, DESERT_TAN, 0.4);
  near_rock.strata = mix(ORANGE, BROWN, 0.4);
  paint_peaks(canvas, middle, chimney_rock, near_rock);

  const Wave mid_waves[] = {{1, 2.0, 0.5}, {3, 1.5, 2.0}, {7, 0.6, 0.0}};
  const Rgb dry_grass = mix(DESERT_TAN, TAN, 0.5);
  paint_hills(canvas, middle, 80, mid_waves, dry_grass, DESERT_TAN);
  const Rgb sage = mix(GRAY, FOREST_GREEN, 0.35);
  kit::scatter_along(width, middle, 12, 23u, 3, [&](int x, int i) {
    draw_bush(canvas, x, hill_top(middle, x, 80, mid_waves) + 2, 1 + i % 2, sage, mix(sage, OFF_WHITE, 0.3));
  });

  const Strip ground = kit::ground(clock);
  paint_ground(canvas, ground, kit::GROUND_TOP, canvas.height(), DESERT_TAN, mix(DESERT_TAN, BROWN, 0.3), 6);
  kit::scatter_along(width, ground, 9, 29u, 5, [&](int x, int i) {
    const int y = kit::GROUND_TOP + 3 + scatter_below(5, i, 1, 29u);
    if (i % 3 == 0) {
      draw_rock(canvas, x, y, 2, mix(GRAY, DESERT_TAN, 0.3), LIGHT_GRAY);
    } else {
      draw_bush(canvas, x, y, 2, sage, mix(sage, OFF_WHITE, 0.3));
    }
  });
  // A bleached buffalo skull by the road.
  repeat_across(width, ground, 120, 4, [&](int x) {
    canvas.fill_rect(x, kit::TRAIL_TOP - 3, 3, 2, OFF_WHITE);
    canvas.set(x - 1, kit::TRAIL_TOP - 4, OFF_WHITE);
    canvas.set(x + 3, kit::TRAIL_TOP - 4, OFF_WHITE);
    canvas.set(x + 1, kit::TRAIL_TOP - 2, DARK_BROWN);
  });
  paint_trail(canvas, ground, kit::TRAIL_TOP, kit::TRAIL_BOTTOM, TAN, mix(TAN, BROWN, 0.45), DESERT_TAN);

  const WagonPose pose = wagon_pose(clock, kit::GROUND_PX_PER_LOOP);
  // Dust kicked up by the wheels, drifting back (east) and rising as it thins.
  const Rgb dust = mix(TAN, OFF_WHITE, 0.35);
  const int puff = clock.pose(40, 12);
  for (int k = 0; k < 3; ++k) {
    const int age = (puff + k * 4) % 12;
    const int x = kit::WAGON_X + 22 + age * 2;
    const int y = kit::WAGON_GROUND - 2 - age / 3;
    if (age < 9) canvas.fill_circle(x, y, age < 6 ? 2 : 1, dust);
  }
  draw_wagon(canvas, kit::WAGON_X, kit::WAGON_GROUND, pose);

  const Strip near = kit::near(clock);
  kit::scatter_along(width, near, 24, 31u, 5, [&](int x, int i) {
    const int y = kit::FOREGROUND_TOP + 2 + scatter_below(10, i, 1, 31u);
    if (i % 5 == 0) {
      draw_bush(canvas, x, y, 3, sage, mix(sage, OFF_WHITE, 0.3));
    } else {
      draw_tuft(canvas, x, y, 2 + scatter_below(3, i, 2, 31u), i % 2 == 0 ? GOLD : mix(DESERT_TAN, BROWN, 0.3));
    }
  });
}

}  // namespace wayfarrow::assets
