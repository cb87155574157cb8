#pragma once
// Encodes a travel scene as a looping MP4 file (Mp4Writer, FFmpeg's MPEG-4 encoder):
// one loop of the scene, every frame scaled up by whole pixels. Built only when FFmpeg
// is present.

#include <filesystem>
#include <string>

#include "scene.hpp"

namespace wayfarrow::assets {

struct VideoFormat {
  // 160 x 120 becomes 320 x 240: each pixel-art pixel is a 2 x 2 block, the smallest
  // in which 4:2:0 colour (one colour sample per 2 x 2 pixels) stays exact. The game
  // enlarges the frames once when it draws them; a larger file would only cost it a
  // bigger decode for the same picture.
  int scale = 2;
  int fps = 30;
  int quantiser = 3;  // MPEG-4's, 1 (finest) to 31
};

struct VideoOutcome {
  bool written = false;
  std::string problem;  // why not, when not written
};

// Writes one loop of `scene` to `file`, replacing it. Never throws for an encoder that
// is missing or a place that cannot be written; the outcome says what went wrong
// instead, and no partial file is left.
VideoOutcome write_scene_video(const Scene& scene, const std::filesystem::path& file, const VideoFormat& format);

}  // namespace wayfarrow::assets
