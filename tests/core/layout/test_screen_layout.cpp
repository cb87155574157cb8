/*
 * Checks travel_layout and status_panels_layout, constexpr functions that place the travel
 * screen's video, timeline and log panels and the row of three status panels. The file also checks
 * the colour and bar-length rules of status_levels. The status row takes its top edge as an
 * argument, so the travel screen and the event screen can use the same row at different heights.
 */
#include "core/layout/screen_layout.hpp"

#include <gtest/gtest.h>

#include "core/layout/status_levels.hpp"

namespace wayfarrow::ui {
namespace {

TEST(ScreenLayout, TravelScreenAt1600x1000) {
  constexpr TravelLayout l = travel_layout(1600, 1000);
  EXPECT_EQ(l.video_height, 650);
  EXPECT_EQ(l.timeline_height, 80);
  EXPECT_EQ(l.video_display_height, 550);
  EXPECT_EQ(l.video_display_width, 737);
  EXPECT_EQ(l.video_panel_width, 777);
  EXPECT_EQ(l.video_panel, (Rect{15, 15, 777, 650}));
  EXPECT_EQ(l.title_centre, (Point{388, 45}));
  EXPECT_EQ(l.video_area, (Rect{30, 80, 737, 550}));
  EXPECT_EQ(l.view_caption_centre, (Point{388, 355}));
  EXPECT_EQ(l.timeline_panel, (Rect{15, 670, 777, 80}));
  EXPECT_EQ(l.log_panel, (Rect{802, 15, 783, 755}));
  EXPECT_EQ(l.ai_icon, (Point{1495, 25}));
  EXPECT_EQ(l.ai_label, (Point{1525, 30}));
  EXPECT_EQ(l.status_top, 760);
}

TEST(ScreenLayout, StatusPanelsRow) {
  // The three panels sit 10 pixels apart, from x = 15 to 1585. The controls panel is 420 wide, and
  // less two 10-pixel margins this leaves 400, split into five columns of 80.
  constexpr StatusPanelsLayout travel = status_panels_layout(1600, 760);
  EXPECT_EQ(travel.resources, (Rect{15, 760, 480, 190}));
  EXPECT_EQ(travel.party, (Rect{505, 760, 650, 190}));
  EXPECT_EQ(travel.controls, (Rect{1165, 760, 420, 190}));
  EXPECT_EQ(travel.control_column_centres, (std::array<int, 5>{1215, 1295, 1375, 1455, 1535}));
  EXPECT_EQ(travel.control_column_width, 80);
  // The columns fill the panel inside its margin, edge to edge.
  EXPECT_EQ(travel.control_column_centres.front() - travel.control_column_width / 2, travel.controls.x + 10);
  EXPECT_EQ(travel.control_column_centres.back() + travel.control_column_width / 2,
            travel.controls.x + travel.controls.w - 10);
  EXPECT_EQ(event_status_top(1000), 800);
  EXPECT_EQ(status_panels_layout(1600, event_status_top(1000)).party.y, 800);
}

TEST(StatusLevels, HealthAndWagonColoursByThreshold) {
  struct Case {
    std::int64_t value;
    Rgba member;
    Rgba wagon;
  };
  // Members turn orange at 50 and red at 20. The wagon turns red sooner, at 25, so values 21 to 25
  // differ between the two.
  const Case cases[] = {
      {100, GREEN, GREEN}, {51, GREEN, GREEN},  {50, ORANGE, ORANGE}, {26, ORANGE, ORANGE},
      {25, ORANGE, RED},   {21, ORANGE, RED},   {20, RED, RED},       {0, RED, RED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(member_health_colour(c.value), c.member);
    EXPECT_EQ(wagon_health_colour(c.value), c.wagon);
  }
}

TEST(StatusLevels, HealthBarFillLength) {
  struct Case {
    std::int64_t health;
    int length;
  };
  // The fill is health × 180 / 100 rounded down: 3 gives 5.4, so 5, and 99 gives 178. Health below
  // 0 gives 0, and health above 100 gives 180.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 5}, {50, 90}, {99, 178}, {100, 180},
                        {-5, 0}, {250, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    EXPECT_EQ(health_fill_length(c.health), c.length);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
