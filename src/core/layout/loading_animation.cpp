/*
 * Computes each loading-screen frame from the elapsed time alone, so the same time and width
 * always give the same frame. The time is first clamped by usable_time, then dots, caption, wagon
 * positions and spoke ends are each derived from it independently.
 */
#include "core/layout/loading_animation.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace wayfarrow::ui {

namespace {

constexpr double MAX_ELAPSED_SECONDS = 1.0e6;

double usable_time(double t) {
  if (!std::isfinite(t) || t < 0.0) return 0.0;
  // The cap keeps t * 100 at most 1e8, within int range for the casts below.
  return t > MAX_ELAPSED_SECONDS ? MAX_ELAPSED_SECONDS : t;
}

}  // namespace

LoadingFrame loading_frame(double elapsed_seconds, int width) {
  const double t = usable_time(elapsed_seconds);
  LoadingFrame frame;

  // Two steps a second, cycling 0 to 3: at t = 1.3, 2.6 truncates to 2, giving two dots and one
  // blank.
  const int dots = static_cast<int>(t * 2.0) % 4;
  frame.working_line = "Gemini 3 AI at work";
  frame.working_line.append(static_cast<std::size_t>(dots), '.');
  // Padding with blanks keeps the line the same length, so centred text does not jump.
  frame.working_line.append(static_cast<std::size_t>(3 - dots), ' ');

  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", t);
  frame.elapsed_text = std::string("\u23F1\uFE0F ") + seconds + "s";

  const int cycle = width + 200;
  // The lead runs from -100 to width + 99. For width 800 and t = 12: 1200 % 1000 - 100 = 100, so
  // the wagons stand at 100, -50 and -200 and only the first is visible.
  const int lead = cycle > 0 ? static_cast<int>(t * 100.0) % cycle - 100 : -100;
  for (std::size_t i = 0; i < frame.wagons.size(); ++i) {
    const int x = lead - 150 * static_cast<int>(i);
    frame.wagons[i] = LoadingWagon{x, x >= 0 && x <= width};
  }

  frame.wheel_angle_degrees = std::fmod(t * 180.0, 360.0);
  for (std::size_t i = 0; i < frame.spoke_ends.size(); ++i) {
    // Eight spokes 45 degrees apart cover the full turn.
    const double degrees = frame.wheel_angle_degrees + 45.0 * static_cast<double>(i);
    const double radians = degrees * std::numbers::pi / 180.0;
    frame.spoke_ends[i] = Point{static_cast<int>(WHEEL_RADIUS * std::cos(radians)),
                                static_cast<int>(WHEEL_RADIUS * std::sin(radians))};
  }
  return frame;
}

}  // namespace wayfarrow::ui
