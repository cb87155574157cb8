/*
 * Renders each of LOOP_FRAMES scene frames, scales it up by format.scale, flattens it to
 * interleaved 8-bit RGB and hands it to Mp4Writer, then finishes the file. Any std::exception from
 * building, writing or finishing becomes a failed outcome carrying its message instead of
 * escaping.
 */
#include "video_writer.hpp"

#include <cstdint>
#include <exception>
#include <vector>

#include "mp4_writer.hpp"

namespace wayfarrow::assets {

VideoOutcome write_scene_video(const Scene& scene, const std::filesystem::path& file, const VideoFormat& format) {
  const int width = SCENE_WIDTH * format.scale;
  const int height = SCENE_HEIGHT * format.scale;
  try {
    Mp4Writer writer(file, Mp4Settings{width, height, format.fps, format.quantiser, format.fps});
    std::vector<std::uint8_t> rgb;
    // One buffer is reserved for a full frame and cleared for each frame.
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int frame = 0; frame < LOOP_FRAMES; ++frame) {
      // Whole-pixel nearest-neighbour scaling keeps the pixel-art edges sharp.
      const Canvas scaled = scale_up(paint_scene_frame(scene, frame), format.scale);
      rgb.clear();
      for (const Rgb pixel : scaled.pixels()) {
        rgb.push_back(pixel.r);
        rgb.push_back(pixel.g);
        rgb.push_back(pixel.b);
      }
      writer.write(rgb);
    }
    writer.finish();
  } catch (const std::exception& error) {
    return {false, error.what()};
  }
  return {true, {}};
}

}  // namespace wayfarrow::assets
