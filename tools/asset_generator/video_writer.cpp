#include "video_writer.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace wayfarrow::assets {

namespace {

// OpenCV keeps pixels in blue-green-red order.
cv::Mat to_bgr(const Canvas& canvas) {
  cv::Mat image(canvas.height(), canvas.width(), CV_8UC3);
  const auto pixels = canvas.pixels();
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = image.ptr<cv::Vec3b>(y);
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = pixels[static_cast<std::size_t>(y * canvas.width() + x)];
      row[x] = cv::Vec3b(c.b, c.g, c.r);
    }
  }
  return image;
}

}  // namespace

VideoOutcome write_scene_video(const Scene& scene, const std::filesystem::path& file, const VideoFormat& format) {
  const cv::Size size(SCENE_WIDTH * format.scale, SCENE_HEIGHT * format.scale);
  try {
    cv::VideoWriter writer(file.string(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), format.fps, size);
    if (!writer.isOpened()) {
      return {false, "OpenCV cannot open an mp4v video writer for " + file.string()};
    }
    cv::Mat scaled;
    for (int frame = 0; frame < LOOP_FRAMES; ++frame) {
      // Whole-pixel nearest-neighbour scaling keeps the pixel-art edges sharp.
      cv::resize(to_bgr(paint_scene_frame(scene, frame)), scaled, size, 0.0, 0.0, cv::INTER_NEAREST);
      writer.write(scaled);
    }
    writer.release();
  } catch (const cv::Exception& error) {
    return {false, std::string("OpenCV failed: ") + error.what()};
  }
  return {true, {}};
}

}  // namespace wayfarrow::assets
