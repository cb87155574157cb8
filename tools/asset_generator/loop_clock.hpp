#pragma once
// LoopClock: where one frame stands in a seamless loop of `frames` frames.
// Everything that moves in a travel scene asks the clock how far it has got, and
// always moves a whole number of its own periods (a layer's tile width, a wheel's
// quarter turn, a stride of the oxen) per loop. So frame `frames` would be exactly
// frame 0 again, and the video loops without a jump.

namespace wayfarrow::assets {

struct LoopClock {
  int frame = 0;
  int frames = 1;

  // How far, in pixels within [0, period), a layer whose pattern repeats every
  // `period` pixels has scrolled when it travels `laps` whole periods per loop.
  constexpr int scroll(int period, int laps) const {
    if (period <= 0) return 0;
    const int distance = frame * period * laps / frames;
    return ((distance % period) + period) % period;
  }

  // The current pose, in [0, steps), of an animation of `steps` poses that runs
  // through `cycles` whole times per loop.
  constexpr int pose(int cycles, int steps) const {
    if (steps <= 0) return 0;
    const int count = frame * cycles * steps / frames;
    return ((count % steps) + steps) % steps;
  }
};

}  // namespace wayfarrow::assets
