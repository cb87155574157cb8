#pragma once
// The geography behind the map picture, in degrees of longitude and latitude: the
// coast, the rivers the trail follows, the mountain ranges, the forts and the route
// itself with the mile mark of each bend. The map projects it onto a low-resolution
// grid with plain equirectangular scaling, stretched north-south for a taller map.

#include <span>

#include "canvas.hpp"

namespace wayfarrow::assets::geo {

struct LonLat {
  double lon;
  double lat;
};

// A bend of the route and how many trail miles from Independence it lies.
struct RouteMark {
  LonLat where;
  int miles;
};

// The low-resolution grid the map is painted on, scaled up four times.
inline constexpr int GRID_WIDTH = 185;
inline constexpr int GRID_HEIGHT = 138;
inline constexpr int GRID_SCALE = 4;

// Where a place falls on the low-resolution grid.
Point to_grid(LonLat place);
// The longitude and latitude at the centre of a grid cell.
LonLat from_grid(int x, int y);

// The longitude of the Pacific shore at a latitude.
double coast_lon(double lat);

std::span<const RouteMark> route();
// The place on the route `miles` from Independence, interpolated between bends.
LonLat on_route(double miles);

// Rivers, each a polyline.
std::span<const std::span<const LonLat>> rivers();

// Summits drawn as little snowy peaks; `size` 1 small .. 3 large.
struct Summit {
  LonLat where;
  int size;
};
std::span<const Summit> summits();

// Patches of conifer forest, each drawn as a cluster of small pines.
std::span<const LonLat> forests();

}  // namespace wayfarrow::assets::geo
