/*
 * Implements the layer painters. Each painter walks the screen columns and maps each one through
 * strip.pattern_x, or through repeat_across for clouds, to a place in the repeating pattern.
 * Texture choices call scatter_below with that pattern place rather than the screen column, so
 * speckles, ruts and snow edges travel with the strip. Every painter overwrites what lies beneath
 * it, so callers paint back to front: sky, then peaks or hills, then ground and trail.
 */
#include "layers.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "scatter.hpp"

namespace wayfarrow::assets {

void paint_sky(Canvas& canvas, std::span<const SkyBand> bands) {
  // Band ends must rise in order. A band whose until_y does not exceed the one before gets a
  // height of zero or less and paints nothing, and rows below the last band are left untouched.
  int from = 0;
  for (const SkyBand& band : bands) {
    canvas.fill_rect(0, from, canvas.width(), band.until_y - from, band.colour);
    from = band.until_y;
  }
  // Seams: a quarter and then a half of the lower colour reaching up into the upper band.
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    const int seam = bands[i].until_y;
    const Rgb lower = bands[i + 1].colour;
    for (int x = 0; x < canvas.width(); ++x) {
      // With a seam at row 12, row 11 takes the lower colour at columns 0, 2, 4 and so on, and row
      // 10 at columns 1, 5, 9 and so on.
      if ((x & 1) == 0) canvas.set(x, seam - 1, lower);
      if ((x & 3) == 1) canvas.set(x, seam - 2, lower);
    }
  }
}

void paint_clouds(Canvas& canvas, const Strip& strip, std::span<const Cloud> clouds, Rgb light,
                  Rgb shade) {
  for (const Cloud& cloud : clouds) {
    // Size 2 gives a body with rx 10 and ry 3. The margin of rx + 4 covers the puffs, which reach
    // at most rx / 4 + ry + 2 pixels from the centre.
    const int rx = 4 + 3 * cloud.size;
    const int ry = 1 + cloud.size;
    repeat_across(canvas.width(), strip, cloud.x, rx + 4, [&](int x) {
      // A long flat body with two puffs on top, cut off flat at the bottom row.
      canvas.fill_ellipse(x, cloud.y - ry, rx, ry, light);
      canvas.fill_circle(x - rx / 3, cloud.y - ry - 1, ry + 1, light);
      canvas.fill_circle(x + rx / 4, cloud.y - ry - 2, ry + 2, light);
      // The shaded underside is two rows, narrowed by 2 and then 4 pixels on each side.
      canvas.hline(x - rx + 2, x + rx - 2, cloud.y, shade);
      canvas.hline(x - rx + 4, x + rx - 4, cloud.y + 1, shade);
    });
  }
}

void paint_peaks(Canvas& canvas, const Strip& strip, std::span<const Peak> peaks, const PeakStyle& style) {
  // For each column, the peak whose slope stands highest there, which is the smallest row, becomes
  // the front peak and is painted from that row to the bottom.
  const int half_period = strip.period / 2;
  for (int x = 0; x < canvas.width(); ++x) {
    const int u = strip.pattern_x(x);
    int sky_line = std::numeric_limits<int>::max();
    int front = -1;
    int front_du = 0;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      const Peak& peak = peaks[i];
      // Signed distance to the summit, the short way round the repeating strip.
      int du = u - peak.x;
      // Wraps du into [-period/2, period/2). With period 64, u = 2 and peak.x = 60, du becomes 6.
      du = ((du + half_period) % strip.period + strip.period) % strip.period - half_period;
      const int run = std::abs(du) - peak.flat;
      if (std::abs(du) > peak.half_width) continue;
      const int slope_width = peak.half_width - peak.flat;
      // The slope falls linearly from the summit to base_y across half_width - flat. For the peak
      // {52, 15, 18} with a base of 44, du = 9 gives row 15 + 9 * 29 / 18 = 29.
      const int y = run <= 0 || slope_width <= 0
                        ? peak.top
                        : peak.top + run * (style.base_y - peak.top) / slope_width;
      // The strict comparison lets the earlier peak in the list win a tie.
      if (y < sky_line) {
        sky_line = y;
        front = static_cast<int>(i);
        front_du = du;
      }
    }
    if (front < 0) continue;
    const Peak& peak = peaks[static_cast<std::size_t>(front)];
    // The front peak's index salts the scatter, so neighbouring peaks get different snow edges. On
    // the outer half of a slope the snow ends one row higher.
    const int snow_line = peak.top + style.snow_depth + scatter_below(3, u, front, 7u) -
                          (std::abs(front_du) > peak.half_width / 2 ? 1 : 0);
    for (int y = sky_line; y < canvas.height(); ++y) {
      // The crest runs down and to the east, so the lit face widens towards the foot.
      const bool lit = front_du < (y - peak.top) / 3;
      Rgb colour = lit ? style.lit : style.shade;
      if (style.strata_every > 0 && (y - peak.top) % style.strata_every == style.strata_every - 1) {
        colour = style.strata;
      }
      // Snow is applied last, so it covers strata.
      if (style.snow_depth > 0 && y < snow_line) {
        colour = lit ? style.snow : mix(style.snow, style.shade, 0.35);
      }
      canvas.set(x, y, colour);
    }
  }
}

int hill_top(const Strip& strip, int x, int base_y, std::span<const Wave> waves) {
  const double u = strip.pattern_x(x);
  double height = 0.0;
  for (const Wave& wave : waves) {
    // Whole-number cycles make the sum repeat exactly every period, so the scroll loops without a
    // seam.
    height += wave.amplitude * std::sin(2.0 * std::numbers::pi * wave.cycles * u / strip.period + wave.phase);
  }
  // A positive height lifts the skyline, which means a smaller row.
  return base_y - static_cast<int>(std::lround(height));
}

void paint_hills(Canvas& canvas, const Strip& strip, int base_y, std::span<const Wave> waves, Rgb body,
                 Rgb rim) {
  for (int x = 0; x < canvas.width(); ++x) {
    const int top = hill_top(strip, x, base_y, waves);
    canvas.vline(x, top, canvas.height() - 1, body);
    canvas.set(x, top, rim);
  }
}

void paint_ground(Canvas& canvas, const Strip& strip, int top, int bottom, Rgb base, Rgb speck,
                  int sparseness) {
  canvas.fill_rect(0, top, canvas.width(), bottom - top, base);
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // The row itself is passed unchanged because ground rows do not scroll vertically.
      if (scatter_below(sparseness, strip.pattern_x(x), y, 11u) == 0) canvas.set(x, y, speck);
    }
  }
}

void paint_trail(Canvas& canvas, const Strip& strip, int top, int bottom, Rgb dirt, Rgb rut, Rgb edge) {
  canvas.fill_rect(0, top, canvas.width(), bottom - top, dirt);
  for (int x = 0; x < canvas.width(); ++x) {
    const int u = strip.pattern_x(x);
    // Ragged verges where the grass creeps onto the road.
    if (scatter_below(3, u, 1, 21u) != 0) canvas.set(x, top, edge);
    if (scatter_below(4, u, 2, 21u) == 0) canvas.set(x, top + 1, edge);
    if (scatter_below(3, u, 3, 21u) != 0) canvas.set(x, bottom - 1, edge);
    // Two ruts, worn through in places.
    if (scatter_below(7, u, 4, 21u) != 0) canvas.set(x, top + 2 + (bottom - top - 4) / 3, rut);
    if (scatter_below(7, u, 5, 21u) != 0) canvas.set(x, bottom - 3, rut);
    if (scatter_below(23, u, 6, 21u) == 0) canvas.set(x, top + (bottom - top) / 2, rut);
  }
}

}  // namespace wayfarrow::assets
