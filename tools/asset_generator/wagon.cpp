#include "wagon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "palette.hpp"

namespace wayfarrow::assets {

namespace {

constexpr int FRONT_WHEEL_RADIUS = 4;
constexpr int BACK_WHEEL_RADIUS = 5;
constexpr int OX_STRIDE_PX = 8;

// An ox facing west without its legs: H hide, D dark hide, w horn, e eye.
constexpr std::array<std::string_view, 7> OX{{
    "w.w..............",
    ".DD..HHHHHH......",
    "DDDHHHHHHHHHHHH..",
    "DeDHHHHHHHHHHHHD.",
    ".DDHHHHHHHHHHHH.D",
    "..DHHHHHHHHHHHH..",
    "....DDDDDDDDDDD..",
}};
constexpr int OX_LEG_ROWS = 4;

struct OxColours {
  Rgb hide;
  Rgb dark;
};

void draw_ox(Canvas& canvas, int left, int top, int stride, const OxColours& colours) {
  // Legs first, below the body: the fore and hind pairs swing in opposite phase.
  static constexpr std::array<int, 4> SWING{-1, 0, 1, 0};
  const int fore = SWING[static_cast<std::size_t>(stride % 4)];
  const int hind = SWING[static_cast<std::size_t>((stride + 2) % 4)];
  const int hip = top + static_cast<int>(OX.size()) - 1;
  const int hoof = hip + OX_LEG_ROWS;
  canvas.line(left + 4, hip, left + 4 + fore, hoof, colours.dark);
  canvas.line(left + 6, hip, left + 6 - fore, hoof, colours.hide);
  canvas.line(left + 12, hip, left + 12 + hind, hoof, colours.dark);
  canvas.line(left + 14, hip, left + 14 - hind, hoof, colours.hide);
  for (std::size_t row = 0; row < OX.size(); ++row) {
    for (std::size_t col = 0; col < OX[row].size(); ++col) {
      const int x = left + static_cast<int>(col);
      const int y = top + static_cast<int>(row);
      switch (OX[row][col]) {
        case 'H': canvas.set(x, y, colours.hide); break;
        case 'D': canvas.set(x, y, colours.dark); break;
        case 'w': canvas.set(x, y, OFF_WHITE); break;
        case 'e': canvas.set(x, y, mix(DARK_BROWN, BLACK, 0.7)); break;
        default: break;
      }
    }
  }
}

void draw_wheel(Canvas& canvas, int cx, int cy, int radius, int pose) {
  // Rolling west the wheel turns anticlockwise: with y pointing down that is a
  // falling angle. Two crossed spokes look the same after a quarter turn, so four
  // poses of 22.5 degrees make up one quarter turn.
  const double angle = -pose * (std::numbers::pi / 8.0);
  for (int spoke = 0; spoke < 2; ++spoke) {
    const double a = angle + spoke * (std::numbers::pi / 2.0);
    const int dx = static_cast<int>(std::lround(std::cos(a) * (radius - 1)));
    const int dy = static_cast<int>(std::lround(std::sin(a) * (radius - 1)));
    canvas.line(cx - dx, cy - dy, cx + dx, cy + dy, BROWN);
  }
  canvas.circle(cx, cy, radius, DARK_BROWN);
  canvas.set(cx, cy, TAN);
}

// The upper half of an ellipse, rows cy - ry to cy.
void fill_arch(Canvas& canvas, int cx, int cy, int rx, int ry, Rgb colour) {
  const double ax = rx + 0.5;
  const double ay = ry + 0.5;
  for (int dy = -ry; dy <= 0; ++dy) {
    const double t = 1.0 - (dy * dy) / (ay * ay);
    const int half = static_cast<int>(std::floor(ax * std::sqrt(std::max(t, 0.0))));
    canvas.hline(cx - half, cx + half, cy + dy, colour);
  }
}

}  // namespace

WagonPose wagon_pose(const LoopClock& clock, int ground_px_per_loop) {
  // A quarter turn of the big wheel covers a quarter of its rim; round to whole turns.
  const double quarter = std::numbers::pi * BACK_WHEEL_RADIUS / 2.0;
  const int quarter_turns = static_cast<int>(std::lround(ground_px_per_loop / quarter));
  const int strides = std::max(1, ground_px_per_loop / OX_STRIDE_PX);
  return {clock.pose(quarter_turns, 4), clock.pose(strides, 4)};
}

void draw_wagon(Canvas& canvas, int x, int ground_y, const WagonPose& pose) {
  // The yoke of oxen: the far one a step ahead, a row higher and in shadow.
  const int ox_top = ground_y - static_cast<int>(OX.size()) - OX_LEG_ROWS;
  draw_ox(canvas, x - TEAM_LEFT + 1, ox_top - 1, pose.stride + 1,
          {mix(BROWN, DARK_BROWN, 0.6), mix(DARK_BROWN, BLACK, 0.35)});
  draw_ox(canvas, x - TEAM_LEFT + 3, ox_top, pose.stride, {BROWN, DARK_BROWN});
  canvas.line(x - 5, ground_y - 8, x - 1, ground_y - 8, DARK_BROWN);  // tongue to the yoke

  // Box: planks in an outline, sitting on the tops of the wheels.
  const int box_top = ground_y - 12;
  canvas.fill_rect(x - 1, box_top, 24, 6, DARK_BROWN);
  canvas.fill_rect(x, box_top + 1, 22, 4, BROWN);
  canvas.hline(x, x + 21, box_top + 2, mix(BROWN, DARK_BROWN, 0.5));

  // Bonnet: an arched canvas cover with an outline, three bows and a shaded back end.
  const int cx = x + 10;
  fill_arch(canvas, cx, box_top - 1, 12, 10, DARK_BROWN);
  fill_arch(canvas, cx, box_top - 1, 11, 9, OFF_WHITE);
  // The back third of the cover lies in shade.
  for (int y = std::max(box_top - 10, 0); y < std::min(box_top, canvas.height()); ++y) {
    for (int col = std::max(cx + 5, 0); col <= std::min(cx + 12, canvas.width() - 1); ++col) {
      if (canvas.at(col, y) == OFF_WHITE) canvas.set(col, y, TAN);
    }
  }
  for (const int bow : {-6, 0, 6}) {
    const double t = bow / 11.5;
    const int top = box_top - 1 - static_cast<int>(std::floor(9.0 * std::sqrt(1.0 - t * t)));
    canvas.vline(cx + bow, top + 1, box_top - 1, TAN);
  }
  canvas.vline(x - 1, box_top - 6, box_top - 1, DARK_BROWN);  // puckered front opening
  canvas.vline(x, box_top - 5, box_top - 2, DARK_BROWN);

  draw_wheel(canvas, x + 4, ground_y - FRONT_WHEEL_RADIUS, FRONT_WHEEL_RADIUS, pose.wheel);
  draw_wheel(canvas, x + 17, ground_y - BACK_WHEEL_RADIUS, BACK_WHEEL_RADIUS, pose.wheel);
}

}  // namespace wayfarrow::assets
