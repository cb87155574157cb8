#pragma once
// Sample scenes for every screen of the game, built from realistic journeys: the
// travel screen with a full event log, the event screen with 2, 3, 5 and 7 choices,
// the loading, outcome, victory, defeat and inventory screens, the camp, and hunts on
// the plains and in the mountains. The frame benchmark
// times them and the screenshot tool saves one picture of each.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/layout/geometry.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::bench {

struct ScreenScene {
  using Draw = std::function<void(ui::GameUI& ui, int frame)>;
  using DrawArea = std::function<std::vector<ui::Rect>(ui::GameUI& ui, int frame)>;

  ScreenScene(std::string scene_name, Draw draw_frame, DrawArea draw_area = {})
      : name(std::move(scene_name)), draw(std::move(draw_frame)), draw_changed_area(std::move(draw_area)) {}

  std::string name;  // also the screenshot's file name, without ".png"
  // Draws frame number `frame` of the scene (animated scenes move with it).
  Draw draw;
  // For a scene whose frames after the first change only in some areas, as the main
  // loop draws them (the travel video, the loading screen): draws what frame `frame`
  // changed and returns the areas. Empty when every frame is drawn whole.
  DrawArea draw_changed_area;
};

// Every scene, in the order above. The scenes share the data they draw.
std::vector<ScreenScene> screen_scenes();

}  // namespace wayfarrow::bench
