/*
 * Checks the trail's segment table and the lookups built on it. TRAIL_SEGMENTS must cover miles 0
 * to 2000 in route order without gaps. get_current_segment turns a mile count into a video key,
 * and any count outside that range falls to oregon_country. trail_video_path turns a key into an
 * asset path, or an empty string for an unknown key, and segment_caption turns a key into a
 * title-cased caption.
 */
#include "core/trail/trail_segments.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace wayfarrow::ui {
namespace {

// Walks the table in order: each segment must start where the one before ended, the first at 0,
// and be at least one mile long. The last must end at exactly 2000.
TEST(TrailSegments, CoverTheRouteWithoutGapsInRouteOrder) {
  std::int64_t expected_start = 0;
  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    SCOPED_TRACE(std::string(segment.name));
    EXPECT_EQ(segment.start_miles, expected_start);
    EXPECT_LT(segment.start_miles, segment.end_miles);
    expected_start = segment.end_miles;
  }
  EXPECT_EQ(expected_start, 2000);
}

TEST(TrailSegments, CurrentSegmentByMiles) {
  struct Case {
    std::int64_t miles;
    std::string_view key;
  };
  // Each start mile belongs to its own segment: 249 is still eastern_plains and 250 is already
  // kansas_crossings. Miles past 2000, below 0 (-1) and INT64_MAX all give oregon_country.
  const Case cases[] = {
      {0, "eastern_plains"},     {249, "eastern_plains"},  {250, "kansas_crossings"},
      {449, "kansas_crossings"}, {450, "western_plains"},  {899, "western_plains"},
      {900, "rocky_mountains"},  {1300, "idaho_valley"},   {1600, "blue_mountains"},
      {1849, "blue_mountains"},  {1850, "oregon_country"}, {1999, "oregon_country"},
      {2000, "oregon_country"},  {2500, "oregon_country"}, {-1, "oregon_country"},
      {INT64_MAX, "oregon_country"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miles);
    EXPECT_EQ(get_current_segment(c.miles), c.key);
  }
}

TEST(TrailSegments, EveryKeyHasItsVideoFile) {
  for (const TrailSegment& segment : TRAIL_SEGMENTS) {
    SCOPED_TRACE(std::string(segment.video));
    // The path is checked only for its shared prefix and the .mp4 ending, so every key in the
    // table must resolve to some file under assets.
    const std::string_view path = trail_video_path(segment.video);
    EXPECT_TRUE(path.starts_with("assets/wayfarrow loop - travel - "));
    EXPECT_TRUE(path.ends_with(".mp4"));
  }
  EXPECT_EQ(trail_video_path("kansas_crossings"), "assets/wayfarrow loop - travel - kansas crossings.mp4");
  // The last file is named after Oregon alone.
  EXPECT_EQ(trail_video_path("oregon_country"), "assets/wayfarrow loop - travel - oregon.mp4");
  // Lookup is case-sensitive, so "Eastern_Plains" is not found and gives an empty path, as does
  // the empty key.
  EXPECT_EQ(trail_video_path("Eastern_Plains"), "");
  EXPECT_EQ(trail_video_path(""), "");
}

TEST(TrailSegments, CaptionFromVideoKey) {
  EXPECT_EQ(segment_caption("eastern_plains"), "Eastern Plains");
  // The caption follows the video key, not the segment's name (Kansas River).
  EXPECT_EQ(segment_caption("kansas_crossings"), "Kansas Crossings");
  EXPECT_EQ(segment_caption("oregon_country"), "Oregon Country");
  EXPECT_EQ(segment_caption(""), "");
  // Each underscore becomes its own space and the letters starting words are capitalised, so
  // "a__b" becomes "A  B" with two spaces.
  EXPECT_EQ(segment_caption("a__b"), "A  B");
}

}  // namespace
}  // namespace wayfarrow::ui
