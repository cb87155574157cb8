#include "shell/travel_video.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "shell/game_ui.hpp"
#include "shell/primitives.hpp"
#include "support/console_capture.hpp"
#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using video_files::near;
using video_files::TemporaryDataFolder;

const std::string EASTERN = "assets/wayfarrow loop - travel - eastern plains.mp4";
const std::string KANSAS = "assets/wayfarrow loop - travel - kansas crossings.mp4";
const std::string WESTERN = "assets/wayfarrow loop - travel - western plains.mp4";

using video_files::BLUE_FRAME;
using video_files::GREEN_FRAME;
using video_files::RED_FRAME;

state::GameState at(std::int64_t day, std::int64_t miles) {
  state::GameState s;
  s.day = day;
  s.miles_traveled = miles;
  return s;
}

// A window for the renderer, and the video state under test made in a fresh working
// directory that the test fills with assets first.
class TravelVideoTest : public ::testing::Test {
 protected:
  void make_video(bool use_decoder = VideoSource::supported()) {
    video_.emplace(ui_.renderer(), use_decoder, directory_.path());
  }
  TravelVideo& video() { return *video_; }

  // The colour in the middle of the frame the video gives now, or nothing.
  std::optional<Rgba> next_frame_colour() {
    const Picture* picture = video_->get_video_frame();
    if (picture == nullptr) return std::nullopt;
    fill(ui_.renderer(), BLACK);
    draw_picture(ui_.renderer(), *picture, Point{0, 0});
    return ui_.read_pixel(32, 24);
  }

  GameUI ui_;
  TemporaryDataFolder directory_;
  wayfarrow::testing::ConsoleCapture console_;
  std::optional<TravelVideo> video_;  // declared last: goes before the renderer
};

TEST_F(TravelVideoTest, ProbeWithTheDecoder) {
  if (!VideoSource::supported()) GTEST_SKIP() << "built without the video decoder";
  make_video();
  EXPECT_TRUE(video().has_video());
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Video support enabled (FFmpeg available)"}));
  EXPECT_EQ(video().map_image(), nullptr) << "the map is loaded only without a decoder";
  EXPECT_EQ(video().current_segment(), "eastern_plains");
  EXPECT_FALSE(video().video_playing());
  EXPECT_FALSE(video().has_open_video());
}

TEST_F(TravelVideoTest, ProbeWithoutTheDecoderLoadsTheMap) {
  video_files::write_png(directory_.file("assets/oregon_trail_map.png"), {RED, BLUE, GREEN});
  make_video(false);
  EXPECT_FALSE(video().has_video());
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Video support disabled (FFmpeg not available)",
                                                         "[UI] Loaded fallback map image"}));
  const auto* map = video().map_image();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->size(), (Size{3, 1}));
}

TEST_F(TravelVideoTest, ProbeWithoutTheDecoderOrTheMap) {
  make_video(false);
  const auto lines = console_.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[UI] Video support disabled (FFmpeg not available)");
  EXPECT_TRUE(lines[1].starts_with("[UI] Failed to load fallback map: ")) << lines[1];
  EXPECT_GT(lines[1].size(), std::string("[UI] Failed to load fallback map: ").size()) << "the error's message";
  // The message names the file by its absolute path inside the data folder.
  EXPECT_NE(lines[1].find(directory_.file("assets/oregon_trail_map.png").string()), std::string::npos) << lines[1];
  EXPECT_EQ(video().map_image(), nullptr);
  // Without a decoder nothing is ever opened or printed.
  console_.clear();
  video().update_travel_video(at(3, 300));
  EXPECT_EQ(video().get_video_frame(), nullptr);
  EXPECT_TRUE(console_.lines().empty());
}

#if WAYFARROW_HAVE_FFMPEG

TEST_F(TravelVideoTest, StandsStillOnTheFirstFrameThenPlaysAndLoops) {
  video_files::write_video(directory_.file(EASTERN), {RED_FRAME, GREEN_FRAME, BLUE_FRAME});
  make_video();
  console_.clear();

  video().update_travel_video(at(1, 0));
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Loaded video: eastern_plains"}));
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    const auto colour = next_frame_colour();
    ASSERT_TRUE(colour);
    EXPECT_TRUE(near(*colour, RED_FRAME)) << ::testing::PrintToString(*colour);
    video().update_travel_video(at(1, 0));
  }
  EXPECT_FALSE(video().video_playing());

  // From day 2 on it plays, starting with the frame it stood still on, and loops.
  video().update_travel_video(at(2, 14));
  EXPECT_TRUE(video().video_playing());
  const Rgba expected[] = {RED_FRAME, GREEN_FRAME, BLUE_FRAME, RED_FRAME, GREEN_FRAME, BLUE_FRAME, RED_FRAME};
  for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(frame);
    const auto colour = next_frame_colour();
    ASSERT_TRUE(colour);
    EXPECT_TRUE(near(*colour, expected[frame])) << ::testing::PrintToString(*colour);
  }
  EXPECT_EQ(console_.lines().size(), 1u) << "the open video is not opened again";
}

// The travel view plays one video frame per screen frame, as it always has: tick k of
// playing shows frame k of the file, so the landscape stands where it stood before at
// every tick, 60 pictures a second. A tick redraws only the bands of the view whose
// picture changed, and none when the frame is the one before again; so the loop
// presents exactly the ticks whose picture changed.
TEST_F(TravelVideoTest, SixtyTicksShowOneFileFrameEachAndRedrawOnlyChangedBands) {
  using video_files::BandedFrame;
  const Rgba sky{90, 140, 220};
  const Rgba hills{40, 150, 60};
  const Rgba road{200, 170, 120};
  const Rgba dusk{230, 120, 40};
  const Rgba mud{120, 80, 40};
  // Ten frames: the road changes every other frame, the sky once, and frames 4 and 5
  // are the same picture.
  const std::vector<BandedFrame> frames = {
      {sky, hills, road}, {sky, hills, mud}, {sky, hills, road}, {sky, hills, mud}, {dusk, hills, road},
      {dusk, hills, road}, {dusk, hills, mud}, {dusk, mud, mud}, {dusk, hills, road}, {sky, hills, mud},
  };
  video_files::write_banded_video(directory_.file(EASTERN), frames);
  make_video();
  video().start_playing();
  video().update_travel_video(at(2, 15));

  // The view's size: the file's 16-row bands become bands of about 550 / 3 rows.
  const Size view{737, 550};
  const RowSpan top{0, 183};
  const RowSpan middle{183, 367};
  const RowSpan bottom{367, 550};
  struct Tick {
    int tick;
    std::int64_t file_frame;    // the frame shown
    double video_seconds;       // its time in the file, at the file's 30 frames a second
    std::vector<RowSpan> redrawn;
  };
  // The loop starts again after frame 9; frame 0 follows frame 9 like any other step.
  const Tick table[] = {
      {0, 0, 0.0, {{0, 550}}},  // the first picture is drawn whole
      {1, 1, 1 / 30.0, {bottom}},
      {2, 2, 2 / 30.0, {bottom}},
      {4, 4, 4 / 30.0, {top, bottom}},
      {5, 5, 5 / 30.0, {}},
      {7, 7, 7 / 30.0, {middle}},
      {8, 8, 8 / 30.0, {{middle.first, bottom.end}}},  // two bands next to each other: one
      {9, 9, 9 / 30.0, {top, bottom}},
      {10, 0, 0.0, {bottom}},
      {15, 5, 5 / 30.0, {}},
      {59, 9, 9 / 30.0, {top, bottom}},
  };
  std::size_t next = 0;
  int pictures_changed = 0;
  for (int tick = 0; tick < 60; ++tick) {
    const Picture* picture = video().get_video_frame(view);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), view);
    EXPECT_EQ(video().shown_frame_number(), tick % 10) << "tick " << tick;
    if (!video().changed_rows().empty()) ++pictures_changed;
    if (next < std::size(table) && table[next].tick == tick) {
      const Tick& row = table[next++];
      SCOPED_TRACE(tick);
      EXPECT_EQ(video().shown_frame_number(), row.file_frame);
      EXPECT_DOUBLE_EQ(static_cast<double>(video().shown_frame_number()) / 30.0, row.video_seconds);
      // Bands a codec block apart may come out a row or two wider: compression blurs
      // their edges a little. Each must hold the band it names and no other.
      const auto& changed = video().changed_rows();
      ASSERT_EQ(changed.size(), row.redrawn.size());
      for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_LE(changed[i].first, row.redrawn[i].first + 12);
        EXPECT_GE(changed[i].end, row.redrawn[i].end - 12);
        EXPECT_GE(changed[i].first, row.redrawn[i].first - 12);
        EXPECT_LE(changed[i].end, row.redrawn[i].end + 12);
      }
      // The picture shows the frame's colours in its bands.
      fill(ui_.renderer(), BLACK);
      draw_picture(ui_.renderer(), *picture, Point{0, 0});
      const BandedFrame& shown = frames[static_cast<std::size_t>(row.file_frame)];
      EXPECT_TRUE(near(ui_.read_pixel(368, 90), shown.top)) << ::testing::PrintToString(ui_.read_pixel(368, 90));
      EXPECT_TRUE(near(ui_.read_pixel(368, 275), shown.middle));
      EXPECT_TRUE(near(ui_.read_pixel(368, 460), shown.bottom));
    }
  }
  EXPECT_EQ(next, std::size(table));
  // Per loop of ten: every frame but frame 5 changes the picture.
  EXPECT_EQ(pictures_changed, 54);
}

TEST_F(TravelVideoTest, PlayingNeverStopsAgainEvenOnDayOne) {
  video_files::write_video(directory_.file(EASTERN), {RED_FRAME, GREEN_FRAME});
  video_files::write_video(directory_.file(KANSAS), {BLUE_FRAME});
  make_video();
  video().start_playing();  // an event screen was shown
  video().update_travel_video(at(1, 300));
  EXPECT_EQ(video().current_segment(), "kansas_crossings");
  // A restart: day 1, mile 0. The video keeps playing and goes back to the first stretch.
  console_.clear();
  video().update_travel_video(at(1, 0));
  EXPECT_TRUE(video().video_playing());
  EXPECT_EQ(video().current_segment(), "eastern_plains");
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Loaded video: eastern_plains"}));
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), RED_FRAME));
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), GREEN_FRAME));
}

TEST_F(TravelVideoTest, MissingFileIsReportedOncePerFileForTheWholeRun) {
  make_video();
  console_.clear();
  for (int frame = 0; frame < 3; ++frame) {
    video().update_travel_video(at(1, 0));
    EXPECT_EQ(video().get_video_frame(), nullptr);
  }
  const std::string eastern_line = "[UI] Video not found: " + directory_.file(EASTERN).string();
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{eastern_line}));
  EXPECT_FALSE(video().has_open_video());

  // The next stretch's file is missing too: reported once, and the first is not
  // reported again, not even after a restart brings the wagon back to it.
  for (int frame = 0; frame < 3; ++frame) video().update_travel_video(at(20, 300));
  for (int frame = 0; frame < 3; ++frame) video().update_travel_video(at(1, 0));
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{eastern_line, "[UI] Video not found: " +
                                                                          directory_.file(KANSAS).string()}));

  // A file that turns up later is still opened.
  video_files::write_video(directory_.file(EASTERN), {RED_FRAME});
  console_.clear();
  video().update_travel_video(at(1, 0));
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Loaded video: eastern_plains"}));
  EXPECT_TRUE(video().has_open_video());
}

TEST_F(TravelVideoTest, SaysWhenItsPictureMoves) {
  video_files::write_video(directory_.file(EASTERN), {RED_FRAME, GREEN_FRAME});
  video_files::write_garbage(directory_.file(KANSAS));
  make_video();
  EXPECT_FALSE(video().playing());
  EXPECT_FALSE(video().frame_due()) << "nothing is open yet";

  // Day 1: the still first frame is due once, then the picture stands.
  video().update_travel_video(at(1, 0));
  EXPECT_FALSE(video().playing());
  EXPECT_TRUE(video().frame_due());
  ASSERT_NE(video().get_video_frame(), nullptr);
  EXPECT_FALSE(video().frame_due());
  ASSERT_NE(video().get_video_frame(), nullptr);
  EXPECT_FALSE(video().frame_due());

  // Day 2: it plays, and every frame is a new one.
  video().update_travel_video(at(2, 15));
  EXPECT_TRUE(video().playing());
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(video().frame_due());
    ASSERT_NE(video().get_video_frame(), nullptr);
  }

  // A file that gives no frames never moves, once the decoder has found that out.
  video().update_travel_video(at(20, 300));
  EXPECT_EQ(video().get_video_frame(), nullptr);
  EXPECT_FALSE(video().playing());
  EXPECT_FALSE(video().frame_due());
}

TEST_F(TravelVideoTest, CrossingIntoTheNextStretchOpensItsVideo) {
  video_files::write_video(directory_.file(KANSAS), {RED_FRAME});
  video_files::write_video(directory_.file(WESTERN), {BLUE_FRAME, GREEN_FRAME});
  make_video();
  video().update_travel_video(at(30, 449));
  EXPECT_EQ(video().current_segment(), "kansas_crossings");
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), RED_FRAME));

  console_.clear();
  video().update_travel_video(at(31, 463));
  EXPECT_EQ(video().current_segment(), "western_plains");
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Loaded video: western_plains"}));
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), BLUE_FRAME));
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), GREEN_FRAME));
}

TEST_F(TravelVideoTest, MissingNextVideoKeepsThePreviousOneShowing) {
  video_files::write_video(directory_.file(KANSAS), {RED_FRAME});
  make_video();
  video().update_travel_video(at(30, 449));
  console_.clear();
  video().update_travel_video(at(31, 463));
  video().update_travel_video(at(32, 478));
  EXPECT_EQ(video().current_segment(), "western_plains");
  // Reported once, at the change: a video is still open, so nothing is retried.
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Video not found: " + directory_.file(WESTERN).string()}));
  EXPECT_TRUE(video().has_open_video());
  EXPECT_TRUE(near(next_frame_colour().value_or(BLACK), RED_FRAME));
}

TEST_F(TravelVideoTest, UndecodableFileOpensButGivesNoFrames) {
  video_files::write_garbage(directory_.file(EASTERN));
  make_video();
  console_.clear();
  video().update_travel_video(at(1, 0));
  video().update_travel_video(at(2, 15));
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[UI] Loaded video: eastern_plains"}));
  EXPECT_TRUE(video().has_open_video());
  EXPECT_EQ(video().get_video_frame(), nullptr);
  EXPECT_EQ(video().get_video_frame(), nullptr);
}

TEST_F(TravelVideoTest, ExplicitLoadOfAKeyWithoutAFile) {
  make_video();
  console_.clear();
  video().load_video("oregon_country");
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"[UI] Video not found: " +
                                      directory_.file("assets/wayfarrow loop - travel - oregon.mp4").string()}));
}

#endif

}  // namespace
}  // namespace wayfarrow::ui
