#pragma once
// The arithmetic of the trail timeline: where each stretch's outline and label sit on
// the bar, which stretch is highlighted, where the wagon marker stands and the
// progress text. Positions are fractions of the journey's target, truncated to whole
// pixels in the order the bar is drawn, so the outlines leave the same one-pixel gap
// between Western Plains and Rocky Mountains at every frame.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::ui {

struct TimelineSegmentBox {
  Rect outline;            // 2-pixel outline on the bar
  int label_centre_x = 0;  // the words of the name are centred here
  bool current = false;    // highlighted: the wagon is on this stretch
};

// The outline of `segment` on `bar` for a journey of `total_miles`, the wagon at `miles`.
TimelineSegmentBox timeline_segment_box(const TrailSegment& segment, Rect bar,
                                        std::int64_t miles, std::int64_t total_miles);

// The x of the wagon marker's centre: bar left + miles / total x bar width, truncated.
// The ratio is not capped (in play it never passes 1); a target of 0 or less puts the
// marker at the bar's left end.
int timeline_marker_x(Rect bar, std::int64_t miles, std::int64_t total_miles);

// The side of a landmark's square mark on the bar, and the room it keeps from a
// segment's 2-pixel outline.
inline constexpr int LANDMARK_MARK_SIZE = 6;
inline constexpr int LANDMARK_MARK_CLEARANCE = 1;

// The square mark of a landmark at `mile` inside `bar`: centred on the mile's x and
// between the outlines' top and bottom rows, moved sideways where needed so it stays
// clear of the outline of the segment that holds it.
Rect timeline_landmark_mark(Rect bar, std::int64_t mile, std::int64_t total_miles);

// A grave of an earlier company at `mile`: a small cross on the bar, its upright
// 2 x 10 pixels on the mile's x and its arm 8 x 2 a third of the way down, so that its
// shape tells it from the landmarks' squares. Kept inside the bar.
std::array<Rect, 2> timeline_grave_cross(Rect bar, std::int64_t mile, std::int64_t total_miles);

// "Day {day} · {date}": the day counter and the date it falls on, at the bar's left end.
std::string timeline_day_text(std::int64_t day, std::string_view date);

// "{miles} / {total} miles ({percent}%)", the percent truncated and at most 100.
std::string timeline_progress_text(std::int64_t miles, std::int64_t total_miles);

// A name cut at white space into its words, which the timeline stacks one under another.
std::vector<std::string_view> split_words(std::string_view text);

}  // namespace wayfarrow::ui
