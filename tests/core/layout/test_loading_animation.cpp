/*
 * Checks loading_frame, which turns the seconds waited and a screen width into one frame of the
 * loading screen. A frame holds a working line whose dots cycle, a stopwatch text, three wagons
 * crossing the screen, and a turning wheel with eight spoke ends. A frame depends only on its two
 * arguments, so each test calls it at chosen moments and compares exact fields. The cases fix the
 * rates: the lead wagon moves 100 pixels a second from -100, and the wheel turns 180 degrees a
 * second.
 */
#include "core/layout/loading_animation.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace wayfarrow::ui {
namespace {

TEST(LoadingAnimation, StartOfTheWait) {
  // At t = 0 the lead wagon sits at -100, off the left edge, so no wagon is visible. The spokes
  // lie every 45 degrees from the x axis and are 50 long, and 50 × cos 45° = 35.36 truncates to
  // 35.
  const LoadingFrame f = loading_frame(0.0, 1600);
  EXPECT_EQ(f.working_line, "Gemini 3 AI at work   ");
  EXPECT_EQ(f.elapsed_text, "\u23F1\uFE0F 0.0s");
  EXPECT_EQ(f.wagons[0].x, -100);
  EXPECT_FALSE(f.wagons[0].visible);
  EXPECT_FALSE(f.wagons[1].visible);
  EXPECT_FALSE(f.wagons[2].visible);
  EXPECT_DOUBLE_EQ(f.wheel_angle_degrees, 0.0);
  const std::array<Point, 8> spokes{{{50, 0}, {35, 35}, {0, 50}, {-35, 35},
                                     {-50, 0}, {-35, -35}, {0, -50}, {35, -35}}};
  EXPECT_EQ(f.spoke_ends, spokes);
}

TEST(LoadingAnimation, AfterOnePointTwoSixSeconds) {
  // At 1.26 s the lead is at -100 + 126 = 26 and the wheel at 1.26 × 180 = 226.8 degrees. The dots
  // are at step floor(1.26 / 0.5) = 2, and the stopwatch rounds to one decimal, which gives 1.3s.
  const LoadingFrame f = loading_frame(1.26, 1600);
  EXPECT_EQ(f.working_line, "Gemini 3 AI at work.. ");
  EXPECT_EQ(f.elapsed_text, "\u23F1\uFE0F 1.3s");
  EXPECT_EQ(f.wagons[0].x, 26);
  EXPECT_TRUE(f.wagons[0].visible);
  EXPECT_EQ(f.wagons[1].x, -124);
  EXPECT_FALSE(f.wagons[1].visible);
  EXPECT_EQ(f.wagons[2].x, -274);
  EXPECT_FALSE(f.wagons[2].visible);
  EXPECT_NEAR(f.wheel_angle_degrees, 226.8, 1e-9);
  // 226.8 degrees: cos -0.6845, sin -0.7290, truncated toward zero; the other spokes
  // 45 degrees apart from there.
  const std::array<Point, 8> spokes{{{-34, -36}, {1, -49}, {36, -34}, {49, 1},
                                     {34, 36}, {-1, 49}, {-36, 34}, {-49, -1}}};
  EXPECT_EQ(f.spoke_ends, spokes);
}

TEST(LoadingAnimation, TwoSecondsCompleteTheWheelTurn) {
  // At 2.0 s the wheel reaches 360 degrees, which wraps to 0, and the fourth dot step wraps back
  // to no dots.
  const LoadingFrame f = loading_frame(2.0, 1600);
  EXPECT_EQ(f.working_line, "Gemini 3 AI at work   ");
  EXPECT_EQ(f.wagons[0].x, 100);
  EXPECT_NEAR(f.wheel_angle_degrees, 0.0, 1e-9);
  EXPECT_EQ(f.spoke_ends, loading_frame(0.0, 1600).spoke_ends);
}

TEST(LoadingAnimation, DotsStepEveryHalfSecond) {
  const char* const expected[] = {"   ", ".  ", ".. ", "...", "   "};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    // The 0.01 offset keeps each time just past a half-second step rather than on it.
    const LoadingFrame f = loading_frame(0.5 * step + 0.01, 1600);
    EXPECT_EQ(f.working_line, std::string("Gemini 3 AI at work") + expected[step]);
  }
}

TEST(LoadingAnimation, ConvoyVisibilityAndRestart) {
  struct Case {
    double t;
    int lead_x;
    std::array<bool, 3> visible;
  };
  // A wagon is visible while its x lies between 0 and W inclusive, with W = 1600 here. At 3.99 s
  // the third wagon is at -1 and hidden, and at 4.0 s it reaches 0. At 17.01 s the lead passes
  // 1600 and drops out.
  const Case cases[] = {
      {3.99, 299, {true, true, false}},
      {4.0, 300, {true, true, true}},
      {17.0, 1600, {true, true, true}},
      {17.01, 1601, {false, true, true}},
      {17.995, 1699, {false, true, true}},
      // After W + 99 the convoy starts again from -100: all three vanish together.
      {18.0, -100, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const LoadingFrame f = loading_frame(c.t, 1600);
    EXPECT_EQ(f.wagons[0].x, c.lead_x);
    // The others follow 150 and 300 behind.
    EXPECT_EQ(f.wagons[1].x, c.lead_x - 150);
    EXPECT_EQ(f.wagons[2].x, c.lead_x - 300);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.wagons[i].visible, c.visible[i]) << i;
  }
}

// Negative, NaN and infinite times all give the same frame as t = 0.
TEST(LoadingAnimation, UnusableTimesShowTheFirstMoment) {
  const LoadingFrame start = loading_frame(0.0, 1600);
  for (double t : {-3.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(t);
    const LoadingFrame f = loading_frame(t, 1600);
    EXPECT_EQ(f.working_line, start.working_line);
    EXPECT_EQ(f.elapsed_text, start.elapsed_text);
    EXPECT_EQ(f.wagons[0].x, -100);
  }
  // A very long wait stays in range.
  const LoadingFrame late = loading_frame(1e300, 1600);
  EXPECT_GE(late.wagons[0].x, -100);
  EXPECT_LE(late.wagons[0].x, 1699);
}

}  // namespace
}  // namespace wayfarrow::ui
