/*
 * Maps pointer positions onto what is drawn. window_to_canvas scales a window pixel back to a
 * canvas pixel. choice_at and button_at return the first panel or button containing a canvas
 * point. centred_piece_boxes lays the pieces of a centred line side by side to give their boxes.
 */
#include "core/layout/hit_test.hpp"

#include <cstdint>

namespace wayfarrow::ui {

std::optional<Point> window_to_canvas(const CanvasFit& fit, Size canvas, Point point) {
  const Rect& image = fit.image;
  if (image.w <= 0 || image.h <= 0 || canvas.w <= 0 || canvas.h <= 0 || !contains(image, point)) return std::nullopt;
  // The canvas pixel whose scaled area holds the window pixel's centre.
  const std::int64_t x = (2 * std::int64_t{point.x - image.x} + 1) * canvas.w / (2 * std::int64_t{image.w});
  const std::int64_t y = (2 * std::int64_t{point.y - image.y} + 1) * canvas.h / (2 * std::int64_t{image.h});
  return Point{static_cast<int>(x), static_cast<int>(y)};
}

std::optional<int> choice_at(const EventScreenLayout& layout, int canvas_height, Point point) {
  for (int i = 0; i < layout.choice_count; ++i) {
    const Rect panel = layout.choice_panel(i);
    // Panels starting at or below the canvas bottom are off the canvas and skipped.
    if (panel.y >= canvas_height) continue;
    if (contains(panel, point)) return i;
  }
  return std::nullopt;
}

std::optional<runner::Key> button_at(std::span<const HintButton> buttons, Point point) {
  for (const HintButton& button : buttons) {
    if (contains(button.box, point)) return button.key;
  }
  return std::nullopt;
}

std::vector<Rect> centred_piece_boxes(Point centre, std::span<const int> widths, int line_height) {
  long long total = 0;
  for (const int width : widths) total += width;
  // The widths are summed in long long. With an odd total the extra pixel falls right of centre;
  // e.g. a total of 101 starts 50 left of centre.
  int left = centre.x - static_cast<int>(total / 2);
  const int top = centre.y - line_height / 2;
  std::vector<Rect> boxes;
  boxes.reserve(widths.size());
  for (const int width : widths) {
    boxes.push_back(Rect{left, top, width, line_height});
    left += width;
  }
  return boxes;
}

}  // namespace wayfarrow::ui
