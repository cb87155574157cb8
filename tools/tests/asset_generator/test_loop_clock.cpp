#include "loop_clock.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layers.hpp"

namespace {

using wayfarrow::assets::LoopClock;
using wayfarrow::assets::Strip;

struct Motion {
  int period;
  int laps;
};

constexpr Motion MOTIONS[] = {{160, 1}, {96, 1}, {192, 1}, {180, 2}, {240, 3}, {7, 5}, {120, 0}};
constexpr int FRAMES = 480;

TEST(LoopClock, EveryLayerIsBackWhereItStartedOneFrameAfterTheLast) {
  for (const Motion m : MOTIONS) {
    SCOPED_TRACE("period " + std::to_string(m.period) + ", laps " + std::to_string(m.laps));
    const LoopClock start{0, FRAMES};
    const LoopClock after_last{FRAMES, FRAMES};
    EXPECT_EQ(start.scroll(m.period, m.laps), 0);
    EXPECT_EQ(after_last.scroll(m.period, m.laps), 0);
    EXPECT_EQ(after_last.pose(m.laps, 4), 0);
  }
}

TEST(LoopClock, ScrollStaysInsideThePeriodAndNeverJumps) {
  // A jump bigger than the layer's steady step would show as a stutter in the video,
  // including across the wrap from period - 1 back to 0.
  for (const Motion m : MOTIONS) {
    SCOPED_TRACE("period " + std::to_string(m.period) + ", laps " + std::to_string(m.laps));
    const int biggest_step = (m.period * m.laps + FRAMES - 1) / FRAMES;
    int previous = 0;
    for (int frame = 1; frame <= FRAMES; ++frame) {
      const LoopClock clock{frame, FRAMES};
      const int now = clock.scroll(m.period, m.laps);
      ASSERT_GE(now, 0);
      ASSERT_LT(now, m.period);
      const int step = ((now - previous) % m.period + m.period) % m.period;
      ASSERT_LE(step, biggest_step) << "at frame " << frame;
      previous = now;
    }
  }
}

TEST(LoopClock, PosesRunThroughTheirCyclesTheWholeNumberOfTimes) {
  const LoopClock half{FRAMES / 2, FRAMES};
  EXPECT_EQ(half.pose(1, 4), 2);
  EXPECT_EQ(half.pose(3, 4), 2);  // 1.5 cycles in: halfway through the second
  int changes = 0;
  for (int frame = 1; frame <= FRAMES; ++frame) {
    const LoopClock now{frame, FRAMES};
    const LoopClock before{frame - 1, FRAMES};
    changes += now.pose(5, 4) != before.pose(5, 4) ? 1 : 0;
  }
  EXPECT_EQ(changes, 5 * 4);
}

TEST(Strip, PatternPositionWrapsBothWaysAndFollowsTheScroll) {
  const Strip strip{10, 3};
  EXPECT_EQ(strip.pattern_x(3), 0);
  EXPECT_EQ(strip.pattern_x(2), 9);
  EXPECT_EQ(strip.pattern_x(-20), 7);
  EXPECT_EQ(strip.pattern_x(13), 0);

  // Every copy of a thing that can show is visited, each exactly one period apart.
  std::string seen;
  wayfarrow::assets::repeat_across(25, strip, 5, 4, [&](int x) { seen += std::to_string(x) + " "; });
  EXPECT_EQ(seen, "-2 8 18 28 ");
}

}  // namespace
