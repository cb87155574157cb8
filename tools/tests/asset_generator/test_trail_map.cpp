/*
 * Tests the trail map and the geography beneath it. paint_trail_map must give a MAP_WIDTH by
 * MAP_HEIGHT picture, with its labels, identical on every call. trail_stretches must cover miles 0
 * to 2000 in seven touching pieces, and each piece must appear as exactly one label kept clear of
 * the picture's edges. The geo functions route, on_route, to_grid, from_grid and coast_lon must
 * agree with one another.
 */
#include "trail_map.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map_geography.hpp"

namespace {

using wayfarrow::assets::MAP_HEIGHT;
using wayfarrow::assets::MAP_WIDTH;
using wayfarrow::assets::paint_trail_map;
using wayfarrow::assets::trail_stretches;
namespace geo = wayfarrow::assets::geo;

TEST(TrailMap, HasTheTravelViewsSizeAndIsTheSameEveryTime) {
  const auto first = paint_trail_map();
  EXPECT_EQ(first.picture.width(), MAP_WIDTH);
  EXPECT_EQ(first.picture.height(), MAP_HEIGHT);
  const auto second = paint_trail_map();
  // Two separate paints are compared pixel for pixel and label by label, so painting may carry no
  // random or leftover state between calls.
  EXPECT_EQ(first.picture, second.picture);
  ASSERT_EQ(first.labels.size(), second.labels.size());
  for (std::size_t i = 0; i < first.labels.size(); ++i) EXPECT_EQ(first.labels[i].text, second.labels[i].text);
}

TEST(TrailMap, StretchesRunFromIndependenceToOregonCityWithoutGaps) {
  const auto& stretches = trail_stretches();
  ASSERT_EQ(stretches.size(), 7u);
  EXPECT_EQ(stretches.front().start_miles, 0);
  EXPECT_EQ(stretches.back().end_miles, 2000);
  for (std::size_t i = 1; i < stretches.size(); ++i) {
    SCOPED_TRACE(stretches[i].name);
    // Each stretch starts where the previous one ends, which leaves no gap or overlap; with 0 at
    // the front and 2000 at the back, the whole trail is covered.
    EXPECT_EQ(stretches[i].start_miles, stretches[i - 1].end_miles);
    EXPECT_LT(stretches[i].start_miles, stretches[i].end_miles);
  }
}

TEST(TrailMap, EveryStretchIsNamedWithItsMilesInsideThePicture) {
  const auto map = paint_trail_map();
  for (const auto& stretch : trail_stretches()) {
    SCOPED_TRACE(stretch.name);
    // The text is the name, a newline, then the miles; a stretch from 300 to 600 ends in "300-600
    // mi".
    const std::string expected =
        stretch.name + "\n" + std::to_string(stretch.start_miles) + "-" + std::to_string(stretch.end_miles) + " mi";
    int found = 0;
    for (const auto& label : map.labels) {
      if (label.text != expected) continue;
      ++found;
      // Room for the plate around a label of two lines either side of the centre.
      EXPECT_GT(label.centre_x, 40);
      EXPECT_LT(label.centre_x, MAP_WIDTH - 40);
      EXPECT_GT(label.centre_y, 25);
      EXPECT_LT(label.centre_y, MAP_HEIGHT - 25);
    }
    // Zero matches means a missing or misspelled label; two means a duplicate.
    EXPECT_EQ(found, 1);
  }
}

TEST(MapGeography, RouteRunsWestwardInMileOrderAndInterpolatesBetweenBends) {
  const auto route = geo::route();
  ASSERT_GE(route.size(), 2u);
  EXPECT_EQ(route.front().miles, 0);
  EXPECT_EQ(route.back().miles, 2000);
  for (std::size_t i = 1; i < route.size(); ++i) {
    EXPECT_GT(route[i].miles, route[i - 1].miles);
    EXPECT_LT(route[i].where.lon, route[i - 1].where.lon) << "bend " << i << " lies east of the one before";
  }
  // Halfway between two bends lies halfway between their places; beyond the ends, the ends.
  const auto a = route[3];
  const auto b = route[4];
  // Between bends, on_route must interpolate linearly: the mile midway between route[3] and
  // route[4] must lie at the mean of their longitudes and latitudes, within 1e-9.
  const auto middle = geo::on_route((a.miles + b.miles) / 2.0);
  EXPECT_NEAR(middle.lon, (a.where.lon + b.where.lon) / 2.0, 1e-9);
  EXPECT_NEAR(middle.lat, (a.where.lat + b.where.lat) / 2.0, 1e-9);
  // Miles below 0 or past 2000 clamp to the first or last bend.
  EXPECT_EQ(geo::on_route(-5).lon, route.front().where.lon);
  EXPECT_EQ(geo::on_route(2500).lon, route.back().where.lon);

  // The whole route lies on the map's grid, on land.
  for (int miles = 0; miles <= 2000; miles += 10) {
    const auto place = geo::on_route(miles);
    const auto cell = geo::to_grid(place);
    ASSERT_GE(cell.x, 0);
    ASSERT_LT(cell.x, geo::GRID_WIDTH);
    ASSERT_GE(cell.y, 0);
    ASSERT_LT(cell.y, geo::GRID_HEIGHT);
    // A place counts as land when its longitude is greater than coast_lon at its latitude; the
    // route is sampled every 10 miles.
    EXPECT_GT(place.lon, geo::coast_lon(place.lat)) << "mile " << miles << " is at sea";
  }
}

TEST(MapGeography, GridAndDegreesConvertBackAndForth) {
  for (const auto cell : {wayfarrow::assets::Point{0, 0}, {92, 70}, {geo::GRID_WIDTH - 1, geo::GRID_HEIGHT - 1}}) {
    // Converting a cell to degrees and back must return the same cell, checked at both grid
    // corners and one inner cell.
    const auto back = geo::to_grid(geo::from_grid(cell.x, cell.y));
    EXPECT_EQ(back.x, cell.x);
    EXPECT_EQ(back.y, cell.y);
  }
}

}  // namespace
