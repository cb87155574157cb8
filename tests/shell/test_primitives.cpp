/*
 * Tests each drawing primitive by painting with the fixture's renderer, capturing the frame, and
 * comparing single pixels, colour counts and the box that ink_bounds reports. The cases fix the
 * edge rules: which rows and columns a rectangle, outline, circle, ring, ellipse, arc, polygon and
 * thick line cover, and that zero or negative sizes paint nothing. The last test passes
 * coordinates far outside the window and an infinite angle to every primitive, and asks only that
 * a full frame comes back with the visible part right.
 */
#include "shell/primitives.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using testing::all_colour;
using testing::BACKGROUND;
using testing::count_colour;
using testing::ink_bounds;

class PrimitivesTest : public testing::UiTest {
 protected:
  // The renderer every primitive here takes directly.
  SDL_Renderer* renderer() { return ui().renderer(); }
};

TEST_F(PrimitivesTest, FillPaintsTheWholeWindow) {
  // The window is 1600 by 1000, so the checked rectangle is the whole frame.
  fill(renderer(), OCEAN_BLUE);
  EXPECT_TRUE(all_colour(frame(), Rect{0, 0, 1600, 1000}, OCEAN_BLUE));
}

TEST_F(PrimitivesTest, FilledRectanglePaintsExactlyItsAreaAndNothingWithoutOne) {
  fill_rect(renderer(), RED, Rect{10, 20, 30, 40});
  // Zero and negative widths and heights must paint nothing. Because the ink box then equals the
  // red rectangle, not one green pixel got through.
  for (const Rect empty : {Rect{100, 100, 0, 10}, Rect{100, 100, 10, 0}, Rect{100, 100, -5, 10},
                           Rect{100, 100, 10, -5}}) {
    fill_rect(renderer(), GREEN, empty);
  }
  const FrameImage f = frame();
  EXPECT_EQ(ink_bounds(f, Rect{0, 0, 400, 400}), (Rect{10, 20, 30, 40}));
  EXPECT_TRUE(all_colour(f, Rect{10, 20, 30, 40}, RED));
}

TEST_F(PrimitivesTest, RectangleOutlineLiesInsideTheRectangle) {
  draw_rect_outline(renderer(), GOLD, Rect{50, 60, 40, 30}, 3);
  const FrameImage f = frame();
  EXPECT_EQ(ink_bounds(f, Rect{0, 0, 200, 200}), (Rect{50, 60, 40, 30}));
  // A border of 3 inside 40 by 30 leaves an inside of 34 by 24, so gold covers 1200 - 816 = 384
  // pixels.
  EXPECT_EQ(count_colour(f, Rect{50, 60, 40, 30}, GOLD), 40 * 30 - 34 * 24);
  EXPECT_TRUE(all_colour(f, Rect{53, 63, 34, 24}, BACKGROUND));
  // A border that meets itself fills the rectangle.
  draw_rect_outline(renderer(), GOLD, Rect{300, 300, 10, 40}, 5);
  EXPECT_TRUE(all_colour(frame(), Rect{300, 300, 10, 40}, GOLD));
}

TEST_F(PrimitivesTest, CircleReachesItsRadiusAlongBothAxesAndIsRound) {
  fill_circle(renderer(), GREEN, Point{200, 200}, 10);
  const FrameImage f = frame();
  // Radius 10 about 200 covers columns and rows 190 to 210, which is 21 pixels, so the points
  // exactly at the radius on the axes are painted.
  EXPECT_EQ(ink_bounds(f, Rect{150, 150, 100, 100}), (Rect{190, 190, 21, 21}));
  EXPECT_EQ(f.at(200, 200), GREEN);
  EXPECT_EQ(f.at(190, 200), GREEN);
  EXPECT_EQ(f.at(200, 210), GREEN);
  // (192, 192) is about 11.3 from the centre, beyond the radius of 10.
  EXPECT_EQ(f.at(192, 192), BACKGROUND);  // the corners of its square stay out
  EXPECT_EQ(f.at(210, 210), BACKGROUND);
  // Radius below 1 paints nothing.
  fill_circle(renderer(), RED, Point{400, 400}, 0);
  EXPECT_TRUE(all_colour(frame(), Rect{395, 395, 10, 10}, BACKGROUND));
}

TEST_F(PrimitivesTest, RingHasItsOuterEdgeAtTheRadiusAndTheGivenWidth) {
  // Width 6 at radius 50 should cover distances 45 to 50 along the axes. The filled disc beside it
  // serves as the reference outline.
  draw_ring(renderer(), TAN, Point{300, 300}, 50, 6);
  fill_circle(renderer(), DARK_BROWN, Point{600, 300}, 50);
  const FrameImage f = frame();
  // Along each axis the ring covers radius - 5 .. radius.
  for (const int d : {44, 45, 50}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(f.at(300 + d, 300), d >= 45 ? TAN : BACKGROUND);
    EXPECT_EQ(f.at(300 - d, 300), d >= 45 ? TAN : BACKGROUND);
    EXPECT_EQ(f.at(300, 300 + d), d >= 45 ? TAN : BACKGROUND);
    EXPECT_EQ(f.at(300, 300 - d), d >= 45 ? TAN : BACKGROUND);
  }
  // One past the radius, and the centre, both stay empty.
  EXPECT_EQ(f.at(351, 300), BACKGROUND);
  EXPECT_EQ(f.at(300, 300), BACKGROUND);
  // Its outline is that of the filled circle of the same radius.
  for (int dy = -52; dy <= 52; ++dy) {
    for (int dx = -52; dx <= 52; ++dx) {
      const bool in_disc = f.at(600 + dx, 300 + dy) == DARK_BROWN;
      const bool in_ring = f.at(300 + dx, 300 + dy) == TAN;
      if (in_ring) {
        ASSERT_TRUE(in_disc) << dx << "," << dy;
      }
      // Disc pixels nearer than 47 are not required to be ring, which leaves slack at the inner
      // edge. From 47 out to the radius every disc pixel must be ring, so the two shapes share one
      // outer outline.
      if (in_disc && (dx * dx + dy * dy) >= 47 * 47) {
        ASSERT_TRUE(in_ring) << dx << "," << dy;
      }
    }
  }
}

TEST_F(PrimitivesTest, EllipseStaysInsideItsRectangleAndTouchesEverySide) {
  // An even box, an odd box, a wide box and a 1 by 1 box, each drawn apart from the others.
  for (const Rect bounds : {Rect{100, 100, 16, 10}, Rect{300, 100, 17, 9}, Rect{500, 100, 120, 40},
                            Rect{700, 100, 1, 1}}) {
    SCOPED_TRACE(bounds.w);
    fill_ellipse(renderer(), TAN, bounds);
    const FrameImage f = frame();
    // The ink box equals the bounds, so the ellipse reaches every side and never passes one.
    EXPECT_EQ(ink_bounds(f, Rect{bounds.x - 5, bounds.y - 5, bounds.w + 10, bounds.h + 10}), bounds);
    EXPECT_EQ(f.at(bounds.x + bounds.w / 2, bounds.y + bounds.h / 2), TAN);
    // Corners are checked only when both sides exceed 2. In the 1 by 1 box the single pixel is
    // both the centre and the corner, and it is painted.
    if (bounds.w > 2 && bounds.h > 2) {
      EXPECT_EQ(f.at(bounds.x, bounds.y), BACKGROUND);
    }
  }
}

TEST_F(PrimitivesTest, ArcAnglesRunCounterClockwiseFromTheRightmostPoint) {
  const Rect box{100, 100, 200, 100};  // centre (200, 150), semi-axes 100 and 50
  struct Case {
    const char* name;
    double start;
    double stop;
    Point painted;
    Point unpainted;
  };
  const double pi = std::numbers::pi;
  // Angles are in radians and grow toward the top of the screen. 0 to pi paints (200, 101) near
  // the top. The last case wraps from 3pi/2 through 0 to pi/2, so it covers the right half: (290,
  // 170) is painted and (110, 170) is not.
  const Case cases[] = {
      {"0 to pi is the upper half", 0.0, pi, Point{200, 101}, Point{200, 198}},
      {"pi to 2 pi is the lower half", pi, 2 * pi, Point{200, 198}, Point{200, 101}},
      {"0 to pi/2 is the upper right quarter", 0.0, pi / 2, Point{290, 130}, Point{110, 130}},
      {"pi/2 to pi is the upper left quarter", pi / 2, pi, Point{110, 130}, Point{290, 130}},
      {"a stop below the start goes round through 0", 3 * pi / 2, pi / 2, Point{290, 170}, Point{110, 170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(renderer(), BACKGROUND);
    draw_arc(renderer(), TAN, box, c.start, c.stop, 3);
    const FrameImage f = frame();
    EXPECT_EQ(f.at(c.painted.x, c.painted.y), TAN);
    EXPECT_EQ(f.at(c.unpainted.x, c.unpainted.y), BACKGROUND);
    EXPECT_EQ(f.at(200, 150), BACKGROUND);  // only the outline, never the inside
    // The ink stays in the box, so the stroke grows inward from the ellipse and never outward.
    const Rect ink = ink_bounds(f, Rect{0, 0, 400, 300});
    EXPECT_GE(ink.x, box.x);
    EXPECT_GE(ink.y, box.y);
    EXPECT_LE(ink.x + ink.w, box.x + box.w);
    EXPECT_LE(ink.y + ink.h, box.y + box.h);
  }
}

TEST_F(PrimitivesTest, ArcIsAsThickAsItsLineWidthTowardTheInside) {
  fill(renderer(), BACKGROUND);
  // A full circle of radius 100 about (200, 200), with line width 4.
  draw_arc(renderer(), TAN, Rect{100, 100, 200, 200}, 0.0, 2 * std::numbers::pi, 4);
  const FrameImage f = frame();
  // At the top of the circle: rows 100..103 painted, 104 not.
  for (int y = 100; y <= 103; ++y) EXPECT_EQ(f.at(200, y), TAN) << y;
  EXPECT_EQ(f.at(200, 104), BACKGROUND);
  EXPECT_EQ(f.at(200, 99), BACKGROUND);
  // The rightmost column is 299, so width 4 paints 296 to 299 and leaves 295.
  EXPECT_EQ(f.at(296, 200), TAN);
  EXPECT_EQ(f.at(295, 200), BACKGROUND);
}

TEST_F(PrimitivesTest, PolygonFillsBetweenItsPoints) {
  const std::vector<Point> triangle{{100, 100}, {140, 100}, {120, 140}};
  // Vertex pixels are included: x runs 100 to 140 and y runs 100 to 140, giving the 41 by 41 ink
  // box checked below.
  fill_polygon(renderer(), RIVER_BLUE, triangle);
  const std::vector<Point> two_points{{300, 300}, {340, 340}};
  // Two points enclose no area, so nothing is painted.
  fill_polygon(renderer(), RED, two_points);
  const FrameImage f = frame();
  EXPECT_EQ(f.at(120, 110), RIVER_BLUE);
  // At row 130 the left edge from (100, 100) to (120, 140) is at x = 115, so x = 101 is outside.
  EXPECT_EQ(f.at(101, 130), BACKGROUND);
  EXPECT_EQ(ink_bounds(f, Rect{90, 90, 60, 60}), (Rect{100, 100, 41, 41}));
  EXPECT_TRUE(all_colour(f, Rect{290, 290, 60, 60}, BACKGROUND));
}

TEST_F(PrimitivesTest, ThickLinesIncludeBothEndsAndGrowAcrossTheirDirection) {
  struct Case {
    const char* name;
    Point from;
    Point to;
    int width;
    Rect covered;
  };
  // Across the line, the covered offsets run from -(width-1)/2 to width/2 in integer division:
  // 0..1 for width 2, -1..1 for 3 and -1..2 for 4. Along it both ends are included, so 100 to 150
  // is 51 pixels.
  const Case cases[] = {
      {"horizontal, width 2 covers the row and the one below", {100, 100}, {150, 100}, 2, {100, 100, 51, 2}},
      {"vertical, width 2 covers the column and the one right", {200, 100}, {200, 150}, 2, {200, 100, 2, 51}},
      {"width 3 centres on the line", {300, 100}, {340, 100}, 3, {300, 99, 41, 3}},
      {"width 1, drawn right to left", {450, 100}, {400, 100}, 1, {400, 100, 51, 1}},
      {"width 4 reaches one back and two forward", {500, 100}, {500, 120}, 4, {499, 100, 4, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(renderer(), BACKGROUND);
    draw_line(renderer(), OFF_WHITE, c.from, c.to, c.width);
    const FrameImage f = frame();
    EXPECT_EQ(ink_bounds(f, Rect{0, 0, 700, 300}), c.covered);
    EXPECT_TRUE(all_colour(f, c.covered, OFF_WHITE));
  }
}

TEST_F(PrimitivesTest, DiagonalLinePassesThroughBothEnds) {
  draw_line(renderer(), RED, Point{100, 100}, Point{108, 108}, 3);
  draw_line(renderer(), RED, Point{200, 100}, Point{210, 130}, 0);  // width 0: nothing
  const FrameImage f = frame();
  EXPECT_EQ(f.at(100, 100), RED);
  EXPECT_EQ(f.at(104, 104), RED);
  EXPECT_EQ(f.at(108, 108), RED);
  // The far corner of the diagonal's square stays empty, so a thick diagonal does not fill its
  // bounding box.
  EXPECT_EQ(f.at(108, 100), BACKGROUND);
  EXPECT_TRUE(all_colour(f, Rect{195, 95, 20, 40}, BACKGROUND));
}

TEST_F(PrimitivesTest, PictureIsCopiedAndStretchedWithoutSmoothing) {
  // A 2 x 2 picture of four colours.
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2));
  ASSERT_NE(texture, nullptr);
  const std::array<Rgba, 4> pixels{RED, GREEN, GOLD, RIVER_BLUE};
  // Rows are 2 pixels of 4 bytes each. The four colours fill the picture row by row: red top-left,
  // green top-right, gold bottom-left and blue bottom-right.
  ASSERT_EQ(SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 2 * 4), 0);
  const Picture picture(std::move(texture));
  EXPECT_EQ(picture.size(), (Size{2, 2}));

  // With no size given, the picture is drawn at its own 2 by 2, so (11, 11) is the bottom-right
  // pixel.
  draw_picture(renderer(), picture, Point{10, 10});
  // Stretched to 20 by 30, each source pixel becomes a 10 by 15 block, and the block checks find
  // no blended colours at the seams.
  draw_picture(renderer(), picture, Point{100, 100}, Size{20, 30});
  // A zero width draws nothing.
  draw_picture(renderer(), picture, Point{300, 300}, Size{0, 30});
  const FrameImage f = frame();
  EXPECT_EQ(f.at(10, 10), RED);
  EXPECT_EQ(f.at(11, 11), RIVER_BLUE);
  EXPECT_TRUE(all_colour(f, Rect{100, 100, 10, 15}, RED));
  EXPECT_TRUE(all_colour(f, Rect{110, 100, 10, 15}, GREEN));
  EXPECT_TRUE(all_colour(f, Rect{100, 115, 10, 15}, GOLD));
  EXPECT_TRUE(all_colour(f, Rect{110, 115, 10, 15}, RIVER_BLUE));
  EXPECT_EQ(ink_bounds(f, Rect{90, 90, 50, 50}), (Rect{100, 100, 20, 30}));
  EXPECT_TRUE(all_colour(f, Rect{295, 295, 20, 40}, BACKGROUND));
}

TEST_F(PrimitivesTest, MissingPictureFileReportsWhy) {
  std::string error;
  // On failure the call returns no picture and fills the error text.
  EXPECT_FALSE(load_picture(renderer(), "/nonexistent/map.png", error).has_value());
  EXPECT_FALSE(error.empty());
}

TEST_F(PrimitivesTest, ShapesFarOutsideTheWindowAreClippedQuietly) {
  // Starting at -1000000 with height 1000100, the rectangle ends before row 100, so rows 0 to 99
  // are red.
  fill_rect(renderer(), RED, Rect{-1000000, -1000000, 2000000, 1000100});
  fill_circle(renderer(), RED, Point{-5000, 500}, 100000);
  // A radius near the int limit.
  draw_ring(renderer(), RED, Point{800, 500}, 2000000000, 5);
  fill_ellipse(renderer(), RED, Rect{1590, 990, 1000000, 1000000});
  draw_arc(renderer(), RED, Rect{-300000, -300000, 600000, 600000}, 0.0, 1.0, 100);
  // An infinite stop angle.
  draw_arc(renderer(), RED, Rect{0, 0, 100, 100}, 0.0, std::numeric_limits<double>::infinity(), 3);
  // Ends at plus and minus two billion, far outside the window.
  draw_line(renderer(), RED, Point{-2000000000, 5}, Point{2000000000, 5}, 3);
  const std::vector<Point> far{{-100000, -100000}, {100000, 0}, {0, 100000}};
  fill_polygon(renderer(), RED, far);
  const FrameImage f = frame();
  // Each call above must return, and a full-width frame must still be captured afterwards.
  EXPECT_EQ(f.width, 1600);
  EXPECT_EQ(f.at(800, 50), RED);  // the huge rectangle reaches row 99
}

}  // namespace
}  // namespace wayfarrow::ui
