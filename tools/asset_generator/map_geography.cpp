/*
 * Holds the map's geography as longitude/latitude tables: route bends with mile marks, river
 * polylines, summits, forest spots and a coast outline. It also converts between degrees and map
 * grid cells. The projection is linear over a fixed box from 128°W to 91°W and from 37°N to 49°N,
 * with x growing east and y growing south. on_route and coast_lon both interpolate linearly along
 * their tables and clamp beyond the ends. The tables are constexpr and the accessors return spans
 * over them, so the data outlives any caller.
 */
#include "map_geography.hpp"

#include <array>
#include <cmath>

namespace wayfarrow::assets::geo {

namespace {

// The box edges in degrees. to_grid and from_grid scale linearly across them.
constexpr double WEST = -128.0;
constexpr double EAST = -91.0;
constexpr double NORTH = 49.0;
constexpr double SOUTH = 37.0;

// The route's bends. The mile marks put the stretch boundaries of the game (250, 450,
// 900, 1300, 1600, 1850) on the bends where one landscape gives way to the next.
constexpr std::array<RouteMark, 17> ROUTE{{
    {{-94.4, 39.1}, 0},      // Independence
    {{-95.7, 39.0}, 110},    // the Wakarusa and Kansas rivers
    {{-96.7, 39.8}, 250},    // the Big Blue
    {{-98.0, 40.5}, 360},
    {{-99.1, 40.7}, 450},    // Fort Kearny on the Platte
    {{-100.8, 41.1}, 560},   // the forks of the Platte
    {{-103.1, 41.7}, 720},   // Chimney Rock
    {{-104.5, 42.2}, 800},   // Fort Laramie
    {{-107.3, 42.5}, 900},   // Independence Rock
    {{-108.9, 42.35}, 990},  // South Pass
    {{-110.4, 41.3}, 1110},  // Fort Bridger
    {{-111.6, 42.65}, 1230}, // Soda Springs
    {{-112.4, 43.0}, 1300},  // Fort Hall
    {{-114.7, 42.65}, 1450}, // Salmon Falls on the Snake
    {{-116.9, 43.8}, 1600},  // Fort Boise
    {{-121.2, 45.6}, 1850},  // The Dalles
    {{-122.6, 45.36}, 2000}, // Oregon City
}};

// Each river is a polyline whose points are joined in order.
constexpr std::array<LonLat, 11> MISSOURI{{{-91.0, 38.7}, {-92.2, 38.6}, {-94.6, 39.1}, {-95.0, 39.8},
                                           {-95.9, 41.3}, {-96.5, 42.5}, {-98.5, 43.0}, {-100.4, 44.4},
                                           {-101.0, 46.8}, {-103.5, 47.9}, {-106.0, 48.1}}};
// Starts on a point of the Missouri's line, so the two rivers meet on the map.
constexpr std::array<LonLat, 3> KANSAS{{{-94.6, 39.1}, {-95.7, 39.05}, {-96.8, 39.15}}};
constexpr std::array<LonLat, 10> PLATTE{{{-95.9, 41.0}, {-97.4, 41.0}, {-98.4, 40.72}, {-99.1, 40.68},
                                         {-100.8, 41.1}, {-103.0, 41.75}, {-104.5, 42.2},
                                         {-106.3, 42.85}, {-106.9, 42.4}, {-106.8, 41.2}}};
constexpr std::array<LonLat, 3> SWEETWATER{{{-106.9, 42.45}, {-107.9, 42.5}, {-108.8, 42.4}}};
constexpr std::array<LonLat, 13> SNAKE{{{-110.7, 44.2}, {-111.8, 43.5}, {-112.4, 43.05}, {-112.9, 42.75},
                                        {-114.5, 42.6}, {-115.4, 42.95}, {-116.4, 43.6}, {-116.9, 43.85},
                                        {-117.0, 44.5}, {-116.8, 45.5}, {-117.0, 46.4}, {-118.2, 46.5},
                                        {-119.0, 46.2}}};
constexpr std::array<LonLat, 12> COLUMBIA{{{-117.6, 49.0}, {-118.2, 48.0}, {-119.9, 47.2}, {-119.4, 46.4},
                                           {-119.0, 46.1}, {-119.9, 45.85}, {-121.2, 45.6},
                                           {-122.0, 45.6}, {-122.8, 45.65}, {-123.1, 46.15},
                                           {-123.9, 46.25}, {-124.3, 46.25}}};
constexpr std::array<LonLat, 5> WILLAMETTE{{{-122.9, 43.8}, {-123.15, 44.6}, {-122.95, 45.2},
                                            {-122.6, 45.36}, {-122.77, 45.65}}};
// Spans over the constexpr arrays above, not copies of them.
constexpr std::array<std::span<const LonLat>, 7> RIVERS{{MISSOURI, KANSAS, PLATTE, SWEETWATER, SNAKE, COLUMBIA,
                                                         WILLAMETTE}};

constexpr std::array<Summit, 30> SUMMITS{{
    // The Rockies, from Colorado up through Wyoming, Idaho and Montana.
    {{-105.3, 37.6}, 2}, {{-105.6, 38.6}, 3}, {{-105.7, 39.6}, 3}, {{-106.3, 40.4}, 2},
    {{-107.6, 38.1}, 2}, {{-107.0, 39.0}, 3}, {{-110.4, 40.7}, 2}, {{-109.4, 43.1}, 3},
    {{-110.8, 43.7}, 3}, {{-107.2, 44.4}, 2}, {{-109.9, 44.9}, 2}, {{-113.5, 45.3}, 2},
    {{-114.4, 46.5}, 3}, {{-112.8, 47.4}, 2}, {{-114.1, 48.5}, 3}, {{-115.0, 44.1}, 2},
    {{-116.0, 45.2}, 2}, {{-111.7, 41.5}, 2}, {{-111.6, 40.2}, 2},
    // The Blue Mountains.
    {{-118.2, 45.05}, 2}, {{-118.9, 44.8}, 1}, {{-117.6, 45.4}, 1},
    // The Cascades: Rainier, Adams, St Helens, Hood, Jefferson, the Sisters, Shasta.
    {{-121.76, 46.85}, 3}, {{-121.49, 46.2}, 2}, {{-122.2, 46.2}, 2}, {{-121.7, 45.37}, 3},
    {{-121.8, 44.67}, 2}, {{-121.77, 44.1}, 2}, {{-122.2, 41.4}, 3}, {{-121.3, 48.5}, 2},
}};

constexpr std::array<LonLat, 16> FORESTS{{
    {-123.4, 47.3}, {-122.4, 47.9}, {-123.6, 44.3}, {-123.5, 43.0}, {-122.0, 43.2}, {-123.7, 45.5},
    {-121.3, 47.3}, {-122.3, 44.6}, {-118.5, 45.4}, {-118.0, 44.6}, {-119.3, 44.4}, {-115.5, 46.4},
    {-116.2, 47.6}, {-110.1, 44.2}, {-106.6, 40.8}, {-124.0, 41.5},
}};

}  // namespace

Point to_grid(LonLat place) {
  // Longitude -109.5 lies halfway across the box, so it maps to x = GRID_WIDTH / 2.
  const double x = (place.lon - WEST) / (EAST - WEST) * GRID_WIDTH;
  const double y = (NORTH - place.lat) / (NORTH - SOUTH) * GRID_HEIGHT;
  // floor, not truncation, so places west or north of the box get negative cells instead of
  // folding into cell 0.
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// Returns the centre of cell (x, y), half a cell in from its corner, which to_grid maps back into
// the same cell.
LonLat from_grid(int x, int y) {
  return {WEST + (x + 0.5) / GRID_WIDTH * (EAST - WEST), NORTH - (y + 0.5) / GRID_HEIGHT * (NORTH - SOUTH)};
}

double coast_lon(double lat) {
  // A few points along the shore from Monterey Bay to Cape Flattery, joined straight.
  static constexpr std::array<LonLat, 8> SHORE{{{-122.3, 36.5}, {-123.0, 38.2}, {-123.8, 39.8}, {-124.4, 40.4},
                                                {-124.1, 41.9}, {-124.5, 43.0}, {-123.95, 46.2},
                                                {-124.7, 48.4}}};
  // SHORE is in rising latitude. Latitudes beyond either end take the end point's longitude.
  if (lat <= SHORE.front().lat) return SHORE.front().lon;
  for (std::size_t i = 1; i < SHORE.size(); ++i) {
    if (lat <= SHORE[i].lat) {
      // At latitude 42.45, halfway between 41.9 and 43.0, this gives longitude -124.3.
      const double t = (lat - SHORE[i - 1].lat) / (SHORE[i].lat - SHORE[i - 1].lat);
      return SHORE[i - 1].lon + t * (SHORE[i].lon - SHORE[i - 1].lon);
    }
  }
  return SHORE.back().lon;
}

std::span<const RouteMark> route() { return ROUTE; }

LonLat on_route(double miles) {
  // Mileage outside 0 to 2000 clamps to Independence or Oregon City. The mile marks rise strictly,
  // so t never divides by zero.
  if (miles <= ROUTE.front().miles) return ROUTE.front().where;
  for (std::size_t i = 1; i < ROUTE.size(); ++i) {
    if (miles <= ROUTE[i].miles) {
      const RouteMark& a = ROUTE[i - 1];
      const RouteMark& b = ROUTE[i];
      // At mile 1000, t = 10 / 120 between South Pass and Fort Bridger, which gives about
      // (-109.03, 42.26).
      const double t = (miles - a.miles) / (b.miles - a.miles);
      return {a.where.lon + t * (b.where.lon - a.where.lon), a.where.lat + t * (b.where.lat - a.where.lat)};
    }
  }
  return ROUTE.back().where;
}

std::span<const std::span<const LonLat>> rivers() { return RIVERS; }

std::span<const Summit> summits() { return SUMMITS; }

std::span<const LonLat> forests() { return FORESTS; }

}  // namespace wayfarrow::assets::geo
