// Where the window goes once the window manager's frame is known: the start size for
// the desktop less the frame, centred with the frame around it.

#include <gtest/gtest.h>

#include "core/layout/window_fit.hpp"

namespace wayfarrow::ui {
namespace {

constexpr Size CANVAS{1600, 1000};

TEST(PlaceFramedWindow, TheFramedWindowIsCentredInsideTheUsableDesktop) {
  struct Case {
    const char* name;
    Rect usable;
    FrameBorders borders;
    Rect expected;
  };
  const Case cases[] = {
      // 768 - 25 = 743 high: 743 * 1.6 = 1188.8, down to a multiple of 8.
      {"openbox on 1366 x 768", {0, 0, 1366, 768}, {20, 1, 5, 1}, {91, 21, 1184, 740}},
      {"no frame", {0, 0, 1366, 768}, {}, {71, 1, 1224, 765}},
      {"a panel at the top", {0, 30, 1920, 1050}, {24, 2, 2, 2}, {160, 66, 1600, 1000}},
      {"a panel at the left", {64, 0, 1856, 1080}, {30, 0, 0, 0}, {192, 55, 1600, 1000}},
      {"a desktop below one step", {0, 0, 20, 30}, {20, 1, 5, 1}, {6, 20, 8, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect place = place_framed_window(CANVAS, c.usable, c.borders);
    EXPECT_EQ(place, c.expected);
    EXPECT_EQ(place.w * 10, place.h * 16);
    // The frame lies inside the area wherever the area can hold it.
    if (place.w + c.borders.left + c.borders.right <= c.usable.w &&
        place.h + c.borders.top + c.borders.bottom <= c.usable.h) {
      EXPECT_GE(place.x - c.borders.left, c.usable.x);
      EXPECT_GE(place.y - c.borders.top, c.usable.y);
      EXPECT_LE(place.x + place.w + c.borders.right, c.usable.x + c.usable.w);
      EXPECT_LE(place.y + place.h + c.borders.bottom, c.usable.y + c.usable.h);
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
