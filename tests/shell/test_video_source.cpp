/*
 * Checks that VideoSource decodes a video file into frames of 32-bit pixel words, one per read,
 * and that rewind returns it to the first frame. Each test writes small solid-colour videos into
 * its own TemporaryDataFolder and drains a source with read_all, which stops at the first read
 * that returns false. The cases cover frame order and numbering, the four pixel layouts, and
 * rewinding both by seeking and, after refuse_seeks, by opening the file again. They also cover
 * failures: a missing file, a folder or an unreadable file makes the constructor throw
 * runtime_error naming the file. A file that opens but holds no decodable frame instead makes read
 * and rewind return false.
 */
#include "shell/video_source.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using video_files::near;
using video_files::TemporaryDataFolder;
using video_files::VIDEO_HEIGHT;
using video_files::VIDEO_WIDTH;

using video_files::BLUE_FRAME;
using video_files::GREEN_FRAME;
using video_files::RED_FRAME;

// Shifts right and keeps the low eight bits; for example, 0x00AABBCC with shift 8 gives 0xBB.
std::uint8_t byte_of(std::uint32_t word, int shift) { return static_cast<std::uint8_t>(word >> shift); }

// The colour of an 0x..RRGGBB word.
Rgba xrgb_colour(std::uint32_t word) { return Rgba{byte_of(word, 16), byte_of(word, 8), byte_of(word, 0)}; }

using video_files::centre_colour;

// Every frame the source gives until its end.
std::vector<VideoFrame> read_all(VideoSource& source) {
  std::vector<VideoFrame> frames;
  // Each frame is pushed as a copy, so reusing the one VideoFrame for the next read does not
  // change the entries already stored.
  for (VideoFrame frame; source.read(frame);) frames.push_back(frame);
  return frames;
}

class VideoSourceTest : public ::testing::Test {
 protected:
  // A fresh folder per test; file(name) gives a path inside it.
  TemporaryDataFolder directory_;
};

TEST_F(VideoSourceTest, DecodesEveryFrameInOrderThenEnds) {
  // If writing the video fails fatally, the test stops here instead of going on to open a file
  // that may not exist.
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("three.mp4"), {RED_FRAME, GREEN_FRAME, BLUE_FRAME}));
  VideoSource source(directory_.file("three.mp4"));
  const std::vector<VideoFrame> frames = read_all(source);
  ASSERT_EQ(frames.size(), 3u);
  const Rgba expected[] = {RED_FRAME, GREEN_FRAME, BLUE_FRAME};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].number, static_cast<std::int64_t>(i));
    EXPECT_EQ(frames[i].width, VIDEO_WIDTH);
    EXPECT_EQ(frames[i].height, VIDEO_HEIGHT);
    // The pixel count is exactly width times height, so rows are packed with no padding.
    ASSERT_EQ(frames[i].pixels.size(), static_cast<std::size_t>(VIDEO_WIDTH * VIDEO_HEIGHT));
    EXPECT_TRUE(near(centre_colour(frames[i]), expected[i])) << ::testing::PrintToString(centre_colour(frames[i]));
    // Solid frames stay solid: the corners match the centre.
    EXPECT_TRUE(near(xrgb_colour(frames[i].pixels.front()), expected[i]));
    // front() and back() are the first and last pixels of that packed block, at opposite corners
    // of the frame.
    EXPECT_TRUE(near(xrgb_colour(frames[i].pixels.back()), expected[i]));
  }
  VideoFrame after_the_end;
  // Once the end is reached, a further read still returns false.
  EXPECT_FALSE(source.read(after_the_end));
}

TEST_F(VideoSourceTest, ConvertsStraightIntoTheLayoutAskedFor) {
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("red.mp4"), {RED_FRAME}));
  struct Case {
    const char* name;
    PixelLayout layout;
    int red_shift;
    int blue_shift;
    bool opaque;  // the top byte is alpha, 0xFF; otherwise nobody reads it
  };
  const Case cases[] = {
      {"XRGB8888", PixelLayout::XRGB8888, 16, 0, false},
      {"XBGR8888", PixelLayout::XBGR8888, 0, 16, false},
      {"ARGB8888", PixelLayout::ARGB8888, 16, 0, true},
      {"ABGR8888", PixelLayout::ABGR8888, 0, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoSource source(directory_.file("red.mp4"), c.layout);
    VideoFrame frame;
    ASSERT_TRUE(source.read(frame));
    const std::uint32_t word = frame.pixels[frame.pixels.size() / 2];
    // Green sits at shift 8 in all four layouts; only red and blue swap between shifts 16 and 0.
    const Rgba colour{byte_of(word, c.red_shift), byte_of(word, 8), byte_of(word, c.blue_shift)};
    EXPECT_TRUE(near(colour, RED_FRAME)) << ::testing::PrintToString(colour);
    if (c.opaque) {
      EXPECT_EQ(byte_of(word, 24), 0xFF);
    }
  }
}

TEST_F(VideoSourceTest, RewindGivesTheFirstFrameAgainExactly) {
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("three.mp4"), {RED_FRAME, GREEN_FRAME, BLUE_FRAME}));
  VideoSource source(directory_.file("three.mp4"));
  const std::vector<VideoFrame> first_pass = read_all(source);
  ASSERT_EQ(first_pass.size(), 3u);
  // Twice round the loop, each time frame for frame the same pixels.
  for (int loop = 0; loop < 2; ++loop) {
    SCOPED_TRACE(loop);
    // Rewind must succeed even after the source has reported its end.
    ASSERT_TRUE(source.rewind());
    const std::vector<VideoFrame> again = read_all(source);
    ASSERT_EQ(again.size(), first_pass.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
      EXPECT_EQ(again[i].number, static_cast<std::int64_t>(i));
      // Pixels are compared exactly, not with near: decoding again after a rewind must give
      // identical words.
      EXPECT_EQ(again[i].pixels, first_pass[i].pixels) << "frame " << i;
    }
  }
  // Rewinding in the middle works too.
  VideoFrame frame;
  ASSERT_TRUE(source.rewind());
  ASSERT_TRUE(source.read(frame));
  ASSERT_TRUE(source.read(frame));
  // A rewind after two reads must still bring back frame 0, numbered 0 again.
  ASSERT_TRUE(source.rewind());
  ASSERT_TRUE(source.read(frame));
  EXPECT_EQ(frame.number, 0);
  EXPECT_EQ(frame.pixels, first_pass[0].pixels);
}

TEST_F(VideoSourceTest, MissingFileCannotBeOpened) {
  try {
    // A relative path that does not exist; the error text must contain its file name.
    VideoSource source("assets/no such video.mp4");
    FAIL() << "a missing file opened";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("no such video.mp4"), std::string::npos) << error.what();
  }
}

TEST_F(VideoSourceTest, AFolderOrAFileItMayNotReadCannotBeOpened) {
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("locked.mp4"), {RED_FRAME}));
  std::filesystem::permissions(directory_.file("locked.mp4"), std::filesystem::perms::none);
  std::filesystem::create_directory(directory_.file("assets/folder.mp4"));
  struct Case {
    const char* name;
    std::filesystem::path file;
    bool root_reads_it;  // the superuser reads a file whatever its permissions say
  };
  const Case cases[] = {
      {"a folder", directory_.file("assets/folder.mp4"), false},
      {"a file without read permission", directory_.file("locked.mp4"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // When the test runs with effective user id 0, the permission case is skipped because it would
    // open; the folder case runs regardless.
    if (c.root_reads_it && ::geteuid() == 0) continue;
    try {
      VideoSource source(c.file);
      // ADD_FAILURE is not fatal, so the loop still reaches the remaining case.
      ADD_FAILURE() << "it opened";
    } catch (const std::runtime_error& error) {
      // Only the file name is required in the message, not the full path.
      EXPECT_NE(std::string(error.what()).find(c.file.filename().string()), std::string::npos) << error.what();
    }
  }
}

TEST_F(VideoSourceTest, FileThatIsNoVideoOpensButGivesNoFrames) {
  video_files::write_garbage(directory_.file("garbage.mp4"));
  VideoSource source(directory_.file("garbage.mp4"));
  VideoFrame frame;
  // The constructor does not throw for such a file; the failure only shows up as read returning
  // false.
  EXPECT_FALSE(source.read(frame));
  EXPECT_FALSE(source.rewind());
  EXPECT_FALSE(source.read(frame));
  // A failed read leaves the frame's pixels empty here.
  EXPECT_TRUE(frame.pixels.empty());
}

TEST_F(VideoSourceTest, TruncatedFilePlaysWhatItHoldsAndRewinds) {
  std::vector<Rgba> colours;
  // Even frames are red and odd ones blue, so a skipped or misnumbered frame shows up as the wrong
  // colour at its index.
  for (int i = 0; i < 40; ++i) colours.push_back(i % 2 == 0 ? RED_FRAME : BLUE_FRAME);
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("cut.mp4"), colours));
  // Cuts the file short. Between five frames and one fewer than all forty must still decode.
  video_files::truncate_file(directory_.file("cut.mp4"), 0.6);

  VideoSource source(directory_.file("cut.mp4"));
  const std::vector<VideoFrame> frames = read_all(source);
  ASSERT_GE(frames.size(), 5u) << "the frames before the cut still play";
  EXPECT_LT(frames.size(), colours.size()) << "the frames after the cut are gone";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].number, static_cast<std::int64_t>(i));
    EXPECT_TRUE(near(centre_colour(frames[i]), colours[i])) << ::testing::PrintToString(centre_colour(frames[i]));
  }
  ASSERT_TRUE(source.rewind());
  VideoFrame frame;
  ASSERT_TRUE(source.read(frame));
  EXPECT_EQ(frame.number, 0);
  // The first frame after rewinding a cut file is the same as on the first pass.
  EXPECT_EQ(frame.pixels, frames.front().pixels);
}

TEST_F(VideoSourceTest, FileCutBeforeItsFirstFrameGivesNoFrames) {
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("cut.mp4"), {RED_FRAME, GREEN_FRAME}));
  // What is left is less than the file's index: nothing to play.
  video_files::truncate_file(directory_.file("cut.mp4"), 0.1);
  VideoSource source(directory_.file("cut.mp4"));
  VideoFrame frame;
  EXPECT_FALSE(source.read(frame));
  EXPECT_FALSE(source.rewind());
}

// A file that will not seek is opened again to go back to its start: the frames after
// that are the same as from a seek, numbered from 0 again, however often it happens.
TEST_F(VideoSourceTest, FileThatWillNotSeekIsOpenedAgainToRewind) {
  ASSERT_NO_FATAL_FAILURE(video_files::write_video(directory_.file("three.mp4"), {RED_FRAME, GREEN_FRAME, BLUE_FRAME}));
  std::vector<VideoFrame> expected;
  {
    // This source is destroyed at the end of the block, before the source under test opens the
    // same file. Its frames are the reference that the reopened frames must match.
    VideoSource seeking(directory_.file("three.mp4"));
    expected = read_all(seeking);
  }
  ASSERT_EQ(expected.size(), 3u);

  VideoSource source(directory_.file("three.mp4"));
  // Called before any read, so every rewind in this test has to reopen the file.
  source.refuse_seeks();
  EXPECT_EQ(read_all(source).size(), 3u);
  // Rewound at the end, then again at the end, in the middle, and straight after a
  // rewind.
  for (const std::size_t read_before : {std::size_t{3}, std::size_t{1}, std::size_t{0}}) {
    SCOPED_TRACE(read_before);
    ASSERT_TRUE(source.rewind());
    VideoFrame frame;
    for (std::size_t i = 0; i < read_before; ++i) ASSERT_TRUE(source.read(frame));
    // After a second rewind from the position reached above, the full sequence must match the
    // reference word for word, numbered from 0.
    ASSERT_TRUE(source.rewind());
    const std::vector<VideoFrame> again = read_all(source);
    ASSERT_EQ(again.size(), expected.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
      EXPECT_EQ(again[i].number, static_cast<std::int64_t>(i));
      EXPECT_EQ(again[i].pixels, expected[i].pixels) << "frame " << i;
    }
  }
}

// Should the file be gone when it is to be opened again, the rewind says so and the
// source gives no further frames; nothing throws.
TEST_F(VideoSourceTest, FileGoneBeforeItIsOpenedAgainEndsTheVideo) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the lambdas capture anything.
    void (*replace)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
      {"a folder in its place",
       [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       }},
      {"no video in its place", [](const std::filesystem::path& file) { video_files::write_garbage(file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own file, named after the case, so one case's leftovers cannot affect
    // the next.
    const std::filesystem::path file = directory_.file(std::string(c.name) + ".mp4");
    ASSERT_NO_FATAL_FAILURE(video_files::write_video(file, {RED_FRAME, GREEN_FRAME}));
    VideoSource source(file);
    source.refuse_seeks();
    EXPECT_EQ(read_all(source).size(), 2u);
    // The file is replaced only after the source has read to its end, so the following rewind is
    // the one that must reopen it.
    c.replace(file);
    EXPECT_FALSE(source.rewind());
    VideoFrame frame;
    EXPECT_FALSE(source.read(frame));
    // A failed reopen does not recover on a second try; rewind keeps returning false.
    EXPECT_FALSE(source.rewind());
  }
}

}  // namespace
}  // namespace wayfarrow::ui
