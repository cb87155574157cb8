#include "shell/screens/travel_screen.hpp"

#include <gtest/gtest.h>

#include "core/layout/contrast.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/layout/timeline.hpp"
#include "screen_checks.hpp"
#include "shell/travel_video.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

// Where the panels stand is the layout's to say (its own tests check the numbers);
// these tests read the places from it and check what is drawn there.
constexpr TravelLayout LAYOUT = travel_layout(1600, 1000);
constexpr StatusPanelsLayout STATUS = status_panels_layout(1600, LAYOUT.status_top);
// Where the AI status label's text stands.
constexpr Rect AI_LABEL{LAYOUT.ai_label.x, LAYOUT.ai_label.y - 2, 60, 20};
// The AI status icon's 24 x 24 square.
constexpr Rect AI_ICON{LAYOUT.ai_icon.x, LAYOUT.ai_icon.y, 24, 24};
// The log panel's thick right border.
constexpr int LOG_RIGHT_BORDER = LAYOUT.log_panel.x + LAYOUT.log_panel.w - 6;

class TravelScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(bool gemini_online) {
    render_travel_screen(ui(), state_, log_, gemini_online);
    return frame();
  }
  state::GameState state_;
  EventLog log_;
};

TEST_F(TravelScreenTest, PanelsInTheirPlaces) {
  log_.add_to_log("The family sets out from Independence.");
  const FrameImage f = draw(true);
  const Rect video = LAYOUT.video_panel;
  const Rect log = LAYOUT.log_panel;
  EXPECT_EQ(f.at(5, 5), OCEAN_BLUE);
  EXPECT_EQ(f.at((video.x + video.w + log.x) / 2, 300), OCEAN_BLUE) << "between the video and log panels";
  // The video panel, black with a thick dark brown border.
  EXPECT_TRUE(all_colour(f, Rect{video.x, video.y, 6, video.h}, DARK_BROWN));
  EXPECT_TRUE(all_colour(f, Rect{video.x + video.w - 6, video.y + 8, 6, video.h - 8}, DARK_BROWN));
  EXPECT_EQ(f.at(video.x + 10, 300), BLACK);
  const Point title = LAYOUT.title_centre;
  EXPECT_GT(count_colour(f, Rect{title.x - 288, title.y - 20, 580, 40}, BRIGHT_YELLOW), 200) << "title";
  // The timeline panel below it.
  const Rect timeline = LAYOUT.timeline_panel;
  EXPECT_TRUE(all_colour(f, Rect{timeline.x, timeline.y, timeline.w, 6}, DARK_BROWN));
  // The log panel with its gold border (the status panels cover its bottom).
  EXPECT_TRUE(all_colour(f, Rect{log.x, log.y, 6, log.h - 15}, GOLD));
  EXPECT_TRUE(all_colour(f, Rect{LOG_RIGHT_BORDER, log.y + 8, 6, log.h - 23}, GOLD));
  // The status panels; below them the background.
  const Rect resources = STATUS.resources;
  EXPECT_TRUE(all_colour(f, Rect{resources.x, resources.y, resources.w, 6}, GOLD));
  EXPECT_EQ(f.at(300, resources.y + resources.h + 1), OCEAN_BLUE);
  EXPECT_GT(count_colour(f, Rect{1200, 822, 100, 18}, BRIGHT_YELLOW), 10) << "[SPACE]";
}

TEST_F(TravelScreenTest, StatusPanelsCoverTheLogPanelsBottomExceptInTheGap) {
  const FrameImage f = draw(true);
  // The log panel's bottom border shows only in the gap between Party Status and
  // Controls.
  const int log_bottom = LAYOUT.log_panel.y + LAYOUT.log_panel.h;
  const int gap_left = STATUS.party.x + STATUS.party.w;
  EXPECT_TRUE(all_colour(f, Rect{gap_left, log_bottom - 6, STATUS.controls.x - gap_left, 6}, GOLD));
  EXPECT_EQ(f.at((gap_left + STATUS.controls.x) / 2, log_bottom + 1), OCEAN_BLUE);
  EXPECT_EQ(f.at(STATUS.party.x + 495, log_bottom - 2), DARK_GRAY) << "under Party Status";
  EXPECT_EQ(f.at(STATUS.controls.x + 135, log_bottom - 2), BLACK) << "under Controls";
}

TEST_F(TravelScreenTest, AiStatusIconAndLabel) {
  const Rect label = AI_LABEL;
  // The cloud's left lobe and its middle, in the icon's square.
  const Point lobe{AI_ICON.x + 6, AI_ICON.y + 12};
  const Point middle{AI_ICON.x + 12, AI_ICON.y + 12};
  const FrameImage online = draw(true);
  // The green cloud, the check mark in off-white.
  EXPECT_EQ(online.at(lobe.x, lobe.y), GREEN);
  EXPECT_GT(count_colour(online, AI_ICON, OFF_WHITE), 5);
  EXPECT_EQ(count_colour(online, AI_ICON, RED), 0);
  EXPECT_GT(count_colour(online, label, GREEN), 20) << "AI ON";
  EXPECT_EQ(count_colour(online, label, RED), 0);

  const FrameImage offline = draw(false);
  // The grey cloud with a red cross through its middle.
  EXPECT_EQ(offline.at(lobe.x, lobe.y), GRAY);
  EXPECT_EQ(offline.at(middle.x, middle.y), RED);
  EXPECT_EQ(count_colour(offline, AI_ICON, GREEN), 0);
  EXPECT_GT(count_colour(offline, label, RED), 20) << "AI OFF";
  EXPECT_EQ(count_colour(offline, label, GREEN), 0);
}

TEST_F(TravelScreenTest, ARateLimitPauseHasALabelOfItsOwn) {
  const Rect label = AI_LABEL;
  render_travel_screen(ui(), state_, log_, runner::AiStatus::PAUSED);
  const FrameImage paused = frame();
  // Still on line: the green cloud, and "AI REST" in orange, neither green nor red.
  EXPECT_EQ(paused.at(AI_ICON.x + 6, AI_ICON.y + 12), GREEN);
  EXPECT_GT(count_colour(paused, label, ORANGE), 20) << "AI REST";
  EXPECT_EQ(count_colour(paused, label, GREEN), 0);
  EXPECT_EQ(count_colour(paused, label, RED), 0);
  // It reads on the log panel's black and fits between the label's place and the
  // panel's thick right border.
  EXPECT_GE(contrast_ratio(ai_label(runner::AiStatus::PAUSED).colour, BLACK), TEXT_CONTRAST);
  EXPECT_LE(LAYOUT.ai_label.x + ui().text_width(FontRole::TINY, "AI REST"), LOG_RIGHT_BORDER);
  EXPECT_TRUE(all_colour(paused, Rect{LOG_RIGHT_BORDER, 23, 6, 40}, GOLD));
}

TEST_F(TravelScreenTest, FirstFrameOfANewGame) {
  const FrameImage f = draw(true);
  // Day 1 at the left end of the bar: the marker there, the first stretch highlighted.
  const TimelineLayout timeline = timeline_layout(LAYOUT.timeline_panel);
  EXPECT_EQ(f.at(timeline.bar.x, timeline.marker_y), OFF_WHITE);
  const Rect first = timeline_segment_box(TRAIL_SEGMENTS[0], timeline.bar, 0, 2000).outline;
  EXPECT_TRUE(all_colour(f, Rect{first.x + first.w / 2 - 8, first.y, 16, 2}, BRIGHT_YELLOW));
  // The travel view shows a still picture and the video has not started.
  ASSERT_NE(ui().travel_video(), nullptr);
  EXPECT_FALSE(ui().travel_video()->video_playing());
  const Rect area = LAYOUT.video_area;
  EXPECT_NE(f.at(area.x + area.w / 2, area.y + area.h / 2), BLACK);
}

TEST_F(TravelScreenTest, DrawingClampsTheScrollOffset) {
  for (int i = 0; i < 30; ++i) log_.add_to_log("Entry " + std::to_string(i));
  log_.set_log_scroll_offset(9);
  draw(true);
  EXPECT_EQ(log_.log_scroll_offset(), 5);
  log_.set_log_scroll_offset(-3);
  draw(true);
  EXPECT_EQ(log_.log_scroll_offset(), 0);
}

TEST_F(TravelScreenTest, ScreenFromDayTwoPlaysTheVideo) {
  state_.day = 2;
  state_.miles_traveled = 15;
  draw(true);
  ASSERT_NE(ui().travel_video(), nullptr);
  EXPECT_TRUE(ui().travel_video()->video_playing());
}

}  // namespace
}  // namespace wayfarrow::ui
