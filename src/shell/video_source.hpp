#pragma once
// VideoSource decodes one MP4 travel video frame by frame with FFmpeg's libraries
// (libavformat, libavcodec, libswscale), when the game was built with them; without
// them supported() is false and nothing can be opened, and the travel view shows the
// map picture instead. Each frame is converted once, straight from the decoder's
// pixels into the 32-bit layout the caller names (the window's own), so it is uploaded
// and stretched without a further conversion. No SDL here.
//
// One open file per object, released when the object goes. Not thread-safe: one thread
// at a time uses it (DecodeAheadVideo hands it to a decoding thread of its own).

#include <filesystem>
#include <memory>
#include <string_view>

#include "shell/frame_reader.hpp"

namespace wayfarrow::ui {

// How a frame's pixels sit in their 32-bit words, named from the most significant byte
// down; X is a byte nobody reads (the decoder may set it). These are the window formats
// of the software renderer.
enum class PixelLayout {
  XRGB8888,  // 0x..RRGGBB
  XBGR8888,  // 0x..BBGGRR
  ARGB8888,  // 0xFFRRGGBB
  ABGR8888,  // 0xFFBBGGRR
};

class VideoSource final : public FrameReader {
 public:
  // The decoder's short name, as the console lines name it.
  static constexpr std::string_view LIBRARY_NAME = "FFmpeg";

  // True when the game was built with the video decoder.
  static bool supported();

  // Opens `file`, whose frames come out in `layout`. A file that exists but cannot be
  // decoded still opens; it simply gives no frames. Only the local file is read, and
  // only as MP4: anything else (a playlist naming other files or URLs, say) is not
  // decoded and gives no frames either. Throws std::runtime_error when
  // there is no decoder, when the file cannot be read at all (missing, no permission,
  // not a regular file) or when the decoder cannot get the memory it needs.
  explicit VideoSource(const std::filesystem::path& file, PixelLayout layout = PixelLayout::XRGB8888);
  ~VideoSource() override;
  VideoSource(VideoSource&&) noexcept;
  VideoSource& operator=(VideoSource&&) noexcept;
  VideoSource(const VideoSource&) = delete;
  VideoSource& operator=(const VideoSource&) = delete;

  // Reads the next frame into `frame`, reusing its buffer; false at the end of the
  // video, where a damaged or cut-off file ends too, or when nothing can be decoded
  // (then `frame` keeps its buffer but its content is unspecified).
  bool read(VideoFrame& frame) override;

  // Goes back to the start, so that the next read gives frame 0 again: by a seek in the
  // open file, or, when the file will not seek, by opening it again. False when the
  // file cannot be read from its start (a file that never decoded, or one gone since).
  bool rewind() override;

  // From now on every seek fails, as in a file that cannot seek, so that rewind() has
  // to open the file again. For tests: the game's own files all seek.
  void refuse_seeks();

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace wayfarrow::ui
