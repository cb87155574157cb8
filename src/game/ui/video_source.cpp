#include "game/ui/video_source.hpp"

#include <bit>
#include <stdexcept>
#include <string>

#if WAYFARROW_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>
#endif

#if defined(__SANITIZE_THREAD__)
#define WAYFARROW_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WAYFARROW_THREAD_SANITIZER 1
#endif
#endif

#if WAYFARROW_HAVE_OPENCV && WAYFARROW_THREAD_SANITIZER
// FFmpeg's decoder threads hand each frame over through atomics inside libavcodec,
// which ThreadSanitizer cannot see in a library built without it, so it reports the
// hand-over (a buffer made on a decoder thread and freed on ours) as a race. Reports
// whose stack runs through FFmpeg are suppressed; everything else keeps its checks.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libavcodec.so\n"
         "race:libavformat.so\n"
         "race:libavutil.so\n"
         "race:libswscale.so\n";
}
#endif

namespace wayfarrow::ui {

#if WAYFARROW_HAVE_OPENCV

struct VideoSource::Decoder {
  cv::VideoCapture capture;
  cv::Mat bgr;
};

bool VideoSource::supported() { return true; }

VideoSource::VideoSource(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
  try {
    // A file the decoder cannot read leaves the capture closed: it then gives no frames.
    decoder_->capture.open(file.string(), cv::CAP_FFMPEG);
  } catch (const cv::Exception& error) {
    throw std::runtime_error(error.what());
  }
}

bool VideoSource::read(VideoFrame& frame) {
  if (!decoder_ || !decoder_->capture.isOpened()) return false;
  try {
    if (!decoder_->capture.read(decoder_->bgr) || decoder_->bgr.empty()) return false;
    const cv::Mat& bgr = decoder_->bgr;
    if (bgr.type() != CV_8UC3) return false;
    frame.width = bgr.cols;
    frame.height = bgr.rows;
    frame.pixels.resize(static_cast<std::size_t>(bgr.cols) * static_cast<std::size_t>(bgr.rows));
    if constexpr (std::endian::native == std::endian::little) {
      // 0x00RRGGBB is stored as the bytes B, G, R, 0: blue-green-red plus a fourth byte.
      cv::Mat bgrx(bgr.rows, bgr.cols, CV_8UC4, frame.pixels.data());
      cv::cvtColor(bgr, bgrx, cv::COLOR_BGR2BGRA);
    } else {
      std::size_t i = 0;
      for (int y = 0; y < bgr.rows; ++y) {
        const auto* row = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x, ++i) {
          frame.pixels[i] = std::uint32_t{row[x][2]} << 16 | std::uint32_t{row[x][1]} << 8 | row[x][0];
        }
      }
    }
    return true;
  } catch (const cv::Exception&) {
    return false;
  }
}

std::int64_t VideoSource::position() const {
  if (!decoder_ || !decoder_->capture.isOpened()) return 0;
  return static_cast<std::int64_t>(decoder_->capture.get(cv::CAP_PROP_POS_FRAMES));
}

void VideoSource::set_position(std::int64_t frame) {
  if (!decoder_ || !decoder_->capture.isOpened()) return;
  try {
    decoder_->capture.set(cv::CAP_PROP_POS_FRAMES, static_cast<double>(frame < 0 ? 0 : frame));
  } catch (const cv::Exception&) {
    // A seek the decoder refuses leaves the position where it was.
  }
}

#else

struct VideoSource::Decoder {};

bool VideoSource::supported() { return false; }

VideoSource::VideoSource(const std::filesystem::path&) {
  throw std::runtime_error("no video decoder in this build");
}

bool VideoSource::read(VideoFrame&) { return false; }

std::int64_t VideoSource::position() const { return 0; }

void VideoSource::set_position(std::int64_t) {}

#endif

VideoSource::~VideoSource() = default;
VideoSource::VideoSource(VideoSource&&) noexcept = default;
VideoSource& VideoSource::operator=(VideoSource&&) noexcept = default;

}  // namespace wayfarrow::ui
