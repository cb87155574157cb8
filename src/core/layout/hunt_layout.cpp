/*
 * Turns a running hunt into a plain screen model and places each part of the hunting screen on a
 * canvas of the given size. hunt_layout is computed from the window size alone. hunt_screen_model
 * needs that layout, because every field position the hunt reports (animals, sight, shot) goes
 * through canvas_point. field_point undoes canvas_point for pointer input, so both directions
 * agree only when they use the same layout.
 */
#include "core/layout/hunt_layout.hpp"

#include "core/hunt/hunt_yield.hpp"

namespace wayfarrow::ui {

namespace {

constexpr int TOP_BAR_HEIGHT = 110;
// The sight and puff boxes below are squares of side 2 * reach + 1, so the centre pixel has
// exactly reach pixels on every side: 45 for the sight, 29 for the puff.
constexpr int SIGHT_REACH = 22;  // the sight's lines end this far from its centre
constexpr int PUFF_REACH = 14;

}  // namespace

HuntScreenModel hunt_screen_model(const hunt::Hunt& hunt, const HuntLayout& layout, std::int64_t carry_limit_lb,
                                  const std::string& result) {
  HuntScreenModel m;
  m.ground = hunt.ground();
  m.title = "Hunting: " + hunt.stretch();
  m.time_text = "Time left: " + std::to_string(hunt.seconds_left()) + " s";
  m.rounds_text = "Rounds: " + hunt::with_thousands(hunt.rounds_left());
  m.meat_text = "Meat: " + hunt::with_thousands(hunt.meat_shot_lb()) + " lb (carry " +
                hunt::with_thousands(carry_limit_lb) + ")";
  // draw_order yields indices into animals(), so the model lists the animals in that order rather
  // than in storage order.
  for (const std::size_t i : hunt.draw_order()) {
    const hunt::Animal& a = hunt.animals()[i];
    m.animals.push_back(HuntAnimalView{a.species, canvas_point(layout, a.top_left()), a.frame(), a.facing_left, a.down});
  }
  m.sight = canvas_point(layout, hunt.aim_point());
  m.reloading = hunt.reloading();
  // The puff lasts PUFF_SECONDS from the last shot only. A shot at elapsed 10.0 still shows at
  // 10.2 (0.2 < 0.25) and is gone from 10.25 on; with no shots there is none.
  if (!hunt.shots().empty() && hunt.elapsed() - hunt.shots().back().time < PUFF_SECONDS) {
    m.puff = HuntPuff{canvas_point(layout, hunt.shots().back().at), hunt.shots().back().hit.has_value()};
  }
  m.finished = hunt.finished();
  // Until the hunt ends the result stays empty whatever is passed, so models of an unfinished hunt
  // compare equal regardless of the result text.
  if (m.finished) m.result = result;
  return m;
}

HuntLayout hunt_layout(int width, int height) {
  HuntLayout l;
  l.top_bar = Rect{0, 0, width, TOP_BAR_HEIGHT};
  // Only the field's x depends on the window: it is centred, with an odd remainder dropped to the
  // left; its size is the hunt's fixed field size.
  l.field = Rect{(width - hunt::FIELD_WIDTH) / 2, TOP_BAR_HEIGHT, hunt::FIELD_WIDTH, hunt::FIELD_HEIGHT};
  // The bottom bar takes whatever height is left below the field.
  l.bottom_bar = Rect{0, TOP_BAR_HEIGHT + hunt::FIELD_HEIGHT, width, height - TOP_BAR_HEIGHT - hunt::FIELD_HEIGHT};
  l.title = Point{40, 30};
  l.time_text = Point{width - 1010, 34};
  l.rounds_text = Point{width - 700, 34};
  l.meat_text = Point{width - 470, 34};
  l.hint_centre = Point{width / 2, l.bottom_bar.y + l.bottom_bar.h / 2};
  l.result_panel = Rect{width / 2 - 560, l.field.y + 230, 1120, 300};
  l.result_title_centre = Point{width / 2, l.result_panel.y + 60};
  l.result_text = Point{l.result_panel.x + 60, l.result_panel.y + 110};
  l.result_text_width = l.result_panel.w - 120;
  l.result_hint_centre = Point{width / 2, l.result_panel.y + l.result_panel.h - 45};
  return l;
}

std::optional<Point> field_point(const HuntLayout& l, Point canvas) {
  const Point p{canvas.x - l.field.x, canvas.y - l.field.y};
  // The bounds are half open: x == field.w or y == field.h already lies off the field.
  if (p.x < 0 || p.y < 0 || p.x >= l.field.w || p.y >= l.field.h) return std::nullopt;
  return p;
}

Point canvas_point(const HuntLayout& l, Point field) { return Point{field.x + l.field.x, field.y + l.field.y}; }

Rect sight_box(Point sight) {
  return Rect{sight.x - SIGHT_REACH, sight.y - SIGHT_REACH, 2 * SIGHT_REACH + 1, 2 * SIGHT_REACH + 1};
}

Rect puff_box(Point at) { return Rect{at.x - PUFF_REACH, at.y - PUFF_REACH, 2 * PUFF_REACH + 1, 2 * PUFF_REACH + 1}; }

}  // namespace wayfarrow::ui
