#pragma once
// The parallax layers that every travel scene is built from: sky bands, drifting
// clouds, a skyline of peaks, mesas or rolling hills, and textured ground. A moving
// layer is a Strip: a pattern that repeats every `period` pixels and has scrolled
// `offset` pixels to the right (the wagon heads west, to the left, so the land
// slides right). Strips come from a LoopClock, so they always loop seamlessly.

#include <span>

#include "canvas.hpp"
#include "loop_clock.hpp"
#include "rgb.hpp"

namespace wayfarrow::assets {

struct Strip {
  int period = 1;
  int offset = 0;

  // The strip of a layer that repeats every `period` pixels and travels `laps`
  // whole periods per loop.
  static constexpr Strip moving(const LoopClock& clock, int period, int laps) {
    return {period, clock.scroll(period, laps)};
  }

  // Where the pattern position of screen column x lies, in [0, period).
  constexpr int pattern_x(int x) const { return (((x - offset) % period) + period) % period; }
};

// Calls draw(screen_x) for every copy of a thing at `position` in the strip that may
// show on a canvas `width` wide; `margin` is how far the thing reaches to either side.
template <class Draw>
void repeat_across(int width, const Strip& strip, int position, int margin, Draw draw) {
  const int p = strip.period;
  int x = ((position + strip.offset + margin) % p + p) % p - margin;
  for (; x < width + margin; x += p) draw(x);
}

// A band of sky ending (exclusive) at row `until_y`.
struct SkyBand {
  int until_y;
  Rgb colour;
};

// Paints the bands top to bottom, with a two-row dithered seam between neighbours.
void paint_sky(Canvas& canvas, std::span<const SkyBand> bands);

struct Cloud {
  int x;       // centre within the strip
  int y;       // row of the flat bottom
  int size;    // 1 small .. 4 large
};

void paint_clouds(Canvas& canvas, const Strip& strip, std::span<const Cloud> clouds, Rgb light,
                  Rgb shade);

// One summit of a skyline. A peak with `flat` > 0 has a flat top that wide on each side
// of its centre: a mesa or butte.
struct Peak {
  int x;           // centre within the strip
  int top;         // row of the summit
  int half_width;  // horizontal distance from the centre to the foot at the base row
  int flat = 0;
};

struct PeakStyle {
  int base_y;      // row where the slopes reach the foot
  Rgb lit;         // west-facing slopes, lit by the afternoon sun
  Rgb shade;       // east-facing slopes
  Rgb snow{};      // cap colour
  int snow_depth = 0;  // rows of snow below each summit; 0 for none
  Rgb strata{};    // rock bands on mesas
  int strata_every = 0;  // rows between rock bands; 0 for none
};

// A skyline of peaks, filled down to the bottom of the canvas.
void paint_peaks(Canvas& canvas, const Strip& strip, std::span<const Peak> peaks, const PeakStyle& style);

// One sine wave of a rolling skyline; `cycles` whole waves per strip period.
struct Wave {
  int cycles;
  double amplitude;
  double phase;
};

// Rolling hills around row `base_y`, filled down to the bottom of the canvas, with a
// one-pixel `rim` along the top edge.
void paint_hills(Canvas& canvas, const Strip& strip, int base_y, std::span<const Wave> waves, Rgb body,
                 Rgb rim);

// The skyline row of paint_hills at screen column x (for standing things on hills).
int hill_top(const Strip& strip, int x, int base_y, std::span<const Wave> waves);

// Rows [top, bottom) in `base`, speckled with `speck` on roughly one pixel in
// `sparseness`; the speckles scroll with the strip.
void paint_ground(Canvas& canvas, const Strip& strip, int top, int bottom, Rgb base, Rgb speck,
                  int sparseness);

// The wagon road: a band of rows [top, bottom) with darker wheel ruts, scrolling with
// the ground strip.
void paint_trail(Canvas& canvas, const Strip& strip, int top, int bottom, Rgb dirt, Rgb rut, Rgb edge);

}  // namespace wayfarrow::assets
