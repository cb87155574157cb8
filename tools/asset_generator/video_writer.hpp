#pragma once
// Encodes a travel scene as a looping MP4 file with OpenCV's video writer (codec
// 'mp4v'): one loop of the scene, every frame scaled up by whole pixels. Built only
// when OpenCV is present.

#include <filesystem>
#include <string>

#include "scene.hpp"

namespace wayfarrow::assets {

struct VideoFormat {
  int scale = 4;        // 160 x 120 becomes 640 x 480
  double fps = 30.0;
};

struct VideoOutcome {
  bool written = false;
  std::string problem;  // why not, when not written
};

// Writes one loop of `scene` to `file`, replacing it. Never throws for an encoder that
// is missing; the outcome says what went wrong instead.
VideoOutcome write_scene_video(const Scene& scene, const std::filesystem::path& file, const VideoFormat& format);

}  // namespace wayfarrow::assets
