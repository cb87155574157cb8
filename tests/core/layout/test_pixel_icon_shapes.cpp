/*
 * Checks pixel_icon_shapes, which turns an icon, an origin and a size into an ordered list of
 * coloured shapes: circles, rectangles, lines, polygons, arcs and ellipses. The file also checks
 * the exact-name lookup of icons and icon_colour_on, the rule for a shape's colour on a given
 * backdrop. Results compare by value, geometry included, so a change in the number, order, place
 * or colour of shapes fails. icon_colour_on changes a colour only when it matches the backdrop,
 * which keeps every shape visible on each panel colour.
 */
#include "core/layout/pixel_icon_shapes.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace wayfarrow::ui {
namespace {

using Shapes = std::vector<IconShape>;

TEST(PixelIconShapes, GeometryAtTheSizesTheScreensUse) {
  struct Case {
    const char* name;
    PixelIcon icon;
    int size;
    Shapes expected;  // relative to an origin of (100, 200)
  };
  // The expected points and rectangles already include the origin, so these cases also check that
  // the origin is added to every coordinate, the arc's bounding rectangle included.
  const Case cases[] = {
      {"cloud at 24", PixelIcon::CLOUD, 24,
       {{GREEN, FilledCircle{{106, 212}, 6}},
        {GREEN, FilledCircle{{112, 208}, 8}},
        {GREEN, FilledCircle{{118, 212}, 6}},
        {GREEN, FilledRect{{106, 212, 12, 6}}},
        {OFF_WHITE, Line{{108, 212}, {109, 216}, 2}},
        {OFF_WHITE, Line{{109, 216}, {118, 208}, 2}}}},
      {"cloud_off at 24", PixelIcon::CLOUD_OFF, 24,
       {{GRAY, FilledCircle{{106, 212}, 6}},
        {GRAY, FilledCircle{{112, 208}, 8}},
        {GRAY, FilledCircle{{118, 212}, 6}},
        {GRAY, FilledRect{{106, 212, 12, 6}}},
        {RED, Line{{108, 208}, {116, 216}, 3}},
        {RED, Line{{116, 208}, {108, 216}, 3}}}},
      {"heart at 20", PixelIcon::HEART, 20,
       {{RED, FilledCircle{{106, 206}, 6}},
        {RED, FilledCircle{{113, 206}, 6}},
        {RED, FilledPolygon{{{100, 206}, {110, 220}, {120, 206}}}}}},
      {"wagon at 28", PixelIcon::WAGON, 28,
       {{DARK_BROWN, FilledRect{{100, 214, 28, 14}}},
        {TAN, Arc{{100, 200, 28, 14}, 0.0, 3.14, 3}},
        {DARK_BROWN, FilledCircle{{107, 224}, 5}},
        {DARK_BROWN, FilledCircle{{121, 224}, 5}}}},
      {"food at 16", PixelIcon::FOOD, 16,
       {{TAN, FilledEllipse{{100, 205, 16, 10}}}, {DARK_BROWN, FilledRect{{104, 208, 2, 4}}}}},
      {"ammo at 16", PixelIcon::AMMO, 16,
       {{GOLD, FilledRect{{105, 200, 5, 10}}}, {GRAY, FilledCircle{{108, 210}, 4}}}},
      {"water at 16", PixelIcon::WATER, 16,
       {{RIVER_BLUE, FilledPolygon{{{108, 200}, {116, 210}, {108, 216}, {100, 210}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pixel_icon_shapes(c.icon, Point{100, 200}, c.size), c.expected);
  }
}

TEST(PixelIconShapes, WagonWheelsKeepRadiusFiveAtEverySize) {
  const Shapes shapes = pixel_icon_shapes(PixelIcon::WAGON, Point{0, 0}, 48);
  // There are four shapes: the dark brown rectangle, the tan arc, and the two wheels at indexes 2
  // and 3.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[2].geometry, ShapeGeometry(FilledCircle{{12, 44}, 5}));
  EXPECT_EQ(shapes[3].geometry, ShapeGeometry(FilledCircle{{36, 44}, 5}));
}

TEST(PixelIconShapes, OnlyTheElevenExactNamesAreIcons) {
  struct Case {
    const char* name;
    PixelIcon icon;
  };
  for (const Case c : {Case{"wagon", PixelIcon::WAGON}, Case{"food", PixelIcon::FOOD},
                       Case{"water", PixelIcon::WATER}, Case{"ammo", PixelIcon::AMMO},
                       Case{"heart", PixelIcon::HEART}, Case{"cloud", PixelIcon::CLOUD},
                       Case{"cloud_off", PixelIcon::CLOUD_OFF}, Case{"sun", PixelIcon::SUN},
                       Case{"rain", PixelIcon::RAIN}, Case{"storm", PixelIcon::STORM}, Case{"snow", PixelIcon::SNOW}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pixel_icon_from_name(c.name), c.icon);
  }
  // The lookup is exact and case-sensitive, so extra spaces, other capitals and unknown words all
  // give std::nullopt.
  for (const char* other : {"money", "Food", "WATER", "", "cloud off", "heart ", "Snow", "clear"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(pixel_icon_from_name(other), std::nullopt);
  }
}

TEST(PixelIconShapes, EveryShapeShowsOnThePanelsIconsStandOn) {
  // The panels under icons: the log (black), the status panels (dark grey), the
  // loading screen (dark blue) and the inventory (tan).
  const PixelIcon icons[] = {PixelIcon::WAGON, PixelIcon::FOOD, PixelIcon::WATER, PixelIcon::AMMO,
                             PixelIcon::HEART, PixelIcon::CLOUD, PixelIcon::CLOUD_OFF, PixelIcon::SUN,
                             PixelIcon::RAIN, PixelIcon::STORM, PixelIcon::SNOW};
  // Only colours matter here, so one size and origin suffice; the failure message prints the icon
  // as its number.
  for (const Rgba backdrop : {BLACK, DARK_GRAY, DARK_BLUE, TAN}) {
    for (const PixelIcon icon : icons) {
      for (const IconShape& shape : pixel_icon_shapes(icon, Point{0, 0}, 32)) {
        EXPECT_NE(icon_colour_on(shape.colour, backdrop), backdrop) << static_cast<int>(icon);
      }
    }
  }
  // Only a shape in the panel's own colour changes: on tan the food sack and the
  // wagon's canvas turn brown; elsewhere nothing changes.
  EXPECT_EQ(icon_colour_on(TAN, TAN), BROWN);
  EXPECT_EQ(icon_colour_on(DARK_BROWN, TAN), DARK_BROWN);
  EXPECT_EQ(icon_colour_on(TAN, BLACK), TAN);
  EXPECT_EQ(icon_colour_on(DARK_GRAY, DARK_GRAY), OFF_WHITE);
}

}  // namespace
}  // namespace wayfarrow::ui
