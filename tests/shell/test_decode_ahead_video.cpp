#include "shell/decode_ahead_video.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/console_capture.hpp"
#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using video_files::near;
using video_files::TemporaryDataFolder;

using video_files::BLUE_FRAME;
using video_files::GREEN_FRAME;
using video_files::RED_FRAME;

using video_files::centre_colour;

class DecodeAheadVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("three.mp4"), {RED_FRAME, GREEN_FRAME, BLUE_FRAME}));
  }
  TemporaryDataFolder directory_;
};

// Ten frames from `video`: the three-frame loop in order, round and round.
void expect_three_frame_loop(DecodeAheadVideo& video) {
  const Rgba colours[] = {RED_FRAME, GREEN_FRAME, BLUE_FRAME};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const VideoFrame* frame = video.next();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->number, i % 3);
    EXPECT_TRUE(near(centre_colour(*frame), colours[i % 3])) << ::testing::PrintToString(centre_colour(*frame));
  }
  EXPECT_TRUE(video.yields_frames());
}

TEST_F(DecodeAheadVideoTest, PlaysTheLoopInOrderRoundAndRound) {
  for (const std::size_t depth : {std::size_t{1}, std::size_t{2}, DecodeAheadVideo::DEFAULT_DEPTH, std::size_t{8}}) {
    SCOPED_TRACE(depth);
    DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), depth);
    expect_three_frame_loop(video);
  }
}

TEST_F(DecodeAheadVideoTest, FramesAcrossTheSeamAreReadyBeforeTheyAreWanted) {
  DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 4);
  ASSERT_NE(video.next(), nullptr);  // frame 0: the only one that may wait
  const std::size_t waits = video.waits();
  EXPECT_LE(waits, 1u);
  // Three rounds over the seam (2 -> 0), each taken from frames already decoded.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(video.wait_until_ahead(), 4u);
    for (int i = 0; i < 4; ++i) ASSERT_NE(video.next(), nullptr);
    EXPECT_EQ(video.waits(), waits) << "a frame had to wait for the decoder";
  }
}

TEST_F(DecodeAheadVideoTest, TheFrameShownStaysIntactWhileTheDecoderRunsAhead) {
  DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 2);
  const VideoFrame* shown = video.next();
  ASSERT_NE(shown, nullptr);
  const std::vector<std::uint32_t> copy = shown->pixels;
  // Let the decoder go round the loop a few times, refilling its buffers.
  for (int i = 0; i < 3; ++i) {
    video.wait_until_ahead();
    ASSERT_NE(video.next(), nullptr);
  }
  shown = video.next();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->number, 1);  // frames 0, 1, 2, 0, then 1
  video.wait_until_ahead();
  EXPECT_EQ(shown->number, 1);
  EXPECT_TRUE(near(centre_colour(*shown), GREEN_FRAME));
  // And frame 0 comes back with the same pixels as the first time.
  video.next();
  const VideoFrame* zero = video.next();
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->number, 0);
  EXPECT_EQ(zero->pixels, copy);
}

TEST_F(DecodeAheadVideoTest, FileThatIsNoVideoGivesNothingAndNeverHangs) {
  video_files::write_garbage(directory_.file("garbage.mp4"));
  DecodeAheadVideo video(VideoSource(directory_.file("garbage.mp4")));
  EXPECT_EQ(video.next(), nullptr);
  EXPECT_EQ(video.next(), nullptr);
  EXPECT_FALSE(video.yields_frames());
  EXPECT_EQ(video.wait_until_ahead(), 0u);
}

TEST_F(DecodeAheadVideoTest, TruncatedFileLoopsOverTheFramesItHolds) {
  std::vector<Rgba> colours;
  for (int i = 0; i < 40; ++i) colours.push_back(i % 2 == 0 ? RED_FRAME : BLUE_FRAME);
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("cut.mp4"), colours));
  video_files::truncate_file(directory_.file("cut.mp4"), 0.6);
  DecodeAheadVideo video(VideoSource(directory_.file("cut.mp4")));
  std::int64_t last = -1;
  std::optional<std::int64_t> length;
  for (int i = 0; i < 100 && !length; ++i) {
    const VideoFrame* frame = video.next();
    ASSERT_NE(frame, nullptr);
    if (frame->number == 0 && last >= 0) length = last + 1;
    if (!length) {
      EXPECT_EQ(frame->number, last + 1);
    }
    last = frame->number;
  }
  ASSERT_TRUE(length) << "never went back to the start";
  EXPECT_GE(*length, 5);
  EXPECT_LT(*length, 40);
  EXPECT_TRUE(video.yields_frames());
}

TEST_F(DecodeAheadVideoTest, StopsAtOnceWhereverTheDecoderIs) {
  // Gone while the decoder is on its first frame, while it waits on a full queue, and
  // right after a frame was taken: each must stop and join, without a hang or a race.
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    { DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 2); }
    {
      DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 2);
      EXPECT_EQ(video.wait_until_ahead(), 2u);
    }
    {
      DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 1);
      const VideoFrame* frame = video.next();
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->number, 0);
    }
  }
}

TEST_F(DecodeAheadVideoTest, FileThatWillNotSeekLoopsByOpeningAgain) {
  VideoSource source(directory_.file("three.mp4"));
  source.refuse_seeks();
  DecodeAheadVideo video(std::move(source), 2);
  expect_three_frame_loop(video);
}

// How a scripted reader goes wrong.
enum class Fault {
  READ_THROWS_ERROR,   // a std::runtime_error from one read
  READ_THROWS_OTHER,   // something that is no std::exception
  REWIND_THROWS,       // a std::runtime_error from the rewind
  REWIND_FAILS,        // the rewind says false, as a file gone since does
};

// A loop of `length` one-pixel frames numbered 0, 1, ... that goes wrong as told: on
// read number `failing_read` (0 for the first), or at its first rewind.
class ScriptedReader final : public FrameReader {
 public:
  ScriptedReader(int length, Fault fault, int failing_read) : length_(length), fault_(fault), failing_read_(failing_read) {}

  bool read(VideoFrame& frame) override {
    if (reads_++ == failing_read_) {
      if (fault_ == Fault::READ_THROWS_ERROR) throw std::runtime_error("the disk went away");
      if (fault_ == Fault::READ_THROWS_OTHER) throw 7;
    }
    if (position_ == length_) return false;
    frame.width = 1;
    frame.height = 1;
    frame.number = position_++;
    frame.pixels.assign(1, static_cast<std::uint32_t>(frame.number));
    return true;
  }

  bool rewind() override {
    if (fault_ == Fault::REWIND_THROWS) throw std::runtime_error("the file will not seek");
    if (fault_ == Fault::REWIND_FAILS) return false;
    position_ = 0;
    return true;
  }

 private:
  int length_;
  Fault fault_;
  int failing_read_;
  int reads_ = 0;
  int position_ = 0;
};

// A reader that fails mid-way ends the video where it failed: the frames before come
// in order, then none, without a hang in next() or in the join; an exception is
// reported once, whatever it is, and a rewind that only says no ends the video quietly.
TEST(DecodeAheadVideoFaults, AReaderThatFailsEndsTheVideoAndAnExceptionIsReportedOnce) {
  struct Case {
    const char* name;
    int length;
    Fault fault;
    int failing_read;  // -1: none
    int frames;        // shown before the end
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"read throws mid-way", 5, Fault::READ_THROWS_ERROR, 2, 2, {"[UI] Video stopped: the disk went away"}},
      {"read throws at once", 5, Fault::READ_THROWS_ERROR, 0, 0, {"[UI] Video stopped: the disk went away"}},
      {"read throws something odd", 5, Fault::READ_THROWS_OTHER, 3, 3, {"[UI] Video stopped: an unknown error"}},
      {"read throws in the second loop", 2, Fault::READ_THROWS_ERROR, 4, 3, {"[UI] Video stopped: the disk went away"}},
      {"rewind throws", 2, Fault::REWIND_THROWS, -1, 2, {"[UI] Video stopped: the file will not seek"}},
      {"rewind fails", 2, Fault::REWIND_FAILS, -1, 2, {}},
  };
  for (const Case& c : cases) {
    for (const std::size_t depth : {std::size_t{1}, DecodeAheadVideo::DEFAULT_DEPTH}) {
      SCOPED_TRACE(std::string(c.name) + ", depth " + std::to_string(depth));
      wayfarrow::testing::ConsoleCapture console;
      {
        DecodeAheadVideo video(std::make_unique<ScriptedReader>(c.length, c.fault, c.failing_read), depth);
        for (int i = 0; i < c.frames; ++i) {
          const VideoFrame* frame = video.next();
          ASSERT_NE(frame, nullptr) << "frame " << i;
          EXPECT_EQ(frame->number, i % c.length);
        }
        EXPECT_EQ(video.next(), nullptr);
        EXPECT_FALSE(video.yields_frames());
        EXPECT_EQ(video.wait_until_ahead(), 0u);
        EXPECT_EQ(video.next(), nullptr);
      }
      EXPECT_EQ(console.lines(), c.lines);
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
