#include "game/ui/travel_view.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "game/ui/layout/trail_segments.hpp"
#include "game/ui/primitives.hpp"
#include "screens/screen_checks.hpp"
#include "support/console_capture.hpp"
#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;
using video_files::near;

constexpr Rect AREA{30, 80, 737, 550};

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
    EXPECT_EQ(f.at(29, 300), BLACK);
    EXPECT_EQ(f.at(767, 300), BLACK);
    EXPECT_EQ(f.at(300, 79), BLACK);
    EXPECT_EQ(f.at(300, 630), BLACK);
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
  EXPECT_EQ(f.at(30, 80), PLAINS_GREEN);
  EXPECT_EQ(f.at(766, 629), PLAINS_GREEN);
  // "Oregon Trail" in dark brown, centred at (388, 355).
  const int left = count_colour(f, Rect{288, 340, 100, 30}, DARK_BROWN);
  const int right = count_colour(f, Rect{388, 340, 100, 30}, DARK_BROWN);
  EXPECT_GT(left, 30);
  EXPECT_GT(right, 30);
  EXPECT_EQ(count_colour(f, Rect{30, 80, 737, 250}, DARK_BROWN), 0);
}

TEST_F(TravelViewTest, MapPictureStretchedOverTheArea) {
  video_files::write_png(directory_.file("assets/oregon_trail_map.png"), {RED, BLUE});
  make_video(false);
  const FrameImage f = draw();
  expect_only_the_area(f);
  // Two pixels stretched to 737 wide without smoothing: a hard edge in the middle, no
  // blended colour anywhere.
  EXPECT_TRUE(all_colour(f, Rect{30, 80, 366, 550}, RED));
  EXPECT_TRUE(all_colour(f, Rect{401, 80, 366, 550}, BLUE));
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
  EXPECT_EQ(f.at(30, 80), DARK_GRAY);
  EXPECT_EQ(f.at(766, 629), DARK_GRAY);
  // "Traveling through Kansas Crossings" centred at (388, 355), reaching well to both sides.
  EXPECT_GT(count_colour(f, Rect{100, 340, 150, 30}, OFF_WHITE), 30);
  EXPECT_GT(count_colour(f, Rect{500, 340, 150, 30}, OFF_WHITE), 30);
}

#if WAYFARROW_HAVE_FFMPEG
TEST_F(TravelViewTest, VideoFrameStretchedOverTheArea) {
  const Rgba colour{200, 40, 40};
  video_files::write_video(directory_.file("assets/wayfarrow loop - travel - eastern plains.mp4"), {colour});
  make_video(true);
  video_->update_travel_video(state::GameState{});
  const FrameImage f = draw();
  expect_only_the_area(f);
  for (const Point p : {Point{30, 80}, Point{766, 80}, Point{30, 629}, Point{766, 629}, Point{398, 355}}) {
    SCOPED_TRACE(::testing::PrintToString(p.x) + "," + ::testing::PrintToString(p.y));
    EXPECT_TRUE(near(f.at(p.x, p.y), colour)) << ::testing::PrintToString(f.at(p.x, p.y));
  }
}
#endif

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
  EXPECT_TRUE(all_colour(f, Rect{15, 670, 777, 6}, DARK_BROWN));
  EXPECT_TRUE(all_colour(f, Rect{786, 678, 6, 72}, DARK_BROWN));
  EXPECT_EQ(f.at(14, 700), OCEAN_BLUE);
  EXPECT_EQ(f.at(792, 700), OCEAN_BLUE);
  EXPECT_EQ(f.at(30, 740), BLACK);
  // The bar's inside between the outlines.
  EXPECT_TRUE(all_colour(f, Rect{57, 702, 79, 4}, DARK_GRAY));
}

TEST_F(TimelineTest, CurrentStretchOutlinedInYellowOthersInGrey) {
  struct Case {
    std::int64_t miles;
    int current;
    int marker_x;
  };
  const Case cases[] = {{0, 0, 53}, {250, 1, 140}, {1999, 6, 752}};
  const Rect outlines[] = {{53, 698, 87, 12},   {140, 698, 70, 12}, {210, 698, 157, 12}, {368, 698, 140, 12},
                           {508, 698, 105, 12}, {613, 698, 87, 12}, {700, 698, 52, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miles);
    const FrameImage f = draw(c.miles);
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      const Rect o = outlines[i];
      const Rgba colour = i == c.current ? BRIGHT_YELLOW : GRAY;
      // The middle of the outline's top and bottom edges (away from the marker), and
      // the words of the name below.
      EXPECT_TRUE(all_colour(f, Rect{o.x + o.w / 2 - 8, o.y, 16, 2}, colour));
      EXPECT_TRUE(all_colour(f, Rect{o.x + o.w / 2 - 8, o.y + 10, 16, 2}, colour));
      EXPECT_GT(count_colour(f, Rect{o.x, 711, o.w, 30}, colour), 8);
    }
    // The marker: an off-white disc of radius 6 in a brown rim of radius 8.
    EXPECT_EQ(f.at(c.marker_x, 704), OFF_WHITE);
    EXPECT_EQ(f.at(c.marker_x - 5, 704), OFF_WHITE);
    EXPECT_EQ(f.at(c.marker_x + 7, 704), BROWN);
    EXPECT_EQ(f.at(c.marker_x, 697), BROWN);
    EXPECT_EQ(f.at(c.marker_x, 711), BROWN);
  }
}

TEST_F(TimelineTest, GapBetweenWesternPlainsAndRockyMountains) {
  const FrameImage f = draw(0);
  EXPECT_EQ(f.at(366, 700), GRAY);
  EXPECT_EQ(f.at(367, 700), DARK_GRAY);
  EXPECT_EQ(f.at(368, 700), GRAY);
}

TEST_F(TimelineTest, DayAndMileageAboveTheBar) {
  const FrameImage f = draw(250, 17);
  // "Day 17" from x 53; the mileage ends at x 753.
  EXPECT_GT(count_colour(f, Rect{53, 680, 60, 18}, BRIGHT_YELLOW), 20);
  int right_edge = 0;
  for (int y = 680; y < 698; ++y) {
    for (int x = 500; x < 790; ++x) {
      if (f.at(x, y) == BRIGHT_YELLOW) right_edge = std::max(right_edge, x);
    }
  }
  EXPECT_GE(right_edge, 748);
  EXPECT_LE(right_edge, 753);
}

TEST_F(TimelineTest, LandmarksReachedAreFilledAndThoseAheadHollow) {
  // Two landmarks in the middle of the Western Plains and Rocky Mountains outlines.
  std::vector<trail::Landmark> landmarks(2);
  landmarks[0] = {"a", "Alpha Rock", 600, "landmark", "", "", std::nullopt};
  landmarks[1] = {"b", "Bravo Fort", 1100, "fort", "", "", std::nullopt};
  const trail::Route route(std::move(landmarks));
  state::GameState s;
  s.miles_traveled = 700;
  fill(ui().renderer(), OCEAN_BLUE);
  draw_timeline(ui(), s, &route);
  const FrameImage f = frame();
  // Mile 600 -> x 263, mark (260, 701, 6, 6), filled.
  EXPECT_TRUE(all_colour(f, Rect{260, 701, 6, 6}, OFF_WHITE));
  // Mile 1100 -> x 438, mark (435, 701, 6, 6): an outline round a dark centre.
  EXPECT_EQ(f.at(435, 701), OFF_WHITE);
  EXPECT_EQ(f.at(440, 706), OFF_WHITE);
  EXPECT_TRUE(all_colour(f, Rect{436, 702, 4, 4}, DARK_GRAY));
  // The outlines' rows above and below the marks keep their colour.
  EXPECT_EQ(f.at(262, 698), BRIGHT_YELLOW);
  EXPECT_EQ(f.at(437, 709), GRAY);
  // "Next: Bravo Fort, 400 mi" between the day and the mileage.
  EXPECT_GT(count_colour(f, Rect{300, 680, 200, 16}, OFF_WHITE), 20);
}

TEST_F(TimelineTest, WithoutARouteNoLandmarkIsDrawn) {
  const FrameImage f = draw(700);
  EXPECT_TRUE(all_colour(f, Rect{260, 701, 6, 6}, DARK_GRAY));
  EXPECT_EQ(count_colour(f, Rect{300, 680, 200, 16}, OFF_WHITE), 0);
}

}  // namespace
}  // namespace wayfarrow::ui
