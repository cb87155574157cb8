/*
 * Draws the wait screens that loading and the outcome wait share. render_wait_screen paints the
 * whole window from the frame that loading_frame gives for a time. render_wait_screen_changes
 * compares the frames for the drawn time and the current time, collects a padded rectangle for
 * each part that differs, and repaints the whole screen clipped to each rectangle. The caller must
 * pass as drawn_seconds the time the canvas was last drawn for, or the areas will miss what is
 * really on screen. The fixed heights below are used by both paths, so the change areas line up
 * with what the full draw paints.
 */
#include "shell/screens/loading_screen.hpp"

#include <algorithm>
#include <string>

#include "core/layout/loading_animation.hpp"
#include "shell/key_hints.hpp"
#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

constexpr WaitScreenText LOADING_TEXT{"\U0001F3B2 Generating Event...", LOADING_HINT, true};

constexpr int WORKING_LINE_Y = 235;
constexpr int WAGON_Y = 350;
constexpr int WAGON_SIZE = 48;
constexpr int ELAPSED_Y = 450;
constexpr int WHEEL_Y = 550;
// Room around a moving part for what its drawing may reach beyond its nominal box: the
// spokes' and the ring's line width, the wagon's wheels, a glyph's overhang.
constexpr int MARGIN = 8;

// Reads b's wagons at a's indices, so both frames must hold the same number of wagons; a wagon
// counts as moved when its x or its visibility differs.
bool same_wagons(const LoadingFrame& a, const LoadingFrame& b) {
  for (std::size_t i = 0; i < a.wagons.size(); ++i) {
    if (a.wagons[i].x != b.wagons[i].x || a.wagons[i].visible != b.wagons[i].visible) return false;
  }
  return true;
}

// The smallest rectangle holding both; an empty one counts as nothing.
Rect united(Rect a, Rect b) {
  // Worked example: a={10,20,30,40} and b={50,0,10,10} give left 10, top 0, right max(40,60)=60
  // and bottom max(60,10)=60, so the result is {10,0,50,60}.
  if (a.w <= 0 || a.h <= 0) return b;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return Rect{left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Where a centred line shows one of two texts, with room to spare.
Rect text_area(const GameUI& ui, FontRole font, const std::string& a, const std::string& b, Point centre) {
  // The box is sized for the wider of the old and new texts so that one repaint clears the old
  // text and draws the new one; for example, widths 100 and 120 give 120+16=136, starting 68 left
  // of the centre.
  const int width = std::max(ui.text_width(font, a), ui.text_width(font, b)) + 2 * MARGIN;
  const int height = ui.line_height(font) + 2 * MARGIN;
  return Rect{centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

void render_loading_screen(GameUI& ui, double elapsed_seconds) {
  render_wait_screen(ui, elapsed_seconds, LOADING_TEXT);
}

std::vector<Rect> render_loading_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds) {
  return render_wait_screen_changes(ui, drawn_seconds, elapsed_seconds, LOADING_TEXT);
}

std::vector<Rect> render_wait_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds,
                                             const WaitScreenText& text) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return {};
  const int centre_x = ui.width() / 2;
  const LoadingFrame before = loading_frame(drawn_seconds, ui.width());
  const LoadingFrame after = loading_frame(elapsed_seconds, ui.width());

  std::vector<Rect> changed;
  if (text.working_line_and_wagons) {
    if (before.working_line != after.working_line) {
      changed.push_back(text_area(ui, FontRole::HEADING, before.working_line, after.working_line,
                                  Point{centre_x, WORKING_LINE_Y}));
    }
    if (!same_wagons(before, after)) {
      // One box around every visible wagon of both frames, so the spots the wagons leave are
      // repainted along with the spots they reach.
      Rect convoy;
      for (const LoadingFrame* frame : {&before, &after}) {
        for (const LoadingWagon& wagon : frame->wagons) {
          if (!wagon.visible) continue;
          convoy = united(convoy, Rect{wagon.x - MARGIN, WAGON_Y - MARGIN, WAGON_SIZE + 2 * MARGIN,
                                       WAGON_SIZE + 2 * MARGIN});
        }
      }
      // When neither frame shows a wagon the box stays empty and no area is added.
      if (convoy.w > 0) changed.push_back(convoy);
    }
  }
  if (before.elapsed_text != after.elapsed_text) {
    changed.push_back(
        text_area(ui, FontRole::BODY, before.elapsed_text, after.elapsed_text, Point{centre_x, ELAPSED_Y}));
  }
  if (before.spoke_ends != after.spoke_ends) {
    // A square around the wheel at its full radius plus the margin, so it covers both the old
    // spokes and the new ones.
    const int reach = WHEEL_RADIUS + MARGIN;
    changed.push_back(Rect{centre_x - reach, WHEEL_Y - reach, 2 * reach, 2 * reach});
  }
  // The whole screen is drawn inside each area alone: what lies under and over a moving
  // part comes out exactly as in a whole frame, and the rest of the canvas is untouched.
  for (const Rect& area : changed) {
    const ClipScope clip(renderer, area);
    render_wait_screen(ui, elapsed_seconds, text);
  }
  return changed;
}

void render_wait_screen(GameUI& ui, double elapsed_seconds, const WaitScreenText& text) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const int width = ui.width();
  const int height = ui.height();
  const int centre_x = width / 2;
  const LoadingFrame frame = loading_frame(elapsed_seconds, width);

  const Rect lower_half{0, height / 2, width, height / 2};
  // The blue is filled around the lower half and the title panel, and the lower half then gets its
  // own orange fill.
  fill_except(renderer, DARK_BLUE, {lower_half, Rect{centre_x - 350, 150, 700, 120}});
  fill_rect(renderer, ORANGE, lower_half);

  ui.draw_panel(centre_x - 350, 150, 700, 120, DARK_BROWN, BRIGHT_YELLOW, true);
  ui.draw_text(text.title, FontRole::TITLE, BRIGHT_YELLOW, centre_x, 180, TextAnchor::CENTER);
  if (text.working_line_and_wagons) {
    ui.draw_text(frame.working_line, FontRole::HEADING, OFF_WHITE, centre_x, WORKING_LINE_Y, TextAnchor::CENTER);
    for (const LoadingWagon& wagon : frame.wagons) {
      if (wagon.visible) draw_pixel_icon(ui, PixelIcon::WAGON, wagon.x, WAGON_Y, WAGON_SIZE);
    }
  }

  ui.draw_text(frame.elapsed_text, FontRole::BODY, LOADING_HINT_COLOUR, centre_x, ELAPSED_Y, TextAnchor::CENTER);

  const Point hub{centre_x, WHEEL_Y};
  draw_ring(renderer, DARK_BROWN, hub, WHEEL_RADIUS, 6);
  // Spoke ends are offsets from the hub, not canvas points.
  for (const Point& end : frame.spoke_ends) {
    draw_line(renderer, TAN, hub, Point{hub.x + end.x, hub.y + end.y}, 4);
  }
  // The hub discs are drawn after the spokes so they cover the spokes' inner ends.
  fill_circle(renderer, DARK_BROWN, hub, 12);
  fill_circle(renderer, GOLD, hub, 8);

  draw_hint_line(ui, wait_hint_line(width, text.hint));
}

}  // namespace wayfarrow::ui
