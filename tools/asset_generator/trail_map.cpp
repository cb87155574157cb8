/*
 * Paints the trail map as a coarse grid in layered passes: land and sea, then rivers, forests,
 * summits, the route and the compass, each pass drawing over the ones before it. The finished grid
 * is scaled up by GRID_SCALE, cropped to the travel view's size and given text labels placed in
 * picture pixels. Positions come from geo, and trail_stretches supplies the stretch list used both
 * to colour the route and to label it.
 */
#include "trail_map.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "map_geography.hpp"
#include "palette.hpp"
#include "scatter.hpp"

namespace wayfarrow::assets {

namespace {

using geo::GRID_HEIGHT;
using geo::GRID_SCALE;
using geo::GRID_WIDTH;

const Rgb OCEAN_WAVE = mix(OCEAN_BLUE, OFF_WHITE, 0.35);
const Rgb SHALLOWS = mix(OCEAN_BLUE, RIVER_BLUE, 0.6);
const Rgb WET_WEST = mix(FOREST_GREEN, PLAINS_GREEN, 0.45);
const Rgb HIGH_DESERT = mix(DESERT_TAN, TAN, 0.55);
const Rgb HIGH_PLAINS = mix(DESERT_TAN, PLAINS_GREEN, 0.35);
const Rgb PRAIRIE = mix(PLAINS_GREEN, TAN, 0.4);

// Land zones from west to east; each boundary wanders a little with the latitude.
struct Zone {
  double east_edge;  // longitude where the next zone begins
  Rgb colour;
};
constexpr double NO_EDGE = 1000.0;

// Walks the zone edges west to east, each shifted by the same wander; a cell more than one cell
// width west of an edge takes that zone's colour, and within one cell either side it alternates
// with the next zone in a checkerboard. The loop stops before the last zone, so NO_EDGE is never
// compared and cells east of every edge fall through to PRAIRIE.
Rgb land_colour(int x, int y) {
  const geo::LonLat place = geo::from_grid(x, y);
  const std::array<Zone, 4> zones{{{-121.9, WET_WEST}, {-104.0, HIGH_DESERT}, {-98.3, HIGH_PLAINS},
                                   {NO_EDGE, PRAIRIE}}};
  const double cell = 37.0 / GRID_WIDTH;  // degrees of longitude per cell
  // The two sine terms stay within plus or minus 0.8 degrees, so each boundary drifts at most that
  // far from its listed longitude.
  const double wander = 0.5 * std::sin(place.lat * 1.7) + 0.3 * std::sin(place.lat * 4.1);
  for (std::size_t i = 0; i + 1 < zones.size(); ++i) {
    const double edge = zones[i].east_edge + wander;
    if (place.lon < edge - cell) return zones[i].colour;
    if (place.lon < edge + cell) {
      // A checkerboard cell either side of the boundary blends the two zones.
      return ((x + y) & 1) == 0 ? zones[i].colour : zones[i + 1].colour;
    }
  }
  return zones.back().colour;
}

// Sea is everything west of the coast's longitude at that latitude; the shore test also asks this
// of cells one and two columns east.
bool is_sea(int x, int y) {
  const geo::LonLat place = geo::from_grid(x, y);
  return place.lon < geo::coast_lon(place.lat);
}

void paint_land_and_sea(Canvas& grid) {
  for (int y = 0; y < GRID_HEIGHT; ++y) {
    for (int x = 0; x < GRID_WIDTH; ++x) {
      if (!is_sea(x, y)) {
        const Rgb land = land_colour(x, y);
        // Land cells where scatter_below(11, x, y, 31u) returns 0 are darkened 12% toward
        // DARK_BROWN, speckling the ground.
        grid.set(x, y, scatter_below(11, x, y, 31u) == 0 ? mix(land, DARK_BROWN, 0.12) : land);
        continue;
      }
      // A sea cell with land one or two columns to its east counts as shore, which gives the coast
      // a band of SHALLOWS up to two cells wide.
      const bool shore = !is_sea(x + 1, y) || !is_sea(x + 2, y);
      Rgb colour = shore ? SHALLOWS : OCEAN_BLUE;
      // Short wave marks in staggered rows.
      if (!shore && y % 4 == 1 && (x + (y / 4) * 3) % 8 < 2) colour = OCEAN_WAVE;
      grid.set(x, y, colour);
    }
  }
}

void paint_rivers(Canvas& grid) {
  // Each river is drawn as lines between its consecutive points; a river with fewer than two
  // points draws nothing.
  for (const auto river : geo::rivers()) {
    for (std::size_t i = 1; i < river.size(); ++i) {
      const Point a = geo::to_grid(river[i - 1]);
      const Point b = geo::to_grid(river[i]);
      grid.line(a.x, a.y, b.x, b.y, RIVER_BLUE);
    }
  }
}

void paint_forests(Canvas& grid) {
  const Rgb needles = mix(FOREST_GREEN, DARK_GRAY, 0.35);
  int patch = 0;
  for (const geo::LonLat place : geo::forests()) {
    const Point centre = geo::to_grid(place);
    for (int tree = 0; tree < 6; ++tree) {
      // The patch and tree indices select each scatter value, so every tree in every patch gets
      // its own offset from the patch centre.
      const int x = centre.x + scatter_below(9, patch, tree, 41u) - 4;
      const int y = centre.y + scatter_below(7, patch, tree, 43u) - 3;
      grid.set(x, y - 2, needles);
      grid.hline(x - 1, x + 1, y - 1, needles);
      grid.set(x, y, DARK_BROWN);
    }
    ++patch;
  }
}

void paint_summits(Canvas& grid) {
  const Rgb shade = mix(DARK_GRAY, GRAY, 0.35);
  for (const geo::Summit& summit : geo::summits()) {
    const Point top = geo::to_grid(summit.where);
    // Worked case, size 2: height 6, rows 0 to 6 with half-widths 0, 0, 1, 2, 3, 3, 4, running
    // from top.y - 3 to top.y + 3.
    const int height = 2 + 2 * summit.size;
    for (int row = 0; row <= height; ++row) {
      const int half = row * 3 / 4;
      const int y = top.y - height / 2 + row;
      grid.hline(top.x - half, top.x, y, GRAY);
      if (half > 0) grid.hline(top.x + 1, top.x + half, y, shade);
      // The first size + 1 rows are repainted as snow over the grey, with a single WHITE cell at
      // the apex.
      if (row <= summit.size) grid.hline(top.x - half, top.x + half, y, row == 0 ? WHITE : OFF_WHITE);
    }
  }
}

// The route, sampled every mile so each cell knows its stretch; an outline under a
// core coloured by stretch.
void paint_route(Canvas& grid) {
  const auto& stretches = trail_stretches();
  const std::array<Rgb, 2> cores{BRIGHT_RED, GOLD};
  // Pass 0 lays the whole outline before pass 1 sets any core, so no outline cell can cover a core
  // cell.
  for (int pass = 0; pass < 2; ++pass) {
    for (int miles = 0; miles <= stretches.back().end_miles; ++miles) {
      const Point p = geo::to_grid(geo::on_route(miles));
      if (pass == 0) {
        for (const Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
          grid.set(p.x + d.x, p.y + d.y, DARK_BROWN);
        }
        continue;
      }
      std::size_t stretch = 0;
      while (stretch + 1 < stretches.size() && miles >= stretches[stretch].end_miles) ++stretch;
      grid.set(p.x, p.y, cores[stretch % cores.size()]);
    }
  }
  // Boundary posts between stretches, and a bigger marker at each end.
  for (std::size_t i = 1; i < stretches.size(); ++i) {
    // Posts are drawn after the route so they sit on top, one at the start of each stretch after
    // the first.
    const Point p = geo::to_grid(geo::on_route(stretches[i].start_miles));
    grid.fill_rect(p.x - 1, p.y - 1, 3, 3, DARK_BROWN);
    grid.set(p.x, p.y, OFF_WHITE);
  }
  for (const double miles : {0.0, static_cast<double>(stretches.back().end_miles)}) {
    const Point p = geo::to_grid(geo::on_route(miles));
    grid.fill_rect(p.x - 2, p.y - 2, 5, 5, DARK_BROWN);
    grid.fill_rect(p.x - 1, p.y - 1, 3, 3, BRIGHT_YELLOW);
    grid.set(p.x, p.y, BRIGHT_RED);
  }
}

void paint_compass(Canvas& grid, Point at) {
  grid.fill_circle(at.x, at.y, 5, SHALLOWS);
  grid.circle(at.x, at.y, 5, OFF_WHITE);
  const std::array<Point, 3> north{{{at.x - 2, at.y}, {at.x, at.y - 5}, {at.x + 2, at.y}}};
  const std::array<Point, 3> south{{{at.x - 2, at.y}, {at.x, at.y + 5}, {at.x + 2, at.y}}};
  grid.fill_polygon(north, BRIGHT_RED);
  grid.fill_polygon(south, OFF_WHITE);
}

// Where a grid cell's centre lands on the full-size picture.
Point to_picture(Point cell) {
  return {cell.x * GRID_SCALE + GRID_SCALE / 2, cell.y * GRID_SCALE + GRID_SCALE / 2};
}

std::string mile_range(const TrailStretch& stretch) {
  return std::to_string(stretch.start_miles) + "-" + std::to_string(stretch.end_miles) + " mi";
}

}  // namespace

// Built on the first call and returned by reference; each stretch starts where the one before
// ends.
const std::vector<TrailStretch>& trail_stretches() {
  static const std::vector<TrailStretch> stretches{
      {"Eastern Plains", 0, 250},     {"Kansas River", 250, 450},   {"Western Plains", 450, 900},
      {"Rocky Mountains", 900, 1300}, {"Idaho Valley", 1300, 1600}, {"Blue Mountains", 1600, 1850},
      {"Oregon Country", 1850, 2000},
  };
  return stretches;
}

TrailMap paint_trail_map() {
  Canvas grid(GRID_WIDTH, GRID_HEIGHT);
  paint_land_and_sea(grid);
  paint_rivers(grid);
  paint_forests(grid);
  paint_summits(grid);
  paint_route(grid);
  const Point compass{12, GRID_HEIGHT - 12};
  paint_compass(grid, compass);
  // A frame one cell wide; the game draws its own panel border around the view.
  for (int x = 0; x < GRID_WIDTH; ++x) {
    grid.set(x, 0, DARK_BROWN);
    grid.set(x, GRID_HEIGHT - 1, DARK_BROWN);
  }
  for (int y = 0; y < GRID_HEIGHT; ++y) {
    grid.set(0, y, DARK_BROWN);
    grid.set(GRID_WIDTH - 1, y, DARK_BROWN);
  }

  TrailMap map;
  // The frame is drawn last on the grid so no pass covers it, then the scaled grid is cropped to
  // exactly the view's size.
  map.picture = crop(scale_up(grid, GRID_SCALE), MAP_WIDTH, MAP_HEIGHT);

  // Each stretch's label sits off its middle, nudged clear of the route and its neighbours.
  const std::array<Point, 7> nudges{{{10, 48}, {30, -44}, {10, 50}, {-20, 58}, {30, -62}, {75, -20}, {-10, 58}}};
  const auto& stretches = trail_stretches();
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    const TrailStretch& stretch = stretches[i];
    // The label sits off the middle mile, e.g. (250 + 450) / 2 = 350 for the Kansas River.
    const Point middle = to_picture(geo::to_grid(geo::on_route((stretch.start_miles + stretch.end_miles) / 2.0)));
    // The text is two lines, e.g. "Kansas River" above "250-450 mi".
    map.labels.push_back({stretch.name + "\n" + mile_range(stretch), middle.x + nudges[i].x,
                          middle.y + nudges[i].y, 15, DARK_BROWN, OFF_WHITE, DARK_BROWN});
  }
  const Point start = to_picture(geo::to_grid(geo::on_route(0)));
  const Point end = to_picture(geo::to_grid(geo::on_route(stretches.back().end_miles)));
  map.labels.push_back({"Independence", start.x - 14, start.y - 32, 15, DARK_BROWN, BRIGHT_YELLOW, DARK_BROWN});
  map.labels.push_back({"Oregon City", end.x + 10, end.y - 34, 15, DARK_BROWN, BRIGHT_YELLOW, DARK_BROWN});
  map.labels.push_back({"The Oregon Trail", MAP_WIDTH / 2, 34, 30, BRIGHT_YELLOW, DARK_BROWN, GOLD});
  map.labels.push_back({"2,000 miles from Missouri to the Willamette", MAP_WIDTH / 2, 74, 14, DARK_BROWN, TAN,
                        DARK_BROWN});
  map.labels.push_back({"PACIFIC\nOCEAN", 34, 300, 13, OFF_WHITE, std::nullopt, std::nullopt});
  const Point compass_at = to_picture(compass);
  // The N sits 34 picture pixels above the compass centre, over the red north point.
  map.labels.push_back({"N", compass_at.x, compass_at.y - 34, 14, OFF_WHITE, std::nullopt, std::nullopt});
  return map;
}

}  // namespace wayfarrow::assets
