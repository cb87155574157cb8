#include "video_writer.hpp"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using wayfarrow::assets::LOOP_FRAMES;
using wayfarrow::assets::SCENE_HEIGHT;
using wayfarrow::assets::SCENE_WIDTH;
using wayfarrow::assets::Scene;
using wayfarrow::assets::travel_scenes;

constexpr int SCALE = wayfarrow::assets::VideoFormat{}.scale;

// What a decoded video holds: its frame count and size, how much neighbouring frames
// differ, and a few sample frames.
struct DecodedVideo {
  bool opened = false;
  int frames = 0;
  cv::Size size;
  double largest_step = 0.0;  // biggest mean difference between neighbouring frames
  double seam = 0.0;          // mean difference from the last frame to the first
  std::map<int, cv::Mat> samples;
};

double mean_difference(const cv::Mat& a, const cv::Mat& b) {
  return cv::norm(a, b, cv::NORM_L1) / static_cast<double>(a.total() * static_cast<std::size_t>(a.channels()));
}

DecodedVideo decode(const std::filesystem::path& file) {
  DecodedVideo video;
  cv::VideoCapture capture(file.string());
  video.opened = capture.isOpened();
  cv::Mat first;
  cv::Mat previous;
  cv::Mat frame;
  while (video.opened && capture.read(frame)) {
    if (video.frames == 0) {
      first = frame.clone();
      video.size = frame.size();
    } else {
      video.largest_step = std::max(video.largest_step, mean_difference(frame, previous));
    }
    if (video.frames == 0 || video.frames == LOOP_FRAMES / 2 || video.frames == LOOP_FRAMES - 1) {
      video.samples[video.frames] = frame.clone();
    }
    previous = frame.clone();
    ++video.frames;
  }
  if (video.frames > 1) video.seam = mean_difference(previous, first);
  return video;
}

// The painted frame as the encoder was given it, in OpenCV's blue-green-red order.
cv::Mat painted(const Scene& scene, int frame) {
  const auto canvas = wayfarrow::assets::paint_scene_frame(scene, frame);
  cv::Mat small(canvas.height(), canvas.width(), CV_8UC3);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const auto c = canvas.at(x, y);
      small.at<cv::Vec3b>(y, x) = cv::Vec3b(c.b, c.g, c.r);
    }
  }
  cv::Mat big;
  cv::resize(small, big, cv::Size(), SCALE, SCALE, cv::INTER_NEAREST);
  return big;
}

// One case per video the build wrote to bin/assets/, so each file is decoded once.
class GeneratedVideo : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Scene& scene() const { return travel_scenes()[GetParam()]; }
};

TEST_P(GeneratedVideo, HoldsOneSeamlessLoopOfItsOwnScene) {
  const auto file = std::filesystem::path(WAYFARROW_TEST_ASSET_DIR) / scene().file_name;
  const DecodedVideo video = decode(file);
  ASSERT_TRUE(video.opened) << "cv::VideoCapture cannot open " << file;
  EXPECT_EQ(video.frames, LOOP_FRAMES);
  EXPECT_EQ(video.size, cv::Size(SCENE_WIDTH * SCALE, SCENE_HEIGHT * SCALE));

  // The game starts again from frame 0 after the last one: that step must look like
  // every other step of the loop. Compression softens frames a little, so allow some
  // slack over the largest ordinary step.
  ASSERT_GT(video.frames, 1);
  EXPECT_GT(video.seam, 0.0);
  EXPECT_LE(video.seam, 1.25 * video.largest_step);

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
