/*
 * Pixel tests for the event screen. Each test builds an EventDraft, renders it into a fresh GameUI
 * with a default GameState and a selected index, and reads the captured frame. Choice panel
 * rectangles come from event_screen_layout at 1600 by 1000, so panel checks follow the layout
 * rather than fixed coordinates. expect_panel compares each panel with one of four looks. The
 * remaining tests fix coordinates for the title, narrative and header panels, for how more choices
 * push them upward, and for locked text, the status panels, the travel video and extreme input.
 */
#include "game/ui/screens/event_screen.hpp"

#include <gtest/gtest.h>

#include "game/ui/layout/event_screen_layout.hpp"
#include "game/ui/travel_video.hpp"
#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

// Builds an event whose choices all have empty prerequisite lists, with ids c0, c1 and so on and
// texts numbered from 1; a count of zero gives an event with no choices.
events::EventDraft event_with(std::size_t choices) {
  events::EventDraft event;
  event.event_id = "test_event";
  event.title = "River Crossing";
  event.narrative = "The river runs high after the rain. The ferryman wants coins; the ford looks shallow.";
  for (std::size_t i = 0; i < choices; ++i) {
    event.choices.push_back(events::Choice{"c" + std::to_string(i), "Choice number " + std::to_string(i + 1), {}});
  }
  return event;
}

// A choice that needs ten rifles, which the starting wagon does not hold.
events::Choice locked_choice(std::string item = "itm_rifle") {
  // The item name is a parameter so that the hostile-text test can push an extreme string through
  // the lock reason.
  events::Prerequisite needs_rifles{"has_item", std::move(item), events::Number(10)};
  return events::Choice{"locked", "Fight them off", {needs_rifles}};
}

// Every draw uses the fixture's default GameState, so a choice is judged locked against that
// starting state.
class EventScreenTest : public screen_checks::ScreenTest {
 protected:
  // Returns the capture by value, so a frame kept from an earlier draw is not changed by later
  // draws.
  FrameImage draw(const events::EventDraft& event, int selected) {
    render_event_screen(ui(), event, state_, selected);
    return frame();
  }
  state::GameState state_;
};

// What a choice panel looks like, read at fixed points of its rectangle.
struct PanelLook {
  Rgba fill;
  Rgba border;
  // True when the pixel 4 in from the left edge is still border colour, that is, when the border
  // is wider than the 4 rows checked at the top.
  bool thick;
  // Colour of the disc inside the badge ring.
  Rgba badge_centre;
};

// Samples fixed offsets from the panel corner: the full top 4 rows, the right 4 columns from 8
// down, and fill 40 from the right and 60 down. The badge is centred 35 in and 35 down: 18 left of
// that centre is the ring, 13 left is the disc, and more than 10 border-coloured pixels in the 20
// by 24 box around it count as the drawn number.
void expect_panel(const FrameImage& f, Rect p, const PanelLook& look) {
  EXPECT_TRUE(all_colour(f, Rect{p.x, p.y, p.w, 4}, look.border)) << "top border";
  // Below the top highlight line, which reaches into the right border.
  EXPECT_TRUE(all_colour(f, Rect{p.x + p.w - 4, p.y + 8, 4, p.h - 8}, look.border)) << "right border";
  EXPECT_EQ(f.at(p.x + 4, p.y + 35) == look.border, look.thick) << "border width";
  EXPECT_EQ(f.at(p.x + p.w - 40, p.y + 60), look.fill) << "fill";
  // The badge: a ring in the border colour around the centre disc.
  EXPECT_EQ(f.at(p.x + 35 - 18, p.y + 35), look.border) << "badge ring";
  EXPECT_EQ(f.at(p.x + 35 - 13, p.y + 35), look.badge_centre) << "badge centre";
  EXPECT_GT(count_colour(f, Rect{p.x + 25, p.y + 25, 20, 24}, look.border), 10) << "badge number";
}

// Only a selected panel has the thick border and a disc matching its fill; a locked panel stays
// grey whether or not it is selected.
const PanelLook SELECTED{ORANGE, BRIGHT_YELLOW, true, ORANGE};
const PanelLook UNSELECTED{DARK_BROWN, TAN, false, BLACK};
const PanelLook LOCKED{GRAY, DARK_GRAY, false, BLACK};
const PanelLook LOCKED_SELECTED{GRAY, DARK_GRAY, true, GRAY};

// Choice 1 is selected each time, so the second panel must look selected and every other panel
// unselected. The hint box spans x 560 to 1040, centred on x 800, half the frame width.
TEST_F(EventScreenTest, ChoicePanelsForTwoThreeFiveAndSevenChoices) {
  for (const std::size_t n : {2u, 3u, 5u, 7u}) {
    SCOPED_TRACE(n);
    const events::EventDraft event = event_with(n);
    const FrameImage f = draw(event, 1);
    const EventScreenLayout layout = event_screen_layout(1600, 1000, n);
    for (std::size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      expect_panel(f, layout.choice_panel(static_cast<int>(i)), i == 1 ? SELECTED : UNSELECTED);
    }
    // The key hint in light grey, centred below the last row.
    EXPECT_GT(count_colour(f, Rect{560, layout.hint_centre.y - 10, 480, 20}, LIGHT_GRAY), 50);
  }
}

// y 539 + 35 lies inside the third row. Only the left column has a panel there, so x 900 shows the
// grey background and x 300 the panel fill.
TEST_F(EventScreenTest, FiveChoicesLeaveTheRightColumnsThirdRowEmpty) {
  const FrameImage f = draw(event_with(5), 0);
  EXPECT_EQ(f.at(900, 539 + 35), DARK_GRAY);
  EXPECT_EQ(f.at(300, 539 + 35), DARK_BROWN);
}

TEST_F(EventScreenTest, PanelsAboveTheChoices) {
  // Two choices: title panel at 115, narrative at 195, header at 415.
  const FrameImage f = draw(event_with(2), 0);
  EXPECT_EQ(f.at(5, 5), DARK_GRAY);
  EXPECT_TRUE(all_colour(f, Rect{400, 115, 800, 6}, BRIGHT_RED));
  EXPECT_EQ(f.at(1190, 160), DARK_BROWN);
  EXPECT_GT(count_colour(f, Rect{600, 120, 400, 40}, OFF_WHITE), 100) << "the title";
  EXPECT_TRUE(all_colour(f, Rect{40, 195, 6, 200}, ORANGE));
  EXPECT_EQ(f.at(1500, 380), BLACK);
  EXPECT_GT(count_colour(f, Rect{70, 220, 600, 26}, OFF_WHITE), 100) << "the narrative";
  // The header's thin yellow frame on dark blue with "Choose Your Action:".
  EXPECT_TRUE(all_colour(f, Rect{40, 415, 4, 60}, BRIGHT_YELLOW));
  // One pixel past the 4-pixel frame is no longer yellow, so the frame is thin.
  EXPECT_NE(f.at(44, 445), BRIGHT_YELLOW);
  EXPECT_EQ(f.at(1500, 465), DARK_BLUE);
  EXPECT_GT(count_colour(f, Rect{60, 430, 300, 30}, OFF_WHITE), 100);
}

TEST_F(EventScreenTest, SevenChoicesPushTheTitleOffTheTop) {
  const FrameImage f = draw(event_with(7), 0);
  // The title panel lies at y -85 to -25: nothing of it shows.
  EXPECT_EQ(count_colour(f, Rect{400, 0, 800, 40}, BRIGHT_RED), 0);
  EXPECT_EQ(count_colour(f, Rect{400, 0, 800, 40}, DARK_BROWN), 0);
  // The narrative panel is cut at the top edge: its side borders start at row 0.
  EXPECT_EQ(f.at(42, 0), ORANGE);
  EXPECT_EQ(f.at(42, 190), ORANGE);
  // The top border shows only as row 0; by row 5 the black fill begins.
  EXPECT_EQ(f.at(100, 0), ORANGE) << "the top border's last row";
  EXPECT_EQ(f.at(100, 5), BLACK);
}

TEST_F(EventScreenTest, SixChoicesShowOnlyTheTitlePanelsLowestRows) {
  const FrameImage f = draw(event_with(6), 0);
  // Start -45: the panel ends at y 15, the bottom border is rows 9 to 14.
  EXPECT_TRUE(all_colour(f, Rect{408, 9, 792, 6}, BRIGHT_RED));
  // Just above the bottom border lies the title fill, and row 15 is already background.
  EXPECT_EQ(f.at(420, 5), DARK_BROWN);
  EXPECT_EQ(f.at(420, 15), DARK_GRAY);
}

// The locked choice is drawn twice: with choice 0 selected, and again with itself selected, when
// choice 0 must turn unselected.
TEST_F(EventScreenTest, LockedChoicesGreyWithTheirReason) {
  events::EventDraft event = event_with(3);
  event.choices[2] = locked_choice();
  const EventScreenLayout layout = event_screen_layout(1600, 1000, 3);

  const FrameImage f = draw(event, 0);
  expect_panel(f, layout.choice_panel(0), SELECTED);
  expect_panel(f, layout.choice_panel(2), LOCKED);
  const Rect locked = layout.choice_panel(2);
  EXPECT_GT(count_colour(f, Rect{locked.x + 75, locked.y + 15, 400, 24}, DARK_GRAY), 50) << "greyed text";
  // No off-white at all, so the whole choice text is greyed and not just tinted.
  EXPECT_EQ(count_colour(f, Rect{locked.x + 75, locked.y + 15, 400, 24}, OFF_WHITE), 0);
  EXPECT_GT(count_colour(f, Rect{locked.x + 75, locked.y + 45, 300, 20}, BRIGHT_RED), 50) << "lock line";
  // The padlock comes from the symbol face: drawn pixels right at the line's start.
  EXPECT_GT(16 * 20 - count_colour(f, Rect{locked.x + 75, locked.y + 45, 16, 20}, GRAY), 10);

  const FrameImage selected = draw(event, 2);
  expect_panel(selected, locked, LOCKED_SELECTED);
  expect_panel(selected, layout.choice_panel(0), UNSELECTED);
}

TEST_F(EventScreenTest, SelectionOutOfRangeHighlightsNone) {
  const events::EventDraft event = event_with(4);
  const EventScreenLayout layout = event_screen_layout(1600, 1000, 4);
  // -1 lies below the range, 4 is one past the last index, and 99 is far past it.
  for (const int selected : {-1, 4, 99}) {
    SCOPED_TRACE(selected);
    const FrameImage f = draw(event, selected);
    for (int i = 0; i < 4; ++i) expect_panel(f, layout.choice_panel(i), UNSELECTED);
  }
}

TEST_F(EventScreenTest, StatusPanelsInTheEventVariant) {
  const FrameImage f = draw(event_with(7), 0);
  EXPECT_TRUE(all_colour(f, Rect{15, 800, 480, 6}, GOLD));
  // In the event variant the Controls panel is left empty black.
  EXPECT_TRUE(all_colour(f, Rect{1173, 808, 404, 174}, BLACK)) << "empty Controls panel";
}

TEST_F(EventScreenTest, DrawingItStartsTheTravelVideo) {
  ASSERT_NE(ui().travel_video(), nullptr);
  // The fixture gives each test a new GameUI, so the video has not started before this draw.
  EXPECT_FALSE(ui().travel_video()->video_playing());
  draw(event_with(2), 0);
  EXPECT_TRUE(ui().travel_video()->video_playing());
}

// Extreme lengths and unusual bytes in the title, narrative, choice text and lock reason. The test
// asks only that rendering completes with a full-width frame and that the status panel is still
// drawn.
TEST_F(EventScreenTest, HostileTextsDoNotStopTheScreen) {
  events::EventDraft event = event_with(2);
  event.title = std::string(5000, 'W');
  event.narrative = "\xff\xfe bad \x01\x02 bytes " + std::string(20000, 'x') + " \xe2\x82";
  event.choices[0].text = std::string(3000, 'y') + "\n\t\r";
  event.choices[1] = locked_choice(std::string(4000, 'z') + "\xc0\xaf");
  const FrameImage f = draw(event, 1);
  EXPECT_EQ(f.width, 1600);
  EXPECT_TRUE(all_colour(f, Rect{15, 800, 480, 6}, GOLD));
}

TEST_F(EventScreenTest, NoChoicesAtAll) {
  const FrameImage f = draw(event_with(0), 0);
  // With no choices the header sits at 495, lower than the 415 it takes with two.
  EXPECT_TRUE(all_colour(f, Rect{40, 495, 4, 60}, BRIGHT_YELLOW)) << "header at 495";
}

}  // namespace
}  // namespace wayfarrow::ui
