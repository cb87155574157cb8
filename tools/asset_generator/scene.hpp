#pragma once
// The seven travel scenes, one per stretch of the trail, in route order. A scene is a
// painter of one frame of its loop at the low resolution all scenes share; the video
// writer scales the frames up and encodes them. Each scene's file name is the one the
// game looks for under assets/.

#include <span>
#include <string_view>

#include "canvas.hpp"
#include "loop_clock.hpp"

namespace wayfarrow::assets {

// Size of a scene frame before scaling up.
inline constexpr int SCENE_WIDTH = 160;
inline constexpr int SCENE_HEIGHT = 120;
// Frames in one loop. The game shows one video frame per screen frame (60 a second),
// so a loop lasts 8 seconds in the game and 16 at the file's own 30 frames a second.
inline constexpr int LOOP_FRAMES = 480;

using ScenePainter = void (*)(Canvas& canvas, const LoopClock& clock);

struct Scene {
  std::string_view key;        // the game's video key, e.g. "eastern_plains"
  std::string_view file_name;  // file under assets/
  ScenePainter paint;
};

// The seven scenes in route order.
std::span<const Scene> travel_scenes();

// Frame `frame` of a scene's loop at SCENE_WIDTH x SCENE_HEIGHT. Frame LOOP_FRAMES
// paints the same picture as frame 0.
Canvas paint_scene_frame(const Scene& scene, int frame);

}  // namespace wayfarrow::assets
