/*
 * Tests the icon painter by clearing the frame to the background, drawing one icon at a chosen
 * corner, capturing the frame and checking single pixels or the box that ink_bounds reports. Icons
 * are asked for both by string name and by the PixelIcon enum, so both overloads of
 * draw_pixel_icon are exercised. Every case repaints the background before drawing, so pixels left
 * by an earlier case cannot satisfy or spoil the next.
 */
#include "shell/pixel_icons.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using testing::all_colour;
using testing::BACKGROUND;
using testing::count_colour;
using testing::ink_bounds;

class PixelIconsTest : public testing::UiTest {};

// One pixel check: the offset from the icon's top-left corner and the colour expected there.
struct Probe {
  int dx;
  int dy;
  Rgba colour;
};

TEST_F(PixelIconsTest, IconsPaintTheirShapesAtTheStatedPoints) {
  struct Case {
    const char* name;
    const char* type;
    int size;
    std::vector<Probe> probes;  // relative to the icon's corner
  };
  // Some probes sit past the nominal square. At size 28 the wheel is still dark brown at +29, and
  // at size 48 it is dark brown at +49 with background at +50, so the wheels overhang the bottom
  // by the same amount at both sizes.
  const Case cases[] = {
      {"cloud 24: puffs, base and check mark", "cloud", 24,
       {{12, 3, GREEN}, {6, 12, GREEN}, {20, 12, GREEN}, {14, 17, GREEN},
        {8, 12, OFF_WHITE}, {9, 16, OFF_WHITE}, {18, 8, OFF_WHITE}, {0, 0, BACKGROUND}, {1, 20, BACKGROUND}}},
      {"cloud_off 24: grey puffs and a red cross", "cloud_off", 24,
       {{12, 3, GRAY}, {20, 14, GRAY}, {8, 8, RED}, {12, 12, RED}, {16, 16, RED}, {16, 8, RED}, {8, 16, RED},
        {0, 0, BACKGROUND}}},
      {"heart 20: two lobes and a point", "heart", 20,
       {{6, 6, RED}, {13, 6, RED}, {10, 15, RED}, {10, 20, RED}, {1, 16, BACKGROUND}, {19, 16, BACKGROUND}}},
      {"wagon 28: bed, canvas and wheels", "wagon", 28,
       {{14, 20, DARK_BROWN}, {7, 24, DARK_BROWN}, {21, 24, DARK_BROWN}, {14, 1, TAN}, {1, 6, TAN},
        {14, 6, BACKGROUND}, {7, 29, DARK_BROWN}}},
      {"wagon 48 keeps its wheels at radius 5", "wagon", 48,
       {{12, 44, DARK_BROWN}, {36, 44, DARK_BROWN}, {12, 49, DARK_BROWN}, {12, 50, BACKGROUND},
        {24, 1, TAN}}},
      {"food 16: sack and a dark patch", "food", 16,
       {{10, 10, TAN}, {4, 8, DARK_BROWN}, {5, 11, DARK_BROWN}, {8, 4, BACKGROUND}}},
      {"ammo 16: cartridge on a grey base", "ammo", 16,
       {{5, 0, GOLD}, {9, 5, GOLD}, {8, 10, GRAY}, {8, 14, GRAY}, {4, 0, BACKGROUND}}},
      {"water 16: a drop", "water", 16,
       {{8, 2, RIVER_BLUE}, {8, 10, RIVER_BLUE}, {1, 10, RIVER_BLUE}, {1, 1, BACKGROUND}, {15, 15, BACKGROUND}}},
  };
  // Well inside the 1600 by 1000 frame, so even the wheel overhang of the largest icon is not
  // clipped.
  const int x = 300;
  const int y = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the probes of a smaller icon could find colour left by the previous, larger
    // one.
    fill(ui().renderer(), BACKGROUND);
    draw_pixel_icon(ui(), c.type, x, y, c.size);
    const FrameImage f = frame();
    for (const Probe& p : c.probes) {
      EXPECT_EQ(f.at(x + p.dx, y + p.dy), p.colour) << "at +" << p.dx << ",+" << p.dy;
    }
  }
}

TEST_F(PixelIconsTest, IconsStayInTheirSquareExceptTheWagonWheels) {
  struct Case {
    PixelIcon icon;
    int size;
    Rect allowed;  // relative to the corner
  };
  const Case cases[] = {
      {PixelIcon::FOOD, 16, {0, 5, 16, 10}},   // the sack is inscribed in its rectangle
      {PixelIcon::AMMO, 16, {0, 0, 16, 16}},
      {PixelIcon::WATER, 32, {0, 0, 33, 33}},  // polygon corners are included
      {PixelIcon::FOOD, 32, {0, 0, 32, 32}},
      {PixelIcon::WAGON, 28, {0, 0, 28, 30}},  // wheels of radius 5 at s - 4 reach s + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    fill(ui().renderer(), BACKGROUND);
    draw_pixel_icon(ui(), c.icon, 500, 500, c.size);
    // The search box starts 50 pixels before the corner and runs 150 across, so ink outside the
    // allowed area is found rather than cut off.
    const Rect ink = ink_bounds(frame(), Rect{450, 450, 150, 150});
    // x + w is one past the last inked column, so comparing it with allowed.x + allowed.w, also
    // one past the end, keeps the last column inside.
    EXPECT_GE(ink.x, 500 + c.allowed.x);
    EXPECT_GE(ink.y, 500 + c.allowed.y);
    EXPECT_LE(ink.x + ink.w, 500 + c.allowed.x + c.allowed.w);
    EXPECT_LE(ink.y + ink.h, 500 + c.allowed.y + c.allowed.h);
  }
}

TEST_F(PixelIconsTest, UnknownNamesDrawNothing) {
  // Names match exactly: a change of case, a hyphen in place of the underscore, or the empty
  // string all draw nothing.
  for (const char* name : {"money", "Food", "WATER", "", "Heart", "cloud-off"}) {
    SCOPED_TRACE(name);
    draw_pixel_icon(ui(), name, 100, 100, 24);
  }
  // One check after all six calls is enough, because any pixel one of them painted would still be
  // in the frame.
  EXPECT_TRUE(all_colour(frame(), Rect{90, 90, 50, 50}, BACKGROUND));
}

TEST_F(PixelIconsTest, LaterShapesPaintOverEarlierOnes) {
  // The food icon's dark patch sits on its sack; the sack leaves it alone.
  draw_pixel_icon(ui(), PixelIcon::FOOD, 100, 100, 32);
  const FrameImage f = frame();
  // This box lies wholly under the patch. If the sack were drawn after the patch, tan would show
  // here.
  EXPECT_TRUE(all_colour(f, Rect{108, 116, 4, 8}, DARK_BROWN));
  // The sack itself is still drawn around the patch.
  EXPECT_GT(count_colour(f, Rect{100, 100, 32, 32}, TAN), 200);
}

}  // namespace
}  // namespace wayfarrow::ui
