#include "shell/travel_view.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/layout/screen_layout.hpp"
#include "core/layout/timeline.hpp"
#include "core/trail/trail_segments.hpp"
#include "screens/screen_checks.hpp"
#include "shell/primitives.hpp"
#include "support/console_capture.hpp"
#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;
using video_files::near;

// Where the view and the timeline stand is the layout's to say (its own tests check the
// numbers); these tests read the places from it and check what is drawn there.
constexpr TravelLayout LAYOUT = travel_layout(1600, 1000);
constexpr Rect AREA = LAYOUT.video_area;
constexpr Point CAPTION = LAYOUT.view_caption_centre;
// The area's last column and row.
constexpr int RIGHT = AREA.x + AREA.w - 1;
constexpr int BOTTOM = AREA.y + AREA.h - 1;

// The travel view drawn over a black window from a video state made in a fresh working
// directory that the test fills first.
class TravelViewTest : public screen_checks::ScreenTest {
 protected:
  void make_video(bool use_decoder) { video_.emplace(ui().renderer(), use_decoder, directory_.path()); }
  FrameImage draw() {
    fill(ui().renderer(), BLACK);
    draw_travel_view(ui(), *video_);
    return frame();
  }
  // The area is painted exactly and nothing around it.
  static void expect_only_the_area(const FrameImage& f) {
    EXPECT_EQ(f.at(AREA.x - 1, 300), BLACK);
    EXPECT_EQ(f.at(RIGHT + 1, 300), BLACK);
    EXPECT_EQ(f.at(300, AREA.y - 1), BLACK);
    EXPECT_EQ(f.at(300, BOTTOM + 1), BLACK);
  }
  void TearDown() override {
    video_.reset();
    ScreenTest::TearDown();
  }

  video_files::TemporaryDataFolder directory_;
  wayfarrow::testing::ConsoleCapture console_;
  std::optional<TravelVideo> video_;
};

TEST_F(TravelViewTest, PlainFieldWithoutDecoderOrMap) {
  make_video(false);
  const FrameImage f = draw();
  expect_only_the_area(f);
  EXPECT_EQ(f.at(AREA.x, AREA.y), PLAINS_GREEN);
  EXPECT_EQ(f.at(RIGHT, BOTTOM), PLAINS_GREEN);
  // "Oregon Trail" in dark brown, centred on the caption's place.
  const int left = count_colour(f, Rect{CAPTION.x - 100, CAPTION.y - 15, 100, 30}, DARK_BROWN);
  const int right = count_colour(f, Rect{CAPTION.x, CAPTION.y - 15, 100, 30}, DARK_BROWN);
  EXPECT_GT(left, 30);
  EXPECT_GT(right, 30);
  EXPECT_EQ(count_colour(f, Rect{AREA.x, AREA.y, AREA.w, CAPTION.y - 25 - AREA.y}, DARK_BROWN), 0);
}

TEST_F(TravelViewTest, MapPictureStretchedOverTheArea) {
  video_files::write_png(directory_.file("assets/oregon_trail_map.png"), {RED, BLUE});
  make_video(false);
  const FrameImage f = draw();
  expect_only_the_area(f);
  // Two pixels stretched over the area without smoothing: a hard edge in the middle, no
  // blended colour anywhere.
  const int half = AREA.w / 2;
  EXPECT_TRUE(all_colour(f, Rect{AREA.x, AREA.y, half - 2, AREA.h}, RED));
  EXPECT_TRUE(all_colour(f, Rect{AREA.x + half + 3, AREA.y, half - 2, AREA.h}, BLUE));
  EXPECT_EQ(count_colour(f, AREA, RED) + count_colour(f, AREA, BLUE), AREA.w * AREA.h);
}

TEST_F(TravelViewTest, PlaceholderWhileNoVideoFrame) {
  if (!VideoSource::supported()) GTEST_SKIP() << "built without the video decoder";
  make_video(true);
  state::GameState s;
  s.miles_traveled = 300;
  video_->update_travel_video(s);
  const FrameImage f = draw();
  expect_only_the_area(f);
  EXPECT_EQ(f.at(AREA.x, AREA.y), DARK_GRAY);
  EXPECT_EQ(f.at(RIGHT, BOTTOM), DARK_GRAY);
  // "Traveling through Kansas Crossings" centred on the caption's place, reaching well
  // to both sides.
  EXPECT_GT(count_colour(f, Rect{CAPTION.x - 288, CAPTION.y - 15, 150, 30}, OFF_WHITE), 30);
  EXPECT_GT(count_colour(f, Rect{CAPTION.x + 112, CAPTION.y - 15, 150, 30}, OFF_WHITE), 30);
}

#if WAYFARROW_HAVE_FFMPEG
TEST_F(TravelViewTest, VideoFrameStretchedOverTheArea) {
  const Rgba colour{200, 40, 40};
  video_files::write_video(directory_.file("assets/wayfarrow loop - travel - eastern plains.mp4"), {colour});
  make_video(true);
  video_->update_travel_video(state::GameState{});
  const FrameImage f = draw();
  expect_only_the_area(f);
  for (const Point p : {Point{AREA.x, AREA.y}, Point{RIGHT, AREA.y}, Point{AREA.x, BOTTOM}, Point{RIGHT, BOTTOM},
                        Point{AREA.x + AREA.w / 2, AREA.y + AREA.h / 2}}) {
    SCOPED_TRACE(::testing::PrintToString(p.x) + "," + ::testing::PrintToString(p.y));
    EXPECT_TRUE(near(f.at(p.x, p.y), colour)) << ::testing::PrintToString(f.at(p.x, p.y));
  }
}
#endif

constexpr Rect PANEL = LAYOUT.timeline_panel;
constexpr TimelineLayout TIMELINE = timeline_layout(PANEL);
constexpr Rect BAR = TIMELINE.bar;

// The outline of each stretch on the bar, the wagon at `miles` of the usual 2000.
TimelineSegmentBox segment_box(std::size_t segment, std::int64_t miles) {
  return timeline_segment_box(TRAIL_SEGMENTS[segment], BAR, miles, 2000);
}

class TimelineTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(std::int64_t miles, std::int64_t day = 1) {
    state::GameState s;
    s.miles_traveled = miles;
    s.day = day;
    fill(ui().renderer(), OCEAN_BLUE);
    draw_timeline(ui(), s);
    return frame();
  }
};

TEST_F(TimelineTest, PanelAndBar) {
  const FrameImage f = draw(1999);
  EXPECT_TRUE(all_colour(f, Rect{PANEL.x, PANEL.y, PANEL.w, 6}, DARK_BROWN));
  EXPECT_TRUE(all_colour(f, Rect{PANEL.x + PANEL.w - 6, PANEL.y + 8, 6, PANEL.h - 8}, DARK_BROWN));
  EXPECT_EQ(f.at(PANEL.x - 1, BAR.y), OCEAN_BLUE);
  EXPECT_EQ(f.at(PANEL.x + PANEL.w, BAR.y), OCEAN_BLUE);
  EXPECT_EQ(f.at(PANEL.x + 15, PANEL.y + PANEL.h - 10), BLACK);
  // The bar's inside between the first stretch's outlines.
  EXPECT_TRUE(all_colour(f, Rect{BAR.x + 4, BAR.y + 4, segment_box(0, 1999).outline.w - 8, 4}, DARK_GRAY));
}

TEST_F(TimelineTest, CurrentStretchOutlinedInYellowOthersInGrey) {
  // At the start, on the second stretch and at the last mile: the outline of the
  // stretch the layout calls current is yellow, the others grey.
  for (const std::int64_t miles : {0, 250, 1999}) {
    SCOPED_TRACE(miles);
    const FrameImage f = draw(miles);
    int current = 0;
    for (std::size_t i = 0; i < TRAIL_SEGMENTS.size(); ++i) {
      SCOPED_TRACE(i);
      const TimelineSegmentBox box = segment_box(i, miles);
      if (box.current) ++current;
      const Rect o = box.outline;
      const Rgba colour = box.current ? BRIGHT_YELLOW : GRAY;
      // The middle of the outline's top and bottom edges (away from the marker), and
      // the words of the name below.
      EXPECT_TRUE(all_colour(f, Rect{o.x + o.w / 2 - 8, o.y, 16, 2}, colour));
      EXPECT_TRUE(all_colour(f, Rect{o.x + o.w / 2 - 8, o.y + o.h - 2, 16, 2}, colour));
      EXPECT_GT(count_colour(f, Rect{o.x, TIMELINE.label_top - 7, o.w, 30}, colour), 8);
    }
    EXPECT_EQ(current, 1);
    // The marker: an off-white disc in a brown rim two pixels wide.
    const Point m{timeline_marker_x(BAR, miles, 2000), TIMELINE.marker_y};
    const int rim = TIMELINE.marker_radius;
    EXPECT_EQ(f.at(m.x, m.y), OFF_WHITE);
    EXPECT_EQ(f.at(m.x - (rim - 3), m.y), OFF_WHITE);
    EXPECT_EQ(f.at(m.x + rim - 1, m.y), BROWN);
    EXPECT_EQ(f.at(m.x, m.y - rim + 1), BROWN);
    EXPECT_EQ(f.at(m.x, m.y + rim - 1), BROWN);
  }
}

TEST_F(TimelineTest, GapBetweenWesternPlainsAndRockyMountains) {
  const FrameImage f = draw(0);
  const Rect western = segment_box(2, 0).outline;
  const Rect rocky = segment_box(3, 0).outline;
  ASSERT_EQ(rocky.x, western.x + western.w + 1) << "the layout leaves a one-pixel gap";
  EXPECT_EQ(f.at(western.x + western.w - 1, BAR.y + 2), GRAY);
  EXPECT_EQ(f.at(western.x + western.w, BAR.y + 2), DARK_GRAY);
  EXPECT_EQ(f.at(rocky.x, BAR.y + 2), GRAY);
}

TEST_F(TimelineTest, DayAndMileageAboveTheBar) {
  const FrameImage f = draw(250, 17);
  // "Day 17" from the day's place; the mileage ends at the progress text's right edge.
  const Point day = TIMELINE.day_text;
  const Point progress = TIMELINE.progress_text;
  EXPECT_GT(count_colour(f, Rect{day.x, day.y, 60, 18}, BRIGHT_YELLOW), 20);
  int right_edge = 0;
  for (int y = progress.y; y < BAR.y; ++y) {
    for (int x = 500; x < PANEL.x + PANEL.w - 2; ++x) {
      if (f.at(x, y) == BRIGHT_YELLOW) right_edge = std::max(right_edge, x);
    }
  }
  EXPECT_GE(right_edge, progress.x - 5);
  EXPECT_LE(right_edge, progress.x);
}

TEST_F(TimelineTest, LandmarksReachedAreFilledAndThoseAheadHollow) {
  // Two landmarks in the middle of the Western Plains and Rocky Mountains outlines.
  std::vector<trail::Landmark> landmarks(2);
  landmarks[0] = {"a", "Alpha Rock", 600, "landmark", "", "", std::nullopt, std::nullopt};
  landmarks[1] = {"b", "Bravo Fort", 1100, "fort", "", "", std::nullopt, std::nullopt};
  const trail::Route route(std::move(landmarks));
  state::GameState s;
  s.miles_traveled = 700;
  fill(ui().renderer(), OCEAN_BLUE);
  draw_timeline(ui(), s, &route);
  const FrameImage f = frame();
  // Mile 600, reached: a filled mark.
  const Rect reached = timeline_landmark_mark(BAR, 600, 2000);
  EXPECT_TRUE(all_colour(f, reached, OFF_WHITE));
  // Mile 1100, ahead: an outline round a dark centre.
  const Rect ahead = timeline_landmark_mark(BAR, 1100, 2000);
  EXPECT_EQ(f.at(ahead.x, ahead.y), OFF_WHITE);
  EXPECT_EQ(f.at(ahead.x + ahead.w - 1, ahead.y + ahead.h - 1), OFF_WHITE);
  EXPECT_TRUE(all_colour(f, Rect{ahead.x + 1, ahead.y + 1, ahead.w - 2, ahead.h - 2}, DARK_GRAY));
  // The outlines' rows above and below the marks keep their colour.
  EXPECT_EQ(f.at(reached.x + 2, BAR.y), BRIGHT_YELLOW);
  EXPECT_EQ(f.at(ahead.x + 2, BAR.y + BAR.h - 1), GRAY);
  // "Next: Bravo Fort, 400 mi" between the day and the mileage.
  const Point next = TIMELINE.next_landmark_centre;
  EXPECT_GT(count_colour(f, Rect{next.x - 100, next.y - 8, 200, 16}, OFF_WHITE), 20);
}

TEST_F(TimelineTest, WithoutARouteNoLandmarkIsDrawn) {
  const FrameImage f = draw(700);
  EXPECT_TRUE(all_colour(f, timeline_landmark_mark(BAR, 600, 2000), DARK_GRAY));
  const Point next = TIMELINE.next_landmark_centre;
  EXPECT_EQ(count_colour(f, Rect{next.x - 100, next.y - 8, 200, 16}, OFF_WHITE), 0);
}

}  // namespace
}  // namespace wayfarrow::ui
