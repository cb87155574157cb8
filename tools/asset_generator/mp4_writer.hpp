#pragma once
// Mp4Writer encodes RGB frames into an MP4 file with FFmpeg's libavcodec and
// libavformat: MPEG-4 Part 2 video (FFmpeg's own encoder, present in every build of
// it) at a constant quantiser, 4:2:0 colour, no B-frames. The index goes at the front of
// the file, so a copy that was cut off still plays what it holds.
//
// Used by the asset generator for the travel videos and by the game's tests for small
// videos of their own. One file per object; not thread-safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace wayfarrow::assets {

struct Mp4Settings {
  int width = 0;   // even
  int height = 0;  // even
  int fps = 30;
  int quantiser = 3;            // 1 (finest) to 31 (coarsest), the same for every frame
  int key_frame_interval = 30;  // frames from one key frame to the next
};

class Mp4Writer {
 public:
  // Creates `file`, replacing it. Throws std::runtime_error naming the file when it
  // cannot be written or the encoder cannot start.
  Mp4Writer(const std::filesystem::path& file, const Mp4Settings& settings);
  // A file that was not finished is removed.
  ~Mp4Writer();
  Mp4Writer(const Mp4Writer&) = delete;
  Mp4Writer& operator=(const Mp4Writer&) = delete;

  // Appends one frame: width x height pixels of three bytes, red, green, blue, rows
  // packed. Throws std::invalid_argument for another size, std::runtime_error when
  // encoding or writing fails.
  void write(std::span<const std::uint8_t> rgb);

  // Writes what the encoder still holds and the file's index. Throws
  // std::runtime_error on failure. Nothing can be written afterwards.
  void finish();

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace wayfarrow::assets
