#pragma once
// Plain screen geometry shared by the layout code and the drawing code: points, sizes
// and rectangles in window pixels, origin at the top left corner, y growing downward.
// A rectangle is its top left corner plus its width and height. No SDL here, so pure
// layout code and its tests can use these types.

namespace wayfarrow::ui {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int w = 0;
  int h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace wayfarrow::ui
