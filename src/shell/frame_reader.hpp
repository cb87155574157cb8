#pragma once
// FrameReader is what a player of a looping video needs from the video: its frames one
// by one and a way back to its start. VideoSource reads them from an MP4 file; tests
// give DecodeAheadVideo readers of their own, to see it cope with one that fails
// mid-way. VideoFrame, the decoded picture they hand over, lives here too. No SDL, no
// FFmpeg.

#include <cstdint>
#include <vector>

namespace wayfarrow::ui {

// One decoded frame: width x height pixels in one 32-bit word each, rows packed one
// after another.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::int64_t number = 0;  // 0 for the first frame of the file, counting up to its last
  std::vector<std::uint32_t> pixels;
};

class FrameReader {
 public:
  virtual ~FrameReader() = default;

  // Reads the next frame into `frame`, reusing its buffer; false at the end.
  virtual bool read(VideoFrame& frame) = 0;

  // Goes back to the start, so that the next read gives frame 0 again; false when it
  // cannot.
  virtual bool rewind() = 0;

 protected:
  FrameReader() = default;
  FrameReader(const FrameReader&) = default;
  FrameReader(FrameReader&&) = default;
  FrameReader& operator=(const FrameReader&) = default;
  FrameReader& operator=(FrameReader&&) = default;
};

}  // namespace wayfarrow::ui
