#pragma once
// The hunting screen: what it shows (a plain model built from the hunt) and where each
// piece sits on the canvas. A bar across the top names the stretch and shows the time
// left, the rounds and the meat shot; the field below is the hunt's own (its pixels are
// the canvas's, shifted down by the bar); the hint line closes the screen, and once the
// hunt has ended a panel over the field says what it brought. The pointer finds the
// field through field_point on the same layout. Pure: no SDL.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/hunt/hunt.hpp"
#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"

namespace wayfarrow::ui {

struct HuntAnimalView {
  hunt::Species species = hunt::Species::RABBIT;
  Point at;  // the sprite's top left, canvas pixels
  int frame = 0;
  bool facing_left = false;
  bool down = false;  // drawn on its back
  friend bool operator==(const HuntAnimalView&, const HuntAnimalView&) = default;
};

// The puff where the last shot struck: a flash on a hit, dust on a miss, for a moment.
struct HuntPuff {
  Point at;  // canvas pixels
  bool hit = false;
  friend bool operator==(const HuntPuff&, const HuntPuff&) = default;
};

struct HuntScreenModel {
  hunt::Ground ground = hunt::Ground::PRAIRIE;
  std::string title;        // "Hunting on the Western Plains"
  std::string time_text;    // "Time left: 32 s"
  std::string rounds_text;  // "Rounds: 48"
  std::string meat_text;    // "Meat: 1,240 lb (carry 200)"
  std::vector<HuntAnimalView> animals;  // back to front
  Point sight;                          // where a shot would strike now, canvas pixels
  bool reloading = false;
  std::optional<HuntPuff> puff;
  bool finished = false;
  std::string result;  // what the hunt brought, once finished
  friend bool operator==(const HuntScreenModel&, const HuntScreenModel&) = default;
};

// How long the puff of a shot shows.
inline constexpr double PUFF_SECONDS = 0.25;


// The colours of the bars: light text on dark slate, the values in yellow (8.5:1 and
// 5.8:1); the result panel's dark brown on tan (camp_layout.hpp).
inline constexpr Rgba HUNT_BAR = DARK_GRAY;
inline constexpr Rgba HUNT_BAR_EDGE = GOLD;
inline constexpr Rgba HUNT_TEXT = OFF_WHITE;
inline constexpr Rgba HUNT_VALUE = BRIGHT_YELLOW;
inline constexpr Rgba HUNT_PANEL = TAN;
inline constexpr Rgba HUNT_PANEL_TEXT = DARK_BROWN;

struct HuntLayout {
  Rect top_bar;
  Rect field;  // the hunt's field: canvas = field point + (field.x, field.y)
  Rect bottom_bar;
  Point title;       // top left
  Point time_text;   // top left of each value
  Point rounds_text;
  Point meat_text;
  Point hint_centre;
  Rect result_panel;
  Point result_title_centre;
  Point result_text;  // top left; wrapped to result_text_width
  int result_text_width = 0;
  Point result_hint_centre;
};

HuntLayout hunt_layout(int width, int height);

// The model of `hunt` laid out by `layout`, for a party that carries `carry_limit_lb`,
// with `result` once it has ended.
HuntScreenModel hunt_screen_model(const hunt::Hunt& hunt, const HuntLayout& layout, std::int64_t carry_limit_lb,
                                  const std::string& result);

// The field pixel under canvas point `canvas`, or nothing off the field.
std::optional<Point> field_point(const HuntLayout& layout, Point canvas);
// The canvas point of field pixel `field`.
Point canvas_point(const HuntLayout& layout, Point field);

// The rectangle the sight is drawn in around `sight`, and the puff's around its point.
Rect sight_box(Point sight);
Rect puff_box(Point at);

}  // namespace wayfarrow::ui
