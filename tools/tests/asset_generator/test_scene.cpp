#include "scene.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "palette.hpp"
#include "wagon.hpp"

namespace {

using wayfarrow::assets::Canvas;
using wayfarrow::assets::LOOP_FRAMES;
using wayfarrow::assets::paint_scene_frame;
using wayfarrow::assets::Scene;
using wayfarrow::assets::travel_scenes;

// Mean difference per colour channel between two frames of the same size.
double mean_difference(const Canvas& a, const Canvas& b) {
  long total = 0;
  const auto pa = a.pixels();
  const auto pb = b.pixels();
  for (std::size_t i = 0; i < pa.size(); ++i) {
    total += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b);
  }
  return static_cast<double>(total) / (3.0 * static_cast<double>(pa.size()));
}

TEST(TravelScenes, MatchTheGamesVideoTableInRouteOrder) {
  struct Expected {
    const char* key;
    const char* file_name;
  };
  // The game looks these files up under assets/; a typo here means a grey placeholder.
  const Expected expected[] = {
      {"eastern_plains", "wayfarrow loop - travel - eastern plains.mp4"},
      {"kansas_crossings", "wayfarrow loop - travel - kansas crossings.mp4"},
      {"western_plains", "wayfarrow loop - travel - western plains.mp4"},
      {"rocky_mountains", "wayfarrow loop - travel - rocky mountains.mp4"},
      {"idaho_valley", "wayfarrow loop - travel - idaho valley.mp4"},
      {"blue_mountains", "wayfarrow loop - travel - blue mountains.mp4"},
      {"oregon_country", "wayfarrow loop - travel - oregon.mp4"},
  };
  const auto scenes = travel_scenes();
  ASSERT_EQ(scenes.size(), std::size(expected));
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(scenes[i].key, expected[i].key);
    EXPECT_EQ(scenes[i].file_name, expected[i].file_name);
  }
}

TEST(TravelScenes, LoopSeamlesslyWithEveryFrameMoving) {
  for (const Scene& scene : travel_scenes()) {
    SCOPED_TRACE(std::string(scene.key));
    const Canvas first = paint_scene_frame(scene, 0);
    // The frame after the last must be the first again, pixel for pixel.
    EXPECT_EQ(paint_scene_frame(scene, LOOP_FRAMES), first);
    // And no two neighbouring frames may be the same, or the wagon would stutter,
    // across the seam included.
    Canvas previous = first;
    for (int frame = 1; frame <= LOOP_FRAMES; ++frame) {
      Canvas current = paint_scene_frame(scene, frame);
      ASSERT_NE(current, previous) << "frame " << frame << " repeats the one before";
      previous = std::move(current);
    }
  }
}

TEST(TravelScenes, AreClearlyDifferentFromEachOther) {
  const auto scenes = travel_scenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    for (std::size_t j = i + 1; j < scenes.size(); ++j) {
      SCOPED_TRACE(std::string(scenes[i].key) + " vs " + std::string(scenes[j].key));
      EXPECT_GT(mean_difference(paint_scene_frame(scenes[i], 0), paint_scene_frame(scenes[j], 0)), 20.0);
    }
  }
}

TEST(TravelScenes, PaintEveryPixelOfTheFrame) {
  // A frame starts black; a scene that forgets part of its sky or ground leaves black holes.
  for (const Scene& scene : travel_scenes()) {
    SCOPED_TRACE(std::string(scene.key));
    for (const int frame : {0, LOOP_FRAMES / 3, LOOP_FRAMES - 1}) {
      const Canvas canvas = paint_scene_frame(scene, frame);
      int black = 0;
      for (const auto pixel : canvas.pixels()) black += pixel == wayfarrow::assets::BLACK ? 1 : 0;
      EXPECT_EQ(black, 0) << "frame " << frame;
    }
  }
}

TEST(WagonPose, WheelsTurnWithTheRoadAndComeRoundAtTheSeam) {
  using wayfarrow::assets::LoopClock;
  using wayfarrow::assets::wagon_pose;
  const int road = 360;
  const LoopClock after_last{LOOP_FRAMES, LOOP_FRAMES};
  EXPECT_EQ(wagon_pose(after_last, road).wheel, 0);
  EXPECT_EQ(wagon_pose(after_last, road).stride, 0);
  int wheel_changes = 0;
  int stride_changes = 0;
  for (int frame = 1; frame <= LOOP_FRAMES; ++frame) {
    const auto now = wagon_pose(LoopClock{frame, LOOP_FRAMES}, road);
    const auto before = wagon_pose(LoopClock{frame - 1, LOOP_FRAMES}, road);
    wheel_changes += now.wheel != before.wheel ? 1 : 0;
    stride_changes += now.stride != before.stride ? 1 : 0;
  }
  // The big wheel (radius 5) rolls 360 pixels in about 46 quarter turns of 4 poses each.
  EXPECT_EQ(wheel_changes, 46 * 4);
  EXPECT_EQ(stride_changes, 45 * 4);
}

}  // namespace
