#include "video_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/video_source.hpp"
#include "../built_files.hpp"

namespace {

using wayfarrow::assets::LOOP_FRAMES;
using wayfarrow::assets::SCENE_HEIGHT;
using wayfarrow::assets::SCENE_WIDTH;
using wayfarrow::assets::Scene;
using wayfarrow::assets::travel_scenes;
using wayfarrow::ui::VideoFrame;
using wayfarrow::ui::VideoSource;

constexpr int SCALE = wayfarrow::assets::VideoFormat{}.scale;

// The mean difference per colour channel between two frames of the same size, in
// 0x00RRGGBB words.
double mean_difference(const VideoFrame& a, const VideoFrame& b) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      sum += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF));
    }
  }
  return static_cast<double>(sum) / static_cast<double>(a.pixels.size() * 3);
}

// What a decoded video holds: its frame count and size, how much neighbouring frames
// differ, and a few sample frames.
struct DecodedVideo {
  int frames = 0;
  int width = 0;
  int height = 0;
  bool numbered_in_order = true;
  double largest_step = 0.0;  // biggest mean difference between neighbouring frames
  double seam = 0.0;          // mean difference from the last frame to the first
  bool rewinds_to_the_same_first_frame = false;
  std::map<int, VideoFrame> samples;
};

// Reads the file the way the game does: with its decoder, into the window's layout,
// then back to the start as at the end of every loop.
DecodedVideo decode(const std::filesystem::path& file) {
  DecodedVideo video;
  VideoSource source(file);
  VideoFrame first;
  VideoFrame previous;
  for (VideoFrame frame; source.read(frame);) {
    video.numbered_in_order = video.numbered_in_order && frame.number == video.frames;
    if (video.frames == 0) {
      first = frame;
      video.width = frame.width;
      video.height = frame.height;
    } else {
      video.largest_step = std::max(video.largest_step, mean_difference(frame, previous));
    }
    if (video.frames == 0 || video.frames == LOOP_FRAMES / 2 || video.frames == LOOP_FRAMES - 1) {
      video.samples[video.frames] = frame;
    }
    previous = frame;
    ++video.frames;
  }
  if (video.frames > 1) video.seam = mean_difference(previous, first);
  VideoFrame again;
  video.rewinds_to_the_same_first_frame = source.rewind() && source.read(again) && again.pixels == first.pixels;
  return video;
}

// The painted frame as the encoder was given it, as 0x00RRGGBB words.
VideoFrame painted(const Scene& scene, int frame) {
  const auto canvas = wayfarrow::assets::scale_up(wayfarrow::assets::paint_scene_frame(scene, frame), SCALE);
  VideoFrame words{canvas.width(), canvas.height(), frame, {}};
  for (const auto c : canvas.pixels()) {
    words.pixels.push_back(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
  }
  return words;
}

// One case per video the build wrote to bin/assets/, so each file is decoded once.
class GeneratedVideo : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Scene& scene() const { return travel_scenes()[GetParam()]; }
};

TEST_P(GeneratedVideo, HoldsOneSeamlessLoopOfItsOwnScene) {
  const auto file = std::filesystem::path(wayfarrow::testing::built_asset_folder()) / scene().file_name;
  const DecodedVideo video = decode(file);
  EXPECT_EQ(video.frames, LOOP_FRAMES);
  EXPECT_TRUE(video.numbered_in_order);
  EXPECT_EQ(video.width, SCENE_WIDTH * SCALE);
  EXPECT_EQ(video.height, SCENE_HEIGHT * SCALE);

  // The game starts again from frame 0 after the last one: that step must look like
  // every other step of the loop. Compression softens frames a little, so allow some
  // slack over the largest ordinary step.
  ASSERT_GT(video.frames, 1);
  EXPECT_GT(video.seam, 0.0);
  EXPECT_LE(video.seam, 1.25 * video.largest_step);
  EXPECT_TRUE(video.rewinds_to_the_same_first_frame);

  // Frame k of the file is painted frame k of its own scene, up to compression, so a
  // scene cannot land in another stretch's file or play out of order.
  ASSERT_EQ(video.samples.size(), 3u);
  for (const auto& [index, frame] : video.samples) {
    EXPECT_LT(mean_difference(frame, painted(scene(), index)), 8.0) << "frame " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(TravelScenes, GeneratedVideo, ::testing::Range<std::size_t>(0, travel_scenes().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           return std::string(travel_scenes()[param.param].key);
                         });

TEST(VideoWriter, UnwritablePlaceIsReportedAsAnOutcomeNotAnException) {
  const auto file = std::filesystem::temp_directory_path() / "wayfarrow no such folder" / "x" / "video.mp4";
  wayfarrow::assets::VideoOutcome outcome;
  EXPECT_NO_THROW(outcome = wayfarrow::assets::write_scene_video(travel_scenes().front(), file, {}));
  EXPECT_FALSE(outcome.written);
  EXPECT_NE(outcome.problem.find("video.mp4"), std::string::npos) << outcome.problem;
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
