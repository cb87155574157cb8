#pragma once
// The loading screen's animation as a function of the seconds waited: the working
// line's dots (a step every half second), the convoy of three wagons crossing at 100
// pixels a second, the elapsed-time caption and the wheel turning half a turn a second.
// Pure arithmetic, so any moment of the animation can be checked without a window.

#include <array>
#include <string>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

struct LoadingWagon {
  int x = 0;             // left edge; the wagons stand at y 350
  bool visible = false;  // drawn only while 0 <= x <= window width
};

struct LoadingFrame {
  std::string working_line;  // "Gemini 3 AI at work" and three characters: k dots, 3 - k blanks
  std::string elapsed_text;  // "⏱️ {seconds}s" with one decimal
  std::array<LoadingWagon, 3> wagons{};  // the lead wagon first, then 150 and 300 behind it
  double wheel_angle_degrees = 0.0;      // (t x 180) mod 360, clockwise on screen
  std::array<Point, 8> spoke_ends{};     // offsets from the wheel's centre, truncated toward 0
};

inline constexpr int WHEEL_RADIUS = 50;

// The animation after `elapsed_seconds` in a window `width` wide. A negative or
// non-finite time (a clock that stepped back) shows the first moment, t = 0; times
// beyond a million seconds are held there.
LoadingFrame loading_frame(double elapsed_seconds, int width);

}  // namespace wayfarrow::ui
