#pragma once
// Where things stand on the travel screen and in the status-panel row, as formulas of
// the window size. Everything is laid out for a 1600 x 1000 window (the only size the
// game opens); the formulas keep the numbers explainable and the tests check them at
// that size. Pure constexpr arithmetic on whole pixels, divisions dropping remainders.

#include <array>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// The travel screen: the video panel with the title, the travel view and the timeline on
// the left, the event log on the right with the AI status in its corner, and the status
// panels along the bottom.
struct TravelLayout {
  int video_height = 0;          // 65% of the window height: 650
  int timeline_height = 0;       // 80
  int video_display_height = 0;  // 550
  int video_display_width = 0;   // 737, a 1.34 aspect
  int video_panel_width = 0;     // 777
  Rect video_panel;              // (15, 15, 777, 650)
  Point title_centre;            // (388, 45)
  Rect video_area;               // (30, 80, 737, 550)
  Point view_caption_centre;     // (388, 355): placeholder captions inside the video area
  Rect timeline_panel;           // (15, 670, 777, 80)
  Rect log_panel;                // (802, 15, 783, 755)
  Point ai_icon;                 // (1495, 25)
  Point ai_label;                // (1525, 30)
  int status_top = 0;            // 760
};

constexpr TravelLayout travel_layout(int width, int height) {
  TravelLayout l;
  l.video_height = static_cast<int>(height * 0.65);
  l.timeline_height = 80;
  l.video_display_height = l.video_height - 100;
  l.video_display_width = static_cast<int>(l.video_display_height * 1.34);
  l.video_panel_width = l.video_display_width + 40;
  l.video_panel = Rect{15, 15, l.video_panel_width, l.video_height};
  l.title_centre = Point{l.video_panel_width / 2, 45};
  l.video_area = Rect{30, 80, l.video_display_width, l.video_display_height};
  l.view_caption_centre = Point{l.video_panel_width / 2, 80 + l.video_display_height / 2};
  l.timeline_panel = Rect{15, l.video_height + 20, l.video_panel_width, l.timeline_height};
  const int log_x = l.video_panel_width + 25;
  l.log_panel = Rect{log_x, 15, width - log_x - 15, l.video_height + l.timeline_height + 25};
  l.ai_icon = Point{log_x + l.log_panel.w - 90, 25};
  l.ai_label = Point{l.ai_icon.x + 30, l.ai_icon.y + 5};
  l.status_top = l.video_height + l.timeline_height + 30;
  return l;
}

// The timeline inside its panel: a 700 x 12 bar centred across the panel, the day and
// the mileage 18 pixels above it, segment names from 20 pixels below its top.
struct TimelineLayout {
  Rect bar;               // (53, 698, 700, 12)
  Point day_text;         // top left (53, 680)
  Point progress_text;    // right edge and top (753, 680)
  int label_top = 0;      // 718, the first word of a segment's name
  int label_step = 0;     // 12 between the words of a name
  int marker_y = 0;       // 704, the bar's middle
  int marker_radius = 0;  // 8, with a 6-pixel centre
  Point next_landmark_centre;  // (403, 688): "Next: ..." between the day and the miles
};

constexpr TimelineLayout timeline_layout(Rect timeline_panel) {
  TimelineLayout l;
  constexpr int BAR_WIDTH = 700;
  constexpr int BAR_HEIGHT = 12;
  l.bar = Rect{timeline_panel.x + (timeline_panel.w - BAR_WIDTH) / 2,
               timeline_panel.y + (timeline_panel.h - 60) / 2 + 18, BAR_WIDTH, BAR_HEIGHT};
  l.day_text = Point{l.bar.x, l.bar.y - 18};
  l.progress_text = Point{l.bar.x + l.bar.w, l.bar.y - 18};
  l.label_top = l.bar.y + 20;
  l.label_step = 12;
  l.marker_y = l.bar.y + BAR_HEIGHT / 2;
  l.marker_radius = 8;
  l.next_landmark_centre = Point{l.bar.x + BAR_WIDTH / 2, l.bar.y - 10};
  return l;
}

// The row of three panels at the bottom of the travel and event screens: Resources,
// Party Status and Controls, 190 high, 10 apart, 15 from both window sides.
struct StatusPanelsLayout {
  Rect resources;                     // (15, top, 480, 190)
  Rect party;                         // (505, top, 650, 190)
  Rect controls;                      // (1165, top, 420, 190)
  // The centres of the Controls panel's five columns (Travel, Inventory, Camp, Sound,
  // Quit).
  std::array<int, 5> control_column_centres{};  // 1215, 1295, 1375, 1455, 1535
  int control_column_width = 0;                 // 80
};

constexpr StatusPanelsLayout status_panels_layout(int width, int top) {
  StatusPanelsLayout l;
  constexpr int HEIGHT = 190;
  l.resources = Rect{15, top, 480, HEIGHT};
  l.party = Rect{l.resources.w + 25, top, 650, HEIGHT};
  const int controls_x = l.party.x + l.party.w + 10;
  l.controls = Rect{controls_x, top, width - controls_x - 15, HEIGHT};
  // Five even columns inside a margin of 10 on either side.
  l.control_column_width = (l.controls.w - 20) / 5;
  for (int i = 0; i < 5; ++i) {
    l.control_column_centres[static_cast<unsigned>(i)] =
        controls_x + 10 + i * l.control_column_width + l.control_column_width / 2;
  }
  return l;
}

// The top of the status panels on the event screen: 200 above the window's bottom.
constexpr int event_status_top(int height) { return height - 200; }

}  // namespace wayfarrow::ui
