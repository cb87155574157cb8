#pragma once
// VideoSource decodes one MP4 travel video frame by frame with OpenCV's videoio, when
// the game was built with OpenCV; without it supported() is false and nothing can be
// opened, and the travel view shows the map picture instead. Frames come out as 32-bit
// pixels 0x00RRGGBB (the decoder's blue-green-red bytes converted), the layout of the
// window's own pixels, so they are uploaded and stretched without a further conversion.
// No SDL here.
//
// Owned by the travel view's video state on the main thread; one open file per object,
// released when the object goes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

// One decoded frame: width x height pixels, each 0x00RRGGBB in a 32-bit word, rows
// packed one after another.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

class VideoSource {
 public:
  // The decoder's short name, as the console lines name it.
  static constexpr std::string_view LIBRARY_NAME = "OpenCV";

  // True when the game was built with the video decoder.
  static bool supported();

  // Opens `file`. A file that exists but cannot be decoded still opens; it simply gives
  // no frames. Throws std::runtime_error when there is no decoder or the decoder fails
  // with an error.
  explicit VideoSource(const std::filesystem::path& file);
  ~VideoSource();
  VideoSource(VideoSource&&) noexcept;
  VideoSource& operator=(VideoSource&&) noexcept;
  VideoSource(const VideoSource&) = delete;
  VideoSource& operator=(const VideoSource&) = delete;

  // Reads the next frame into `frame`; false at the end of the video or when nothing can
  // be decoded (then `frame` is left as it was). The buffer is reused from frame to frame.
  bool read(VideoFrame& frame);

  // The number of the frame the next read gives (0 for a fresh video).
  std::int64_t position() const;
  // Moves so that the next read gives frame `frame` (values below 0 read as 0).
  void set_position(std::int64_t frame);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace wayfarrow::ui
