/*
 * HuntView draws the hunting screen, either whole or by repainting only what changed since its
 * last draw. draw paints everything and keeps the model in drawn_. draw_changes compares a new
 * model with drawn_. A change of ground, finished or result redraws everything. Otherwise the
 * boxes of changed animals, sight and puff are merged, clipped to the field and repainted from the
 * scene upward, and the repainted rectangles are returned. The scene texture is cached per ground
 * and renderer; release drops it and drawn_, so the next draw_changes draws in full.
 */
#include "shell/screens/hunt_screen.hpp"

#include <algorithm>

#include "core/hunt/species.hpp"
#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"
#include "shell/screens/hunt_scene.hpp"

namespace wayfarrow::ui {

namespace {

// Rectangles are half-open: two that only touch at an edge do not overlap, and one with no width
// or height overlaps nothing.
bool overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// The bounding box of both: {0, 0, 10, 10} and {5, 5, 10, 10} give {0, 0, 15, 15}.
Rect united(Rect a, Rect b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return Rect{x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

std::optional<Rect> clipped(Rect r, Rect to) {
  const int x = std::max(r.x, to.x);
  const int y = std::max(r.y, to.y);
  const int right = std::min(r.x + r.w, to.x + to.w);
  const int bottom = std::min(r.y + r.h, to.y + to.h);
  if (right <= x || bottom <= y) return std::nullopt;
  return Rect{x, y, right - x, bottom - y};
}

Rect animal_box(const HuntAnimalView& a) {
  const hunt::Sprite& s = hunt::sprite(a.species);
  return Rect{a.at.x, a.at.y, s.width(), s.height()};
}

// Overlapping areas become one, so nothing is drawn twice.
std::vector<Rect> merged(std::vector<Rect> areas) {
  // After each join the scan starts again from the first rectangle, since the grown one may now
  // reach one already passed. It ends when no pair overlaps.
  bool again = true;
  while (again) {
    again = false;
    for (std::size_t i = 0; i < areas.size() && !again; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (overlaps(areas[i], areas[j])) {
          areas[i] = united(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          again = true;
          break;
        }
      }
    }
  }
  return areas;
}

void draw_sight(SDL_Renderer* r, Point p, bool reloading) {
  draw_ring(r, BLACK, p, 17, 3);
  // The inner ring greys while reloading. The four ticks run from 8 to 21 pixels out and leave the
  // centre open for a 3-by-3 red dot.
  draw_ring(r, reloading ? GRAY : OFF_WHITE, p, 14, 2);
  for (const int sign : {-1, 1}) {
    draw_line(r, BLACK, Point{p.x + sign * 8, p.y}, Point{p.x + sign * 21, p.y}, 3);
    draw_line(r, BLACK, Point{p.x, p.y + sign * 8}, Point{p.x, p.y + sign * 21}, 3);
  }
  fill_rect(r, RED, Rect{p.x - 1, p.y - 1, 3, 3});
}

void draw_puff(SDL_Renderer* r, const HuntPuff& puff) {
  // A hit shows a bright flash; a miss shows a puff of dust with a grey spot set up and to the
  // left.
  if (puff.hit) {
    fill_circle(r, BRIGHT_YELLOW, puff.at, 12);
    fill_circle(r, OFF_WHITE, puff.at, 6);
  } else {
    fill_circle(r, DESERT_TAN, puff.at, 12);
    fill_circle(r, LIGHT_GRAY, Point{puff.at.x - 4, puff.at.y - 3}, 6);
  }
}

}  // namespace

void HuntView::release() {
  scene_.reset();
  scene_ground_.reset();
  scene_renderer_ = nullptr;
  drawn_.reset();
}

const Picture* HuntView::scene(GameUI& ui, hunt::Ground ground) {
  SDL_Renderer* r = ui.renderer();
  if (r == nullptr) return nullptr;
  // SDL textures belong to the renderer that made them, so the cached scene is reused only for the
  // same ground and renderer.
  if (scene_ && scene_ground_ == ground && scene_renderer_ == r) return &*scene_;
  // The key is stored before the texture exists. If making the texture fails, scene_ stays empty
  // and the next call tries again.
  scene_.reset();
  scene_ground_ = ground;
  scene_renderer_ = r;
  SDL_RendererInfo info{};
  const Uint32 format = SDL_GetRendererInfo(r, &info) == 0 && info.num_texture_formats > 0
                            ? info.texture_formats[0]
                            : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, hunt::FIELD_WIDTH, hunt::FIELD_HEIGHT));
  if (!texture) return nullptr;
  // With no blending, copying the scene replaces the field's pixels outright.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  // The previous target is put back after painting, so later drawing goes where it went before.
  SDL_Texture* before = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, texture.get()) != 0) return nullptr;
  paint_hunt_scene(r, ground);
  SDL_SetRenderTarget(r, before);
  scene_.emplace(std::move(texture));
  return &*scene_;
}

const std::vector<hunt::ShadedRect>& HuntView::rects(hunt::Species species, int frame, bool facing_left) {
  // Sprite rectangles are computed once for each species, frame and facing; the returned reference
  // points into the cache.
  const auto key = std::make_tuple(species, frame, facing_left);
  auto found = rects_.find(key);
  if (found == rects_.end()) {
    found = rects_.emplace(key, hunt::sprite_rects(hunt::sprite(species), frame, facing_left)).first;
  }
  return found->second;
}

void HuntView::draw_animal(SDL_Renderer* r, const HuntAnimalView& a) {
  const hunt::Sprite& s = hunt::sprite(a.species);
  for (const hunt::ShadedRect& cell : rects(a.species, a.frame, a.facing_left)) {
    Rect at{a.at.x + cell.rect.x, a.at.y + cell.rect.y, cell.rect.w, cell.rect.h};
    // A fallen animal lies on its back: the sprite upside down.
    if (a.down) at.y = a.at.y + s.height() - cell.rect.y - cell.rect.h;
    fill_rect(r, hunt::shade_colour(a.species, cell.shade), at);
  }
}

void HuntView::draw_field_area(GameUI& ui, const HuntLayout& l, const HuntScreenModel& m, Rect area) {
  SDL_Renderer* r = ui.renderer();
  // The clip keeps everything drawn inside area, so an animal only partly in it is cut off at the
  // area's edge.
  const ClipScope clip(r, area);
  if (const Picture* picture = scene(ui, m.ground)) {
    // The source is in field coordinates: the window position less the field's origin.
    const SDL_Rect source{area.x - l.field.x, area.y - l.field.y, area.w, area.h};
    const SDL_Rect target{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(r, picture->texture(), &source, &target);
  } else {
    // Without a scene texture, the field gets flat sky above the horizon and grass below it.
    fill_rect(r, BLUE, Rect{l.field.x, l.field.y, l.field.w, hunt::HORIZON_Y});
    fill_rect(r, PLAINS_GREEN, Rect{l.field.x, l.field.y + hunt::HORIZON_Y, l.field.w, l.field.h - hunt::HORIZON_Y});
  }
  // Animals go first, then the puff and the sight on top; the sight is hidden once the hunt is
  // finished.
  for (const HuntAnimalView& a : m.animals) {
    if (overlaps(animal_box(a), area)) draw_animal(r, a);
  }
  if (m.puff && overlaps(puff_box(m.puff->at), area)) draw_puff(r, *m.puff);
  if (!m.finished && overlaps(sight_box(m.sight), area)) draw_sight(r, m.sight, m.reloading);
}

void HuntView::draw_top_bar(GameUI& ui, const HuntLayout& l, const HuntScreenModel& m) {
  SDL_Renderer* r = ui.renderer();
  fill_rect(r, HUNT_BAR, l.top_bar);
  fill_rect(r, HUNT_BAR_EDGE, Rect{l.top_bar.x, l.top_bar.y + l.top_bar.h - 4, l.top_bar.w, 4});
  ui.draw_text(m.title, FontRole::HEADING, HUNT_VALUE, l.title.x, l.title.y);
  ui.draw_text(m.time_text, FontRole::BODY, HUNT_TEXT, l.time_text.x, l.time_text.y);
  ui.draw_text(m.rounds_text, FontRole::BODY, HUNT_TEXT, l.rounds_text.x, l.rounds_text.y);
  ui.draw_text(m.meat_text, FontRole::BODY, HUNT_TEXT, l.meat_text.x, l.meat_text.y);
}

void HuntView::draw(GameUI& ui, const HuntScreenModel& m) {
  SDL_Renderer* r = ui.renderer();
  if (r == nullptr) return;
  const HuntLayout l = hunt_layout(ui.width(), ui.height());
  draw_top_bar(ui, l, m);
  draw_field_area(ui, l, m, l.field);
  fill_rect(r, HUNT_BAR, l.bottom_bar);
  fill_rect(r, HUNT_BAR_EDGE, Rect{l.bottom_bar.x, l.bottom_bar.y, l.bottom_bar.w, 4});
  draw_hint_line(ui, hunt_hint_line(l.hint_centre, m.finished));
  if (m.finished) {
    const Rect p = l.result_panel;
    ui.draw_panel(p.x, p.y, p.w, p.h, HUNT_PANEL, GOLD, true);
    ui.draw_text("The Hunt Is Over", FontRole::HEADING, HUNT_PANEL_TEXT, l.result_title_centre.x,
                 l.result_title_centre.y, TextAnchor::CENTER);
    ui.draw_text_fitted(m.result, FontRole::BODY, HUNT_PANEL_TEXT, l.result_text.x, l.result_text.y,
                        TextAnchor::TOP_LEFT, l.result_text_width, 3);
    ui.draw_text("[ENTER] Back to the Trail", FontRole::BODY, HUNT_PANEL_TEXT, l.result_hint_centre.x,
                 l.result_hint_centre.y, TextAnchor::CENTER);
  }
  drawn_ = m;
}

std::vector<Rect> HuntView::draw_changes(GameUI& ui, const HuntScreenModel& m) {
  const HuntLayout l = hunt_layout(ui.width(), ui.height());
  // With no renderer, nothing is drawn and no area is returned.
  if (ui.renderer() == nullptr) return {};
  // These changes affect the result panel or the whole field, so the whole window is redrawn and
  // returned.
  if (!drawn_ || drawn_->ground != m.ground || drawn_->finished != m.finished || drawn_->result != m.result) {
    draw(ui, m);
    return {Rect{0, 0, ui.width(), ui.height()}};
  }
  const HuntScreenModel& was = *drawn_;
  std::vector<Rect> moved;
  // An animal drawn before and not exactly so now is wiped where it was; one drawn now
  // and not before is drawn where it is.
  for (const HuntAnimalView& a : was.animals) {
    // Animals are matched by equality, so one that moved or changed frame counts as both gone and
    // new, and both of its boxes are repainted.
    if (std::find(m.animals.begin(), m.animals.end(), a) == m.animals.end()) moved.push_back(animal_box(a));
  }
  for (const HuntAnimalView& a : m.animals) {
    if (std::find(was.animals.begin(), was.animals.end(), a) == was.animals.end()) moved.push_back(animal_box(a));
  }
  // Both the old and the new sight boxes are repainted; a change of reloading alone adds the same
  // box twice, and merging joins the two.
  if (was.sight != m.sight || was.reloading != m.reloading) {
    moved.push_back(sight_box(was.sight));
    moved.push_back(sight_box(m.sight));
  }
  if (was.puff != m.puff) {
    if (was.puff) moved.push_back(puff_box(was.puff->at));
    if (m.puff) moved.push_back(puff_box(m.puff->at));
  }
  std::vector<Rect> areas;
  for (const Rect& area : merged(moved)) {
    // Merged areas are cut to the field, and any with no part inside it are dropped.
    if (const auto inside = clipped(area, l.field)) areas.push_back(*inside);
  }
  // Clipping only shrinks the merged areas, so each part of the field is drawn once.
  for (const Rect& area : areas) draw_field_area(ui, l, m, area);
  // The top bar is redrawn whole when any of its texts changed, and its rectangle joins the
  // returned list.
  if (was.title != m.title || was.time_text != m.time_text || was.rounds_text != m.rounds_text ||
      was.meat_text != m.meat_text) {
    draw_top_bar(ui, l, m);
    areas.push_back(l.top_bar);
  }
  drawn_ = m;
  return areas;
}

}  // namespace wayfarrow::ui
