#include "scene.hpp"

#include <array>

#include "scenes/scenes.hpp"

namespace wayfarrow::assets {

namespace {

// File names carry blanks because the game's video table names them so; the last
// one is "oregon", not "oregon country".
constexpr std::array<Scene, 7> SCENES{{
    {"eastern_plains", "wayfarrow loop - travel - eastern plains.mp4", paint_eastern_plains},
    {"kansas_crossings", "wayfarrow loop - travel - kansas crossings.mp4", paint_kansas_crossings},
    {"western_plains", "wayfarrow loop - travel - western plains.mp4", paint_western_plains},
    {"rocky_mountains", "wayfarrow loop - travel - rocky mountains.mp4", paint_rocky_mountains},
    {"idaho_valley", "wayfarrow loop - travel - idaho valley.mp4", paint_idaho_valley},
    {"blue_mountains", "wayfarrow loop - travel - blue mountains.mp4", paint_blue_mountains},
    {"oregon_country", "wayfarrow loop - travel - oregon.mp4", paint_oregon_country},
}};

}  // namespace

std::span<const Scene> travel_scenes() { return SCENES; }

Canvas paint_scene_frame(const Scene& scene, int frame) {
  Canvas canvas(SCENE_WIDTH, SCENE_HEIGHT);
  scene.paint(canvas, LoopClock{frame, LOOP_FRAMES});
  return canvas;
}

}  // namespace wayfarrow::assets
