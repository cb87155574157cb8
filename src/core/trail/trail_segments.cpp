/*
 * Finds stretches by mile with a linear scan of TRAIL_SEGMENTS, falling back to the last stretch
 * when none holds the mile, and maps video keys to files and captions.
 */
#include "core/trail/trail_segments.hpp"

#include <utility>

namespace wayfarrow::ui {

namespace {

// Keys must match the video keys in TRAIL_SEGMENTS; trail_video_path scans this list in order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> TRAIL_VIDEOS{{
    {"eastern_plains", "assets/wayfarrow loop - travel - eastern plains.mp4"},
    {"kansas_crossings", "assets/wayfarrow loop - travel - kansas crossings.mp4"},
    {"western_plains", "assets/wayfarrow loop - travel - western plains.mp4"},
    {"rocky_mountains", "assets/wayfarrow loop - travel - rocky mountains.mp4"},
    {"idaho_valley", "assets/wayfarrow loop - travel - idaho valley.mp4"},
    {"blue_mountains", "assets/wayfarrow loop - travel - blue mountains.mp4"},
    {"oregon_country", "assets/wayfarrow loop - travel - oregon.mp4"},
}};

// ASCII only, so captions do not depend on the C locale.
constexpr char to_upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view get_current_segment(std::int64_t miles) {
  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    if (segment.contains(miles)) return segment.video;
  }
  return TRAIL_SEGMENTS.back().video;
}

std::string_view segment_name_at(std::int64_t miles) {
  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    if (segment.contains(miles)) return segment.name;
  }
  return TRAIL_SEGMENTS.back().name;
}

std::string_view trail_video_path(std::string_view video_key) {
  for (const auto& [key, path] : TRAIL_VIDEOS) {
    if (key == video_key) return path;
  }
  return {};
}

std::string segment_caption(std::string_view video_key) {
  std::string caption(video_key);
  bool word_start = true;
  for (char& c : caption) {
    if (c == '_') c = ' ';
    if (word_start) c = to_upper_ascii(c);
    // A capital follows each space, so a leading or doubled underscore still capitalises the next
    // letter: "_ab" reads " Ab".
    word_start = c == ' ';
  }
  return caption;
}

}  // namespace wayfarrow::ui
