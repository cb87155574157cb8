/*
 * Tests for DecodeAheadVideo, which takes a VideoSource and a depth, hands out frames through
 * next(), and loops back to frame 0 after the last frame. SetUp writes a three-frame clip of red,
 * green and blue into a temporary folder. The tests check loop order at several depths, and that
 * wait_until_ahead fills the buffer so frames across the loop seam add nothing to waits(). They
 * also check that a returned frame keeps its pixels while decoding continues, that garbage or
 * truncated files give nothing or a shorter loop, and that destruction at any stage finishes.
 */
#include "game/ui/decode_ahead_video.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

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
    // ASSERT_NO_FATAL_FAILURE ends SetUp, and so the test, if the clip cannot be written.
    ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("three.mp4"), {RED_FRAME, GREEN_FRAME, BLUE_FRAME}));
  }
  TemporaryDataFolder directory_;
};

TEST_F(DecodeAheadVideoTest, PlaysTheLoopInOrderRoundAndRound) {
  const Rgba colours[] = {RED_FRAME, GREEN_FRAME, BLUE_FRAME};
  // The depths run from 1 to 8; 8 is more than the clip's three frames.
  for (const std::size_t depth : {std::size_t{1}, std::size_t{2}, DecodeAheadVideo::DEFAULT_DEPTH, std::size_t{8}}) {
    SCOPED_TRACE(depth);
    DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), depth);
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(i);
      const VideoFrame* frame = video.next();
      ASSERT_NE(frame, nullptr);
      // Frame numbers cycle through i % 3; for example, call 7 gives frame 1, the green one.
      EXPECT_EQ(frame->number, i % 3);
      EXPECT_TRUE(near(centre_colour(*frame), colours[i % 3])) << ::testing::PrintToString(centre_colour(*frame));
    }
    EXPECT_TRUE(video.yields_frames());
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
    // A full buffer reports the depth, here 4.
    ASSERT_EQ(video.wait_until_ahead(), 4u);
    // Four takes empty the buffer, and with only three frames in the clip each round crosses the 2
    // to 0 seam at least once.
    for (int i = 0; i < 4; ++i) ASSERT_NE(video.next(), nullptr);
    EXPECT_EQ(video.waits(), waits) << "a frame had to wait for the decoder";
  }
}

TEST_F(DecodeAheadVideoTest, TheFrameShownStaysIntactWhileTheDecoderRunsAhead) {
  // Depth 2 keeps the decoder only two frames ahead, so it must refill its buffers soon after each
  // take.
  DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 2);
  const VideoFrame* shown = video.next();
  ASSERT_NE(shown, nullptr);
  // Keeps the pixels of frame 0 by value, for comparison when frame 0 comes round again.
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
  // The number is read again after the decoder has refilled ahead; it must still be 1.
  EXPECT_EQ(shown->number, 1);
  EXPECT_TRUE(near(centre_colour(*shown), GREEN_FRAME));
  // And frame 0 comes back with the same pixels as the first time.
  video.next();
  const VideoFrame* zero = video.next();
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->number, 0);
  EXPECT_EQ(zero->pixels, copy);
}

// Every call on an unreadable file returns at once: null frames, no frames yielded, and nothing
// buffered.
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
  // Forty frames alternating red and blue; truncate_file is then called with 0.6.
  for (int i = 0; i < 40; ++i) colours.push_back(i % 2 == 0 ? RED_FRAME : BLUE_FRAME);
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("cut.mp4"), colours));
  video_files::truncate_file(directory_.file("cut.mp4"), 0.6);
  DecodeAheadVideo video(VideoSource(directory_.file("cut.mp4")));
  std::int64_t last = -1;
  std::optional<std::int64_t> length;
  // Frame numbers must rise by one until a 0 follows an earlier frame; the loop length is then the
  // last number plus one. 100 takes bound the search.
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
  // The cut clip must still loop over at least 5 of its frames, and over fewer than all 40.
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
      // Waits until the queue holds 2 frames, so the decoder is blocked on a full queue when the
      // object is destroyed.
      EXPECT_EQ(video.wait_until_ahead(), 2u);
    }
    {
      // Depth 1 with frame 0 just taken, so the decoder is busy refilling its only slot.
      DecodeAheadVideo video(VideoSource(directory_.file("three.mp4")), 1);
      const VideoFrame* frame = video.next();
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->number, 0);
    }
  }
}

}  // namespace
}  // namespace wayfarrow::ui
