#pragma once
// The seven named stretches of the trail, in route order, each with the key of its
// travel video, and the files those keys name. The stretches cover 0 to 2000 miles
// without gaps (start inclusive, end exclusive); the last ends at the journey's default
// target. Plain constant data, so the timeline and the travel view share one table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wayfarrow::ui {

struct TrailSegment {
  std::string_view name;   // shown under the timeline, e.g. "Kansas River"
  std::string_view video;  // video key, e.g. "kansas_crossings"
  std::int64_t start_miles = 0;
  std::int64_t end_miles = 0;

  // True when `miles` lies in [start_miles, end_miles).
  constexpr bool contains(std::int64_t miles) const {
    return start_miles <= miles && miles < end_miles;
  }
};

inline constexpr std::array<TrailSegment, 7> TRAIL_SEGMENTS{{
    {"Eastern Plains", "eastern_plains", 0, 250},
    {"Kansas River", "kansas_crossings", 250, 450},
    {"Western Plains", "western_plains", 450, 900},
    {"Rocky Mountains", "rocky_mountains", 900, 1300},
    {"Idaho Valley", "idaho_valley", 1300, 1600},
    {"Blue Mountains", "blue_mountains", 1600, 1850},
    {"Oregon Country", "oregon_country", 1850, 2000},
}};

// The still picture the travel view shows when no video can be decoded, relative to the
// game's data folder (base/data_paths.hpp).
inline constexpr std::string_view MAP_IMAGE_PATH = "assets/oregon_trail_map.png";

// The video key of the stretch that holds `miles`; at 2000 miles and beyond (and, since
// no stretch holds them, below 0) the last one, "oregon_country".
std::string_view get_current_segment(std::int64_t miles);

// The name of the stretch that holds `miles` ("Kansas River"); like get_current_segment,
// the last one at 2000 miles and beyond.
std::string_view segment_name_at(std::int64_t miles);

// The travel video of a key, relative to the game's data folder ("assets/wayfarrow loop
// - travel - eastern plains.mp4"); empty for a key that names no stretch. The last
// file is "... - oregon.mp4" although its key is "oregon_country".
std::string_view trail_video_path(std::string_view video_key);

// A video key as a caption: underscores become spaces and each word starts with a
// capital ("kansas_crossings" reads "Kansas Crossings").
std::string segment_caption(std::string_view video_key);

}  // namespace wayfarrow::ui
