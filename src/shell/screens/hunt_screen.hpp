#pragma once
// The hunting screen: the stretch's scene with its animals, the sight, the puff of the
// last shot, the bar of time, rounds and meat above, the hint line below and, once the
// hunt has ended, the panel that says what it brought. It draws the model the hunt
// fills in (hunt_layout.hpp) and nothing else: the simulation lives in the core.
//
// The scene is painted once per ground into a picture of the field's size; a frame in
// which only the field moved copies back the scene where an animal, the sight or a puff
// was and draws them where they are now, and shows only those areas, so a hunt costs a
// small part of a frame's full work.
//
// Main thread only. Owned by the game's shell; release() lets go of the picture before
// the renderer that made it goes.

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "core/hunt/sprite.hpp"
#include "core/layout/hunt_layout.hpp"
#include "shell/game_ui.hpp"
#include "shell/picture.hpp"

namespace wayfarrow::ui {

class HuntView {
 public:
  // Draws the whole screen.
  void draw(GameUI& ui, const HuntScreenModel& model);
  // Draws what changed since the last draw and gives the canvas areas it drew (none when
  // nothing moved). Draws the whole screen, and gives its whole area, when nothing was
  // drawn before or the ground, the end or the result changed.
  std::vector<Rect> draw_changes(GameUI& ui, const HuntScreenModel& model);
  // Forgets what was drawn and lets go of the scene's picture.
  void release();

 private:
  // The scene of `ground` as a picture, painted when first needed; null when the
  // renderer cannot make one (the field is then painted plain).
  const Picture* scene(GameUI& ui, hunt::Ground ground);
  void draw_field_area(GameUI& ui, const HuntLayout& layout, const HuntScreenModel& model, Rect area);
  void draw_top_bar(GameUI& ui, const HuntLayout& layout, const HuntScreenModel& model);
  void draw_animal(SDL_Renderer* renderer, const HuntAnimalView& animal);
  const std::vector<hunt::ShadedRect>& rects(hunt::Species species, int frame, bool facing_left);

  std::optional<Picture> scene_;
  std::optional<hunt::Ground> scene_ground_;
  SDL_Renderer* scene_renderer_ = nullptr;
  std::optional<HuntScreenModel> drawn_;
  std::map<std::tuple<hunt::Species, int, bool>, std::vector<hunt::ShadedRect>> rects_;
};

}  // namespace wayfarrow::ui
