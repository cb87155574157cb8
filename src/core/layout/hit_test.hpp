#pragma once
// What lies under the pointer. The pointer arrives in window coordinates; the canvas is
// shown scaled into the window between black bars (window_fit.hpp), so a point is first
// taken back to the canvas, and a point on a bar is on nothing. On the canvas, the
// choices are the event screen's own panels (event_screen_layout) and the key hints are
// the boxes the hint drawing lays out (key_hints.hpp), so what is clicked is always
// what is drawn. Pure: no SDL.

#include <optional>
#include <span>
#include <vector>

#include "core/layout/event_screen_layout.hpp"
#include "core/layout/geometry.hpp"
#include "core/layout/window_fit.hpp"
#include "core/runner/key.hpp"

namespace wayfarrow::ui {

// A key hint drawn as a button: a click inside `box` (canvas pixels) does what `key`
// does.
struct HintButton {
  Rect box;
  runner::Key key = runner::Key::NONE;
  friend bool operator==(const HintButton&, const HintButton&) = default;
};

// Whether `point` lies inside `rect` (its left and top edges in, right and bottom out).
constexpr bool contains(Rect rect, Point point) {
  return point.x >= rect.x && point.y >= rect.y && point.x - rect.x < rect.w && point.y - rect.y < rect.h;
}

// The canvas pixel that the window pixel `point` shows under `fit`, or nothing when it
// lies on a bar or outside the window.
std::optional<Point> window_to_canvas(const CanvasFit& fit, Size canvas, Point point);

// The choice whose panel holds `point` on the event screen `layout`, if any; panels
// below `canvas_height` are not shown and hold nothing.
std::optional<int> choice_at(const EventScreenLayout& layout, int canvas_height, Point point);

// The button that holds `point`, if any.
std::optional<runner::Key> button_at(std::span<const HintButton> buttons, Point point);

// The boxes of the pieces of one line of text centred on `centre`: the pieces, `widths`
// wide, follow each other from the line's left end, each `line_height` high, the way
// draw_text centres a line (left = x - width / 2, top = y - line height / 2).
std::vector<Rect> centred_piece_boxes(Point centre, std::span<const int> widths, int line_height);

}  // namespace wayfarrow::ui
