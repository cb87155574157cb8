/*
 * Computes the part of an area outside a set of rectangles by a sweep in horizontal bands: the top
 * and bottom edges of the covering rectangles, clipped to the area and with duplicates removed,
 * split it into bands of nonzero height. Within each band the covering rectangles' x spans, sorted
 * by their left end, leave gaps, and each gap becomes one output rectangle as tall as the band.
 */
#include "core/layout/uncovered_area.hpp"

#include <algorithm>

namespace wayfarrow::ui {

namespace {

struct Span {
  long long begin;
  long long end;
};

// Right and bottom edges are taken in long long so that x + w cannot overflow int.
long long right_of(const Rect& r) { return static_cast<long long>(r.x) + r.w; }
long long bottom_of(const Rect& r) { return static_cast<long long>(r.y) + r.h; }

}  // namespace

std::vector<Rect> uncovered_area(Rect area, std::span<const Rect> covered) {
  std::vector<Rect> result;
  if (area.w <= 0 || area.h <= 0) return result;
  const long long top = area.y;
  const long long bottom = bottom_of(area);

  // Cut the area into horizontal bands at every top and bottom edge inside it; within a
  // band, each covering rectangle spans the full height or misses it.
  std::vector<Rect> inside;
  std::vector<long long> edges{top, bottom};
  for (const Rect& r : covered) {
    if (r.w <= 0 || r.h <= 0) continue;
    // Only rectangles that reach into the area take part; one that only touches its edge is
    // dropped.
    if (bottom_of(r) <= top || r.y >= bottom || right_of(r) <= area.x || r.x >= right_of(area)) continue;
    inside.push_back(r);
    edges.push_back(std::clamp<long long>(r.y, top, bottom));
    edges.push_back(std::clamp<long long>(bottom_of(r), top, bottom));
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<Span> spans;
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const long long band_top = edges[band];
    const long long band_bottom = edges[band + 1];
    spans.clear();
    for (const Rect& r : inside) {
      // Example: area {0,0,10,10}, one rectangle {2,3,4,4}: edges 0,3,7,10; band 3 to 7 holds span
      // 2 to 6 and yields {0,3,2,4} and {6,3,4,4}, while bands 0 to 3 and 7 to 10 come out full
      // width.
      if (r.y <= band_top && bottom_of(r) >= band_bottom) spans.push_back({r.x, right_of(r)});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    long long x = area.x;
    const auto add_gap = [&](long long gap_end) {
      // Spans that run past the area's right side are cut at it.
      gap_end = std::min(gap_end, right_of(area));
      if (gap_end > x) {
        result.push_back(Rect{static_cast<int>(x), static_cast<int>(band_top), static_cast<int>(gap_end - x),
                              static_cast<int>(band_bottom - band_top)});
      }
    };
    for (const Span& span : spans) {
      add_gap(span.begin);
      // max keeps x from moving back when a span lies inside an earlier one, so overlapping spans
      // leave no false gap.
      x = std::max(x, span.end);
    }
    add_gap(right_of(area));
  }
  return result;
}

}  // namespace wayfarrow::ui
