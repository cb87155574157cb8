#include "game/ui/screens/travel_screen.hpp"

#include <gtest/gtest.h>

#include "game/ui/layout/contrast.hpp"
#include "game/ui/travel_video.hpp"
#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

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
  EXPECT_EQ(f.at(5, 5), OCEAN_BLUE);
  EXPECT_EQ(f.at(797, 300), OCEAN_BLUE) << "between the video and log panels";
  // The video panel (15, 15, 777, 650), black with a thick dark brown border.
  EXPECT_TRUE(all_colour(f, Rect{15, 15, 6, 650}, DARK_BROWN));
  EXPECT_TRUE(all_colour(f, Rect{786, 23, 6, 642}, DARK_BROWN));
  EXPECT_EQ(f.at(25, 300), BLACK);
  EXPECT_GT(count_colour(f, Rect{100, 25, 580, 40}, BRIGHT_YELLOW), 200) << "title";
  // The timeline panel below it.
  EXPECT_TRUE(all_colour(f, Rect{15, 670, 777, 6}, DARK_BROWN));
  // The log panel (802, 15, 783, 755) with its gold border.
  EXPECT_TRUE(all_colour(f, Rect{802, 15, 6, 740}, GOLD));
  EXPECT_TRUE(all_colour(f, Rect{1579, 23, 6, 732}, GOLD));
  // The status panels from 760 to 950; below them the background.
  EXPECT_TRUE(all_colour(f, Rect{15, 760, 480, 6}, GOLD));
  EXPECT_EQ(f.at(300, 951), OCEAN_BLUE);
  EXPECT_GT(count_colour(f, Rect{1200, 822, 100, 18}, BRIGHT_YELLOW), 10) << "[SPACE]";
}

TEST_F(TravelScreenTest, StatusPanelsCoverTheLogPanelsBottomExceptInTheGap) {
  const FrameImage f = draw(true);
  // The log panel's bottom border (764 to 769) shows only between Party Status and
  // Controls (x 1155 to 1164).
  EXPECT_TRUE(all_colour(f, Rect{1155, 764, 10, 6}, GOLD));
  EXPECT_EQ(f.at(1160, 771), OCEAN_BLUE);
  EXPECT_EQ(f.at(1000, 768), DARK_GRAY) << "under Party Status";
  EXPECT_EQ(f.at(1300, 768), BLACK) << "under Controls";
}

TEST_F(TravelScreenTest, AiStatusIconAndLabel) {
  const Rect label{1525, 28, 60, 20};
  const FrameImage online = draw(true);
  // The green cloud: its left lobe centred at (1501, 37), the check mark in off-white.
  EXPECT_EQ(online.at(1501, 37), GREEN);
  EXPECT_GT(count_colour(online, Rect{1495, 25, 24, 24}, OFF_WHITE), 5);
  EXPECT_EQ(count_colour(online, Rect{1495, 25, 24, 24}, RED), 0);
  EXPECT_GT(count_colour(online, label, GREEN), 20) << "AI ON";
  EXPECT_EQ(count_colour(online, label, RED), 0);

  const FrameImage offline = draw(false);
  // The grey cloud with a red cross through (1507, 37).
  EXPECT_EQ(offline.at(1501, 37), GRAY);
  EXPECT_EQ(offline.at(1507, 37), RED);
  EXPECT_EQ(count_colour(offline, Rect{1495, 25, 24, 24}, GREEN), 0);
  EXPECT_GT(count_colour(offline, label, RED), 20) << "AI OFF";
  EXPECT_EQ(count_colour(offline, label, GREEN), 0);
}

TEST_F(TravelScreenTest, ARateLimitPauseHasALabelOfItsOwn) {
  const Rect label{1525, 28, 60, 20};
  render_travel_screen(ui(), state_, log_, runner::AiStatus::PAUSED);
  const FrameImage paused = frame();
  // Still on line: the green cloud, and "AI REST" in orange, neither green nor red.
  EXPECT_EQ(paused.at(1501, 37), GREEN);
  EXPECT_GT(count_colour(paused, label, ORANGE), 20) << "AI REST";
  EXPECT_EQ(count_colour(paused, label, GREEN), 0);
  EXPECT_EQ(count_colour(paused, label, RED), 0);
  // It reads on the log panel's black and fits between the label's place and the
  // panel's thick right border (x 1579).
  EXPECT_GE(contrast_ratio(ai_label(runner::AiStatus::PAUSED).colour, BLACK), TEXT_CONTRAST);
  EXPECT_LE(1525 + ui().text_width(FontRole::TINY, "AI REST"), 1579);
  EXPECT_TRUE(all_colour(paused, Rect{1579, 23, 6, 40}, GOLD));
}

TEST_F(TravelScreenTest, FirstFrameOfANewGame) {
  const FrameImage f = draw(true);
  // Day 1 at the left end of the bar: the marker at x 53, the first stretch highlighted.
  EXPECT_EQ(f.at(53, 704), OFF_WHITE);
  EXPECT_TRUE(all_colour(f, Rect{90, 698, 16, 2}, BRIGHT_YELLOW));
  // The travel view shows a still picture and the video has not started.
  ASSERT_NE(ui().travel_video(), nullptr);
  EXPECT_FALSE(ui().travel_video()->video_playing());
  EXPECT_NE(f.at(398, 355), BLACK);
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
