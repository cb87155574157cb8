/*
 * Rasterises most primitives itself: rectangles, outlines, discs, rings, ellipses, arcs and thick
 * lines become rectangles of pixels, clipped to the renderer's output size and sent by a
 * SpanPainter in one SDL_RenderFillRects call per shape. Polygons go to SDL2_gfx instead, with
 * coordinates clamped to its 16-bit range. Shapes drawn through use_colour have blending off and
 * full alpha, so they replace what is under them. ClipScope narrows the renderer's clip rectangle
 * for its lifetime and restores the previous one when it is destroyed.
 */
#include "shell/primitives.hpp"

#include "core/layout/uncovered_area.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <SDL2_gfxPrimitives.h>

namespace wayfarrow::ui {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// SDL2_gfx takes 16-bit coordinates; keep far-off points well inside that range.
constexpr int GFX_COORDINATE_LIMIT = 16384;

// Clamping before the cast keeps a far value from wrapping to the other side; 40000 becomes 16384
// instead of a negative coordinate.
Sint16 to_gfx(int value) {
  return static_cast<Sint16>(std::clamp(value, -GFX_COORDINATE_LIMIT, GFX_COORDINATE_LIMIT));
}

void use_colour(SDL_Renderer* renderer, Rgba colour) {
  // Blending off and alpha forced to 255, so the pixels beneath are replaced, not mixed.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
}

Size output_size(SDL_Renderer* renderer) {
  Size size;
  if (SDL_GetRendererOutputSize(renderer, &size.w, &size.h) != 0) return {};
  return size;
}

// Collects horizontal spans of pixels (clipped to the window) and paints them in one
// call. Adjacent spans on the same row, or stacked spans of the same columns, merge.
class SpanPainter {
 public:
  // The output size is read once per painter, so once per primitive call.
  explicit SpanPainter(SDL_Renderer* renderer) : renderer_(renderer), clip_(output_size(renderer)) {}

  // Pixels x0..x1 (both included) of row y.
  void span(int y, int x0, int x1) { add(x0, y, x1 - x0 + 1, 1); }

  // A rectangle of pixels.
  void add(int x, int y, int w, int h) {
    // Bounds are worked in long long so x + w cannot overflow int; x = 2000000000 with w =
    // 500000000 would wrap in int.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + w, clip_.w);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + h, clip_.h);
    // Rectangles wholly outside the window, or with no width or height, add nothing.
    if (right <= left || bottom <= top) return;
    SDL_Rect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
    // Only the last rectangle is tried for a merge, so runs join when they arrive in order:
    // (0,5,4,1) followed by (0,6,4,1) becomes (0,5,4,2), and a steep thick line's rows stack into
    // one rectangle while its x stays the same.
    if (!rects_.empty()) {
      SDL_Rect& last = rects_.back();
      if (last.y == rect.y && last.h == rect.h && last.x + last.w == rect.x) {
        last.w += rect.w;
        return;
      }
      if (last.x == rect.x && last.w == rect.w && last.y + last.h == rect.y) {
        last.h += rect.h;
        return;
      }
    }
    rects_.push_back(rect);
  }

  Size clip() const { return clip_; }

  // Sends everything gathered in one call, then empties the list so the painter could collect
  // again.
  void paint(Rgba colour) {
    if (rects_.empty()) return;
    use_colour(renderer_, colour);
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    rects_.clear();
  }

 private:
  SDL_Renderer* renderer_;
  Size clip_;
  std::vector<SDL_Rect> rects_;
};

// Half the width of a disc of `radius` on the row `dy` away from its centre: the
// largest dx with dx^2 + dy^2 <= radius^2 + radius, so the disc reaches exactly
// `radius` pixels out along both axes. Negative when the row misses the disc.
int disc_half_width(int radius, int dy) {
  // Worked in long long because radius squared overflows int from radius 46341 on. For radius 2
  // the rows dy = 0, 1, 2 give limits 6, 5, 2 and half widths 2, 2, 1; dy = 3 gives -3 and misses.
  const long long limit = static_cast<long long>(radius) * radius + radius - static_cast<long long>(dy) * dy;
  if (limit < 0) return -1;
  // The two loops correct any rounding in sqrt so half is the exact integer root of limit, as 2
  // for limit 6.
  auto half = static_cast<long long>(std::sqrt(static_cast<double>(limit)));
  while (half * half > limit) --half;
  while ((half + 1) * (half + 1) <= limit) ++half;
  return static_cast<int>(half);
}

// Columns of the row `dy` (pixel centre to ellipse centre) that an ellipse with
// semi-axes (a, b) centred at cx covers: pixels whose centres lie inside it.
struct ColumnRange {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
};

ColumnRange ellipse_columns(double cx, double a, double b, double dy) {
  // A zero or negative semi-axis, as an arc's hole gets when the line is as thick as half the
  // bounds, covers no columns.
  if (a <= 0.0 || b <= 0.0) return {};
  const double ratio = dy / b;
  if (ratio * ratio > 1.0) return {};
  const double half = a * std::sqrt(1.0 - ratio * ratio);
  // Pixel x has its centre at x + 0.5, so these are the columns whose centres lie within half of
  // cx: cx 5 and half 2 give ceil(2.5) = 3 to floor(6.5) = 6.
  const double first = std::ceil(cx - half - 0.5);
  const double last = std::floor(cx + half - 0.5);
  // Clamped before the conversion to int so a huge ellipse cannot overflow it; the painter clips
  // what lies off the window.
  const double bound = 4.0 * GFX_COORDINATE_LIMIT;
  return ColumnRange{static_cast<int>(std::clamp(first, -bound, bound)),
                     static_cast<int>(std::clamp(last, -bound, bound))};
}

// Visible rows of a shape spanning rows top .. top + height - 1.
struct RowRange {
  int first;
  int end;
};

RowRange visible_rows(const SpanPainter& painter, long long top, long long height) {
  const long long first = std::max<long long>(top, 0);
  const long long end = std::min<long long>(top + height, painter.clip().h);
  // Both ends are pulled into 0..clip height, so a shape wholly above or below the window gives
  // first >= end and no row is walked; top -100 with height 10 gives 0..0.
  return RowRange{static_cast<int>(std::min<long long>(first, painter.clip().h)),
                  static_cast<int>(std::max<long long>(end, 0))};
}

}  // namespace

void fill(SDL_Renderer* renderer, Rgba colour) {
  if (renderer == nullptr) return;
  use_colour(renderer, colour);
  // SDL_RenderClear covers the whole target, ignoring the clip rectangle, so a ClipScope does not
  // limit this fill.
  SDL_RenderClear(renderer);
}

void fill_except(SDL_Renderer* renderer, Rgba colour, std::initializer_list<Rect> covered) {
  fill_except(renderer, colour, std::span<const Rect>(covered.begin(), covered.size()));
}

void fill_except(SDL_Renderer* renderer, Rgba colour, std::span<const Rect> covered) {
  if (renderer == nullptr) return;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
  // The parts uncovered_area returns for the window and `covered` are filled together; when they
  // come back empty nothing is drawn.
  const std::vector<Rect> parts = uncovered_area(Rect{0, 0, width, height}, covered);
  std::vector<SDL_Rect> rects;
  rects.reserve(parts.size());
  for (const Rect& part : parts) rects.push_back(SDL_Rect{part.x, part.y, part.w, part.h});
  if (rects.empty()) return;
  use_colour(renderer, colour);
  SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
}

void fill_rect(SDL_Renderer* renderer, Rgba colour, Rect rect) {
  if (renderer == nullptr || rect.w <= 0 || rect.h <= 0) return;
  SpanPainter painter(renderer);
  painter.add(rect.x, rect.y, rect.w, rect.h);
  painter.paint(colour);
}

void draw_rect_outline(SDL_Renderer* renderer, Rgba colour, Rect rect, int line_width) {
  if (renderer == nullptr || rect.w <= 0 || rect.h <= 0 || line_width < 1) return;
  SpanPainter painter(renderer);
  if (2LL * line_width >= rect.w || 2LL * line_width >= rect.h) {
    painter.add(rect.x, rect.y, rect.w, rect.h);
  } else {
    const int w = line_width;
    // Top and bottom take the corners and the sides only fill the rows between them, so no pixel
    // is listed twice.
    painter.add(rect.x, rect.y, rect.w, w);                           // top
    painter.add(rect.x, rect.y + rect.h - w, rect.w, w);              // bottom
    painter.add(rect.x, rect.y + w, w, rect.h - 2 * w);               // left
    painter.add(rect.x + rect.w - w, rect.y + w, w, rect.h - 2 * w);  // right
  }
  painter.paint(colour);
}

void fill_circle(SDL_Renderer* renderer, Rgba colour, Point centre, int radius) {
  // With the line as wide as the radius the hole's radius is 0, so every row is one full span: a
  // filled disc.
  draw_ring(renderer, colour, centre, radius, radius);
}

void draw_ring(SDL_Renderer* renderer, Rgba colour, Point centre, int radius, int line_width) {
  if (renderer == nullptr || radius < 1 || line_width < 1) return;
  // Capped so 2 * radius + 1 and centre plus half width stay within range; the painter clips what
  // lies off the window.
  radius = std::min(radius, 4 * GFX_COORDINATE_LIMIT);
  SpanPainter painter(renderer);
  const int inner = radius - line_width;  // the hole's radius; no hole unless above 0
  const RowRange rows = visible_rows(painter, static_cast<long long>(centre.y) - radius, 2LL * radius + 1);
  for (int y = rows.first; y < rows.end; ++y) {
    const int dy = y - centre.y;
    const int outer_half = disc_half_width(radius, dy);
    if (outer_half < 0) continue;
    const int inner_half = inner > 0 ? disc_half_width(inner, dy) : -1;
    // No hole on this row (or none at all), so the disc's whole width is one span.
    if (inner_half < 0) {
      painter.span(y, centre.x - outer_half, centre.x + outer_half);
    } else {
      painter.span(y, centre.x - outer_half, centre.x - inner_half - 1);
      painter.span(y, centre.x + inner_half + 1, centre.x + outer_half);
    }
  }
  painter.paint(colour);
}

void fill_ellipse(SDL_Renderer* renderer, Rgba colour, Rect bounds) {
  if (renderer == nullptr || bounds.w <= 0 || bounds.h <= 0) return;
  SpanPainter painter(renderer);
  const double a = bounds.w / 2.0;
  const double b = bounds.h / 2.0;
  // The centre may fall between pixels: bounds 0,0,5,5 give a = 2.5 and centre 2.5, and each row
  // is sampled at its centre y + 0.5.
  const double cx = bounds.x + a;
  const double cy = bounds.y + b;
  const RowRange rows = visible_rows(painter, bounds.y, bounds.h);
  for (int y = rows.first; y < rows.end; ++y) {
    const ColumnRange columns = ellipse_columns(cx, a, b, y + 0.5 - cy);
    if (!columns.empty()) painter.span(y, columns.first, columns.last);
  }
  painter.paint(colour);
}

void draw_arc(SDL_Renderer* renderer, Rgba colour, Rect bounds, double start, double stop,
              int line_width) {
  if (renderer == nullptr || bounds.w <= 0 || bounds.h <= 0 || line_width < 1) return;
  if (!std::isfinite(start) || !std::isfinite(stop)) return;
  double sweep = stop - start;
  // fmod keeps the negative sign, so adding one turn lands the sweep in 0..2π; start 1 and stop
  // 0.5 sweep 2π - 0.5. Any sweep of a turn or more is drawn whole.
  if (sweep < 0.0) sweep = std::fmod(sweep, TWO_PI) + TWO_PI;  // a stop below the start wraps
  const bool full_turn = sweep >= TWO_PI;

  SpanPainter painter(renderer);
  const double a = bounds.w / 2.0;
  const double b = bounds.h / 2.0;
  const double cx = bounds.x + a;
  const double cy = bounds.y + b;
  const double inner_a = a - line_width;  // the line grows inward from the outline
  const double inner_b = b - line_width;

  auto on_arc = [&](int x, double dy) {
    if (full_turn) return true;
    // The angle is taken on the ellipse scaled to a unit circle, counter-clockwise on screen from
    // the right, and from_start turns it into 0..2π past the start.
    const double angle = std::atan2(-dy / b, (x + 0.5 - cx) / a);  // y grows downward
    double from_start = std::fmod(angle - start, TWO_PI);
    if (from_start < 0.0) from_start += TWO_PI;
    return from_start <= sweep;
  };

  const RowRange rows = visible_rows(painter, bounds.y, bounds.h);
  for (int y = rows.first; y < rows.end; ++y) {
    const double dy = y + 0.5 - cy;
    const ColumnRange outer = ellipse_columns(cx, a, b, dy);
    if (outer.empty()) continue;
    const ColumnRange hole = ellipse_columns(cx, inner_a, inner_b, dy);
    // Columns are cut to the window first, so no off-window pixel is tested against the angle.
    const int first = std::max(outer.first, 0);
    const int last = std::min(outer.last, painter.clip().w - 1);
    int run_start = 0;
    bool in_run = false;
    // Runs one column past the last so a run still open at the row's end is flushed.
    for (int x = first; x <= last + 1; ++x) {
      const bool painted = x <= last && (hole.empty() || x < hole.first || x > hole.last) && on_arc(x, dy);
      if (painted && !in_run) {
        run_start = x;
        in_run = true;
      } else if (!painted && in_run) {
        painter.span(y, run_start, x - 1);
        in_run = false;
      }
      // At the hole's first column the pixel was judged unpainted, closing any run on its left;
      // jumping to the hole's last column lets ++x resume just past the hole.
      if (!hole.empty() && x == hole.first && x <= last) x = std::max(x, hole.last);  // skip the hole
    }
  }
  painter.paint(colour);
}

void fill_polygon(SDL_Renderer* renderer, Rgba colour, std::span<const Point> points) {
  // Fewer than three points enclose no area, so nothing is drawn.
  if (renderer == nullptr || points.size() < 3) return;
  std::vector<Sint16> xs;
  std::vector<Sint16> ys;
  xs.reserve(points.size());
  ys.reserve(points.size());
  for (const Point& p : points) {
    xs.push_back(to_gfx(p.x));
    ys.push_back(to_gfx(p.y));
  }
  filledPolygonRGBA(renderer, xs.data(), ys.data(), static_cast<int>(points.size()), colour.r,
                    colour.g, colour.b, 255);
}

void draw_line(SDL_Renderer* renderer, Rgba colour, Point from, Point to, int line_width) {
  if (renderer == nullptr || line_width < 1) return;
  // Bresenham along the main direction; each step paints a run of line_width pixels
  // across it, so both ends are flat and exact.
  const int x0 = std::clamp(from.x, -GFX_COORDINATE_LIMIT, GFX_COORDINATE_LIMIT);
  const int y0 = std::clamp(from.y, -GFX_COORDINATE_LIMIT, GFX_COORDINATE_LIMIT);
  const int x1 = std::clamp(to.x, -GFX_COORDINATE_LIMIT, GFX_COORDINATE_LIMIT);
  const int y1 = std::clamp(to.y, -GFX_COORDINATE_LIMIT, GFX_COORDINATE_LIMIT);
  // Capped with the ends so every run's start and length stay within int.
  const int width = std::min(line_width, 2 * GFX_COORDINATE_LIMIT);
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  const bool thick_across_x = dx <= dy;  // steep lines (and single points) widen sideways
  // Centres the run on the line: width 3 puts one pixel on each side, width 4 one before and two
  // after.
  const int back = (width - 1) / 2;

  SpanPainter painter(renderer);
  int x = x0;
  int y = y0;
  // Bresenham's balance: each pass paints the current point, stops once the end point is painted,
  // then steps x, y or both.
  int error = dx - dy;
  while (true) {
    if (thick_across_x) {
      painter.add(x - back, y, width, 1);
    } else {
      painter.add(x, y - back, 1, width);
    }
    // The end point is painted before the loop stops, so a line from a point to itself paints one
    // run.
    if (x == x1 && y == y1) break;
    const int doubled = 2 * error;
    if (doubled > -dy) {
      error -= dy;
      x += step_x;
    }
    if (doubled < dx) {
      error += dx;
      y += step_y;
    }
  }
  painter.paint(colour);
}

void draw_picture(SDL_Renderer* renderer, const Picture& picture, Point top_left,
                  std::optional<Size> size) {
  if (renderer == nullptr || picture.texture() == nullptr) return;
  // Without a size the picture is copied at its own size; a given size stretches it, unsmoothed as
  // Picture sets its texture.
  const Size shown = size.value_or(picture.size());
  if (shown.w <= 0 || shown.h <= 0) return;
  const SDL_Rect destination{top_left.x, top_left.y, shown.w, shown.h};
  SDL_RenderCopy(renderer, picture.texture(), nullptr, &destination);
}

ClipScope::ClipScope(SDL_Renderer* renderer, Rect area) : renderer_(renderer) {
  if (renderer_ == nullptr) return;
  had_clip_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (had_clip_) SDL_RenderGetClipRect(renderer_, &previous_);
  SDL_Rect wanted{area.x, area.y, std::max(area.w, 0), std::max(area.h, 0)};
  SDL_Rect inside = wanted;
  // Inside an existing clip the new one is cut to their overlap, so a nested scope can only
  // narrow; no overlap leaves an empty area.
  if (had_clip_ && SDL_IntersectRect(&previous_, &wanted, &inside) == SDL_FALSE) inside = SDL_Rect{0, 0, 0, 0};
  // An empty clip rectangle would turn clipping off; a 0 x 0 one outside the window
  // keeps everything out.
  if (inside.w <= 0 || inside.h <= 0) inside = SDL_Rect{-1, -1, 0, 0};
  SDL_RenderSetClipRect(renderer_, &inside);
}

ClipScope::~ClipScope() {
  if (renderer_ == nullptr) return;
  // Restores the clip found at construction, or turns clipping off when there was none; nested
  // scopes must end in reverse order for each to restore the one before it.
  SDL_RenderSetClipRect(renderer_, had_clip_ ? &previous_ : nullptr);
}

}  // namespace wayfarrow::ui
