#include "core/layout/timeline.hpp"

#include <algorithm>

#include "core/base/saturating.hpp"

namespace wayfarrow::ui {

namespace {

// miles / total as a real number; 0 when there is no positive target to divide by.
double fraction_of(std::int64_t miles, std::int64_t total_miles) {
  if (total_miles <= 0) return 0.0;
  return static_cast<double>(miles) / static_cast<double>(total_miles);
}

// A fraction of the bar in whole pixels, truncated toward zero. Absurd fractions are
// kept far outside the window rather than overflowing.
int bar_pixels(double fraction, int bar_width) {
  constexpr double LIMIT = 1.0e6;
  return static_cast<int>(std::clamp(fraction * bar_width, -LIMIT, LIMIT));
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

TimelineSegmentBox timeline_segment_box(const TrailSegment& segment, Rect bar,
                                        std::int64_t miles, std::int64_t total_miles) {
  const double start = fraction_of(segment.start_miles, total_miles);
  const double end = fraction_of(segment.end_miles, total_miles);
  TimelineSegmentBox box;
  box.outline = Rect{bar.x + bar_pixels(start, bar.w), bar.y, bar_pixels(end - start, bar.w), bar.h};
  box.label_centre_x = box.outline.x + box.outline.w / 2;
  box.current = segment.contains(miles);
  return box;
}

Rect timeline_landmark_mark(Rect bar, std::int64_t mile, std::int64_t total_miles) {
  constexpr int OUTLINE = 2;
  const int centre = bar.x + bar_pixels(fraction_of(mile, total_miles), bar.w);
  int left = centre - LANDMARK_MARK_SIZE / 2;
  // The outline of the last segment that starts at or before the centre (the first one
  // for a centre left of the bar), so a centre in the one-pixel gap between two outlines
  // goes to the segment before it.
  Rect box = timeline_segment_box(TRAIL_SEGMENTS.front(), bar, mile, total_miles).outline;
  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    const Rect outline = timeline_segment_box(segment, bar, mile, total_miles).outline;
    if (outline.x <= centre) box = outline;
  }
  const int lowest = box.x + OUTLINE + LANDMARK_MARK_CLEARANCE;
  const int highest = box.x + box.w - OUTLINE - LANDMARK_MARK_CLEARANCE - LANDMARK_MARK_SIZE;
  left = std::max(lowest, std::min(left, highest));
  return Rect{left, bar.y + (bar.h - LANDMARK_MARK_SIZE) / 2, LANDMARK_MARK_SIZE, LANDMARK_MARK_SIZE};
}

int timeline_marker_x(Rect bar, std::int64_t miles, std::int64_t total_miles) {
  return bar.x + bar_pixels(fraction_of(miles, total_miles), bar.w);
}

std::string timeline_day_text(std::int64_t day, std::string_view date) {
  return "Day " + std::to_string(day) + " \u00b7 " + std::string(date);
}

std::string timeline_progress_text(std::int64_t miles, std::int64_t total_miles) {
  // Whole-number arithmetic, multiplying first: 580 of 2000 miles is 29%, where the
  // real quotient 0.29 times 100 would fall just short of it.
  const std::int64_t percent =
      total_miles <= 0 ? 0
                       : std::min<std::int64_t>(base::saturating_mul<std::int64_t>(miles, 100) / total_miles, 100);
  return std::to_string(miles) + " / " + std::to_string(total_miles) + " miles (" +
         std::to_string(percent) + "%)";
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::array<Rect, 2> timeline_grave_cross(Rect bar, std::int64_t mile, std::int64_t total_miles) {
  const int x = std::clamp(timeline_marker_x(bar, mile, total_miles), bar.x + 4, bar.x + bar.w - 4);
  const Rect upright{x - 1, bar.y + 1, 2, std::max(2, bar.h - 2)};
  const Rect arm{x - 4, bar.y + 1 + std::max(0, (bar.h - 2) / 3) - 1, 8, 2};
  return {upright, arm};
}

}  // namespace wayfarrow::ui
