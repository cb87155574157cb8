#include "core/layout/timeline.hpp"

#include <gtest/gtest.h>

#include "core/layout/screen_layout.hpp"

namespace wayfarrow::ui {
namespace {

constexpr Rect BAR{53, 698, 700, 12};

TEST(Timeline, BarSitsInTheTimelinePanel) {
  const TimelineLayout timeline = timeline_layout(travel_layout(1600, 1000).timeline_panel);
  EXPECT_EQ(timeline.bar, BAR);
  EXPECT_EQ(timeline.day_text, (Point{53, 680}));
  EXPECT_EQ(timeline.progress_text, (Point{753, 680}));
  EXPECT_EQ(timeline.label_top, 718);
  EXPECT_EQ(timeline.marker_y, 704);
}

TEST(Timeline, SegmentOutlinesAtTheDefaultTarget) {
  struct Case {
    int x;
    int width;
    int label_centre_x;
  };
  // Note the one-pixel gap between Western Plains (ends at 367) and Rocky Mountains.
  const Case cases[] = {{53, 87, 96},   {140, 70, 175}, {210, 157, 288}, {368, 140, 438},
                        {508, 105, 560}, {613, 87, 656}, {700, 52, 726}};
  for (std::size_t i = 0; i < TRAIL_SEGMENTS.size(); ++i) {
    SCOPED_TRACE(std::string(TRAIL_SEGMENTS[i].name));
    const TimelineSegmentBox box = timeline_segment_box(TRAIL_SEGMENTS[i], BAR, 0, 2000);
    EXPECT_EQ(box.outline, (Rect{cases[i].x, 698, cases[i].width, 12}));
    EXPECT_EQ(box.label_centre_x, cases[i].label_centre_x);
  }
}

TEST(Timeline, HighlightsOnlyTheStretchTheWagonIsOn) {
  struct Case {
    std::int64_t miles;
    int current;  // index into the route, -1 for none
  };
  const Case cases[] = {{0, 0}, {249, 0}, {250, 1}, {1999, 6}, {2000, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miles);
    for (std::size_t i = 0; i < TRAIL_SEGMENTS.size(); ++i) {
      EXPECT_EQ(timeline_segment_box(TRAIL_SEGMENTS[i], BAR, c.miles, 2000).current,
                static_cast<int>(i) == c.current);
    }
  }
}

TEST(Timeline, MarkerAndProgressText) {
  struct Case {
    std::int64_t miles;
    std::int64_t total;
    int marker_x;
    std::string_view text;
  };
  const Case cases[] = {
      {0, 2000, 53, "0 / 2000 miles (0%)"},
      {250, 2000, 140, "250 / 2000 miles (12%)"},
      {580, 2000, 256, "580 / 2000 miles (29%)"},
      {1999, 2000, 752, "1999 / 2000 miles (99%)"},
      {2000, 2000, 753, "2000 / 2000 miles (100%)"},
      // The marker is not capped, the percent is.
      {2500, 2000, 928, "2500 / 2000 miles (100%)"},
      // A journey with no target never divides by zero.
      {10, 0, 53, "10 / 0 miles (0%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(timeline_marker_x(BAR, c.miles, c.total), c.marker_x);
    EXPECT_EQ(timeline_progress_text(c.miles, c.total), c.text);
  }
}

TEST(Timeline, TheDayReadsWithItsDate) {
  EXPECT_EQ(timeline_day_text(14, "May 14, 1850"), "Day 14 \u00b7 May 14, 1850");
}

TEST(Timeline, AbsurdMilesStayInRange) {
  const int x = timeline_marker_x(BAR, INT64_MAX, 1);
  EXPECT_GT(x, 1600);
  EXPECT_EQ(timeline_progress_text(INT64_MAX, 3).substr(0, 19), "9223372036854775807");
}

TEST(Timeline, NamesSplitIntoWords) {
  EXPECT_EQ(split_words("Rocky Mountains"), (std::vector<std::string_view>{"Rocky", "Mountains"}));
  EXPECT_EQ(split_words("  a \t b  "), (std::vector<std::string_view>{"a", "b"}));
  EXPECT_TRUE(split_words("   ").empty());
}

TEST(Timeline, NextLandmarkTextSitsBetweenTheDayAndTheMiles) {
  const TimelineLayout timeline = timeline_layout(travel_layout(1600, 1000).timeline_panel);
  EXPECT_EQ(timeline.next_landmark_centre, (Point{403, 688}));
  // On the day's row, above the bar, with the wagon marker's top (696) below it.
  EXPECT_LT(timeline.next_landmark_centre.y + 7, timeline.marker_y - timeline.marker_radius);
}

TEST(Timeline, LandmarkMarksStayInsideTheBarAndClearOfEveryOutline) {
  struct Case {
    std::int64_t mile;
    int expected_left;
  };
  // Fort Kearny-like mile in the middle of a segment; miles on and around segment ends,
  // in the one-pixel gap, at the start and at the journey's end.
  const Case cases[] = {{319, 161}, {250, 143}, {245, 131}, {900, 371}, {897, 358},
                        {1, 56},    {1850, 703}, {2000, 743}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mile);
    const Rect mark = timeline_landmark_mark(BAR, c.mile, 2000);
    EXPECT_EQ(mark.x, c.expected_left);
    EXPECT_EQ(mark.y, 701);
    EXPECT_EQ(mark.w, LANDMARK_MARK_SIZE);
    EXPECT_EQ(mark.h, LANDMARK_MARK_SIZE);
    // Between the outlines' 2-pixel top and bottom rows (698-699 and 708-709).
    EXPECT_GE(mark.y, BAR.y + 3);
    EXPECT_LE(mark.y + mark.h, BAR.y + BAR.h - 3);
    // Clear of every segment's left and right outline columns, with a pixel to spare.
    for (const auto& segment : TRAIL_SEGMENTS) {
      const Rect outline = timeline_segment_box(segment, BAR, c.mile, 2000).outline;
      for (const int column : {outline.x, outline.x + 1, outline.x + outline.w - 2, outline.x + outline.w - 1}) {
        EXPECT_TRUE(column < mark.x - 1 || column > mark.x + mark.w) << segment.name << " column " << column;
      }
    }
  }
}

TEST(Timeline, AGraveIsACrossInsideTheBarOnItsMile) {
  for (const std::int64_t mile : {std::int64_t{0}, std::int64_t{412}, std::int64_t{1999}, std::int64_t{2000}}) {
    SCOPED_TRACE(mile);
    const auto [upright, arm] = timeline_grave_cross(BAR, mile, 2000);
    // Its shape, not its colour, tells it from a landmark's square.
    EXPECT_GT(upright.h, upright.w * 3);
    EXPECT_GT(arm.w, arm.h * 3);
    EXPECT_EQ(upright.x + upright.w / 2, arm.x + arm.w / 2) << "the arm crosses the upright";
    EXPECT_GT(arm.y, upright.y);
    EXPECT_LT(arm.y + arm.h, upright.y + upright.h);
    for (const Rect& stroke : {upright, arm}) {
      EXPECT_GE(stroke.x, BAR.x);
      EXPECT_LE(stroke.x + stroke.w, BAR.x + BAR.w);
      EXPECT_GE(stroke.y, BAR.y);
      EXPECT_LE(stroke.y + stroke.h, BAR.y + BAR.h);
    }
    if (mile == 412) {
      EXPECT_EQ(upright.x + 1, timeline_marker_x(BAR, mile, 2000));
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
