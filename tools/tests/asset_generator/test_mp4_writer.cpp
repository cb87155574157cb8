#include "mp4_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "rgb.hpp"
#include "shell/video_source.hpp"

namespace {

using wayfarrow::assets::Mp4Settings;
using wayfarrow::assets::Mp4Writer;
using wayfarrow::ui::VideoFrame;
using wayfarrow::ui::VideoSource;

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

// A fresh file name in the temporary folder, removed afterwards.
class Mp4WriterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  }
  const std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("wayfarrow-mp4-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".mp4");
};

// A pixel-art frame: 4 x 4 blocks, each one colour, changing with `shift`.
std::vector<std::uint8_t> blocks(int shift) {
  const wayfarrow::assets::Rgb colours[] = {{220, 30, 30}, {30, 200, 40}, {30, 40, 210}, {240, 230, 140},
                                            {20, 20, 20},  {250, 250, 250}, {139, 69, 19}};
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const auto& c = colours[static_cast<std::size_t>((x / 4 + 3 * (y / 4) + shift) % 7)];
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  }
  return rgb;
}

int largest_difference(const std::vector<std::uint8_t>& rgb, const VideoFrame& frame) {
  int largest = 0;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const std::uint32_t word = frame.pixels[i];
    largest = std::max({largest, std::abs(static_cast<int>(word >> 16 & 0xFF) - rgb[3 * i]),
                        std::abs(static_cast<int>(word >> 8 & 0xFF) - rgb[3 * i + 1]),
                        std::abs(static_cast<int>(word & 0xFF) - rgb[3 * i + 2])});
  }
  return largest;
}

TEST_F(Mp4WriterTest, EveryFrameComesBackCloseToItsPixelArtBlocks) {
  // One frame alone, and a loop longer than a key-frame interval: the last frame of a
  // file is easily lost to the file's timing, so every count must come back whole.
  for (const int count : {1, 2, 40}) {
    SCOPED_TRACE(count);
    {
      Mp4Writer writer(file_, Mp4Settings{WIDTH, HEIGHT});
      for (int frame = 0; frame < count; ++frame) writer.write(blocks(frame));
      writer.finish();
    }
    VideoSource source(file_);
    int frames = 0;
    for (VideoFrame frame; source.read(frame); ++frames) {
      SCOPED_TRACE(frames);
      ASSERT_EQ(frame.width, WIDTH);
      ASSERT_EQ(frame.height, HEIGHT);
      // Colour stays within each block (no bleeding across the block edges from the
      // halved colour resolution); only the codec's small losses remain.
      EXPECT_LE(largest_difference(blocks(frames), frame), 24);
    }
    EXPECT_EQ(frames, count);
  }
}

TEST_F(Mp4WriterTest, RefusesFramesOfTheWrongSize) {
  EXPECT_THROW(Mp4Writer(file_, Mp4Settings{WIDTH + 1, HEIGHT}), std::invalid_argument);
  EXPECT_THROW(Mp4Writer(file_, Mp4Settings{0, HEIGHT}), std::invalid_argument);
  Mp4Writer writer(file_, Mp4Settings{WIDTH, HEIGHT});
  const std::vector<std::uint8_t> short_frame(WIDTH * HEIGHT * 3 - 1);
  EXPECT_THROW(writer.write(short_frame), std::invalid_argument);
}

TEST_F(Mp4WriterTest, UnfinishedFileIsRemovedAndFinishedOneIsClosed) {
  {
    Mp4Writer writer(file_, Mp4Settings{WIDTH, HEIGHT});
    writer.write(blocks(0));
    EXPECT_TRUE(std::filesystem::exists(file_));
  }
  EXPECT_FALSE(std::filesystem::exists(file_)) << "a video cut short by an error is not left behind";

  Mp4Writer writer(file_, Mp4Settings{WIDTH, HEIGHT});
  writer.write(blocks(0));
  writer.finish();
  writer.finish();  // a second finish changes nothing
  EXPECT_THROW(writer.write(blocks(1)), std::runtime_error);
  EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_F(Mp4WriterTest, UnwritablePlaceNamesTheFile) {
  const auto file = std::filesystem::temp_directory_path() / "wayfarrow no such folder" / "clip.mp4";
  try {
    Mp4Writer writer(file, Mp4Settings{WIDTH, HEIGHT});
    FAIL() << "wrote into a folder that does not exist";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("clip.mp4"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
