#include "shell/screens/event_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/events/fallback_deck.hpp"
#include "core/layout/event_screen_layout.hpp"
#include "core/layout/screen_layout.hpp"
#include "screen_checks.hpp"
#include "shell/travel_video.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;
using screen_checks::ink_bounds;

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
  events::Prerequisite needs_rifles{"has_item", std::move(item), events::Number(10)};
  return events::Choice{"locked", "Fight them off", {needs_rifles}};
}

class EventScreenTest : public screen_checks::ScreenTest {
 protected:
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
  bool thick;
  Rgba badge_centre;
  Rgba number;
};

void expect_panel(const FrameImage& f, Rect p, const PanelLook& look) {
  EXPECT_TRUE(all_colour(f, Rect{p.x, p.y, p.w, 4}, look.border)) << "top border";
  // Below the top highlight line, which reaches into the right border.
  EXPECT_TRUE(all_colour(f, Rect{p.x + p.w - 4, p.y + 8, 4, p.h - 8}, look.border)) << "right border";
  EXPECT_EQ(f.at(p.x + 4, p.y + 35) == look.border, look.thick) << "border width";
  EXPECT_EQ(f.at(p.x + p.w - 40, p.y + 60), look.fill) << "fill";
  // The badge: a ring in the border colour around the centre disc.
  EXPECT_EQ(f.at(p.x + 35 - 18, p.y + 35), look.border) << "badge ring";
  EXPECT_EQ(f.at(p.x + 35 - 13, p.y + 35), look.badge_centre) << "badge centre";
  EXPECT_GT(count_colour(f, Rect{p.x + 25, p.y + 25, 20, 24}, look.number), 10) << "badge number";
}

// The selected panel is a darker orange than ORANGE, and a locked choice's number on
// its black badge a lighter grey than its border, so both read.
const PanelLook SELECTED{BURNT_ORANGE, BRIGHT_YELLOW, true, BURNT_ORANGE, BRIGHT_YELLOW};
const PanelLook UNSELECTED{DARK_BROWN, TAN, false, BLACK, TAN};
const PanelLook LOCKED{GRAY, DARK_GRAY, false, BLACK, SLATE_GRAY};
const PanelLook LOCKED_SELECTED{GRAY, DARK_GRAY, true, GRAY, DARK_GRAY};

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

// Where the panels stand is the layout's to say (its own tests check the numbers);
// these tests read the places from it and check what is drawn there.
TEST_F(EventScreenTest, FiveChoicesLeaveTheRightColumnsThirdRowEmpty) {
  const FrameImage f = draw(event_with(5), 0);
  const EventScreenLayout l = event_screen_layout(1600, 1000, 5);
  const Rect left_third = l.choice_panel(2);
  const Rect right_second = l.choice_panel(4);
  EXPECT_EQ(f.at(right_second.x + 60, left_third.y + 35), DARK_GRAY) << "the background";
  EXPECT_EQ(f.at(left_third.x + 260, left_third.y + 35), DARK_BROWN) << "the third choice";
}

TEST_F(EventScreenTest, PanelsAboveTheChoices) {
  // Two choices, and six and seven, whose block is placed by rows.
  for (const std::size_t n : {2u, 6u, 7u}) {
    SCOPED_TRACE(n);
    const FrameImage f = draw(event_with(n), 0);
    const EventScreenLayout l = event_screen_layout(1600, 1000, n);
    EXPECT_EQ(f.at(5, 5), DARK_GRAY);
    // The title panel: red borders round dark brown, the title in off-white.
    const Rect title = l.title_panel;
    EXPECT_TRUE(all_colour(f, Rect{title.x, title.y, title.w, 6}, BRIGHT_RED)) << "the title's top border";
    EXPECT_TRUE(all_colour(f, Rect{title.x + 8, title.y + title.h - 6, title.w - 8, 6}, BRIGHT_RED))
        << "the title's bottom border";
    EXPECT_EQ(f.at(title.x + title.w - 10, title.y + 45), DARK_BROWN);
    EXPECT_GT(count_colour(f, Rect{title.x + 200, title.y + 6, 400, 48}, OFF_WHITE), 100) << "the title";
    // The narrative panel, whole: orange border round black, the text in off-white.
    const Rect narrative = l.narrative_panel;
    EXPECT_TRUE(all_colour(f, Rect{narrative.x, narrative.y, 6, narrative.h}, ORANGE));
    EXPECT_EQ(f.at(narrative.x + narrative.w - 60, narrative.y + narrative.h - 15), BLACK);
    EXPECT_GT(count_colour(f, Rect{l.narrative_text.x, l.narrative_text.y, 600, 26}, OFF_WHITE), 100)
        << "the narrative";
    // The header's thin yellow frame on dark blue with "Choose Your Action:".
    const Rect header = l.header_panel;
    EXPECT_TRUE(all_colour(f, Rect{header.x, header.y, 4, header.h}, BRIGHT_YELLOW));
    EXPECT_NE(f.at(header.x + 4, header.y + 30), BRIGHT_YELLOW);
    EXPECT_EQ(f.at(header.x + header.w - 60, header.y + 50), DARK_BLUE);
    EXPECT_GT(count_colour(f, Rect{l.header_text.x, l.header_text.y, 300, 30}, OFF_WHITE), 100);
  }
}

TEST_F(EventScreenTest, TheDecksSevenChoiceEventShowsItsTitle) {
  const events::FallbackDeck deck;
  const auto fort = std::find_if(deck.events().begin(), deck.events().end(),
                                 [](const events::EventDraft& e) { return e.choices.size() == 7; });
  ASSERT_NE(fort, deck.events().end());
  const FrameImage f = draw(*fort, 0);
  const Rect title{406, 41, 788, 48};
  const Rect ink = ink_bounds(f, title, DARK_BROWN);
  EXPECT_NEAR(ink.x + ink.w / 2, 800, 3);
  EXPECT_GT(count_colour(f, title, OFF_WHITE), 200);
}

TEST_F(EventScreenTest, LockedChoicesGreyWithTheirReason) {
  events::EventDraft event = event_with(3);
  event.choices[2] = locked_choice();
  const EventScreenLayout layout = event_screen_layout(1600, 1000, 3);

  const FrameImage f = draw(event, 0);
  expect_panel(f, layout.choice_panel(0), SELECTED);
  expect_panel(f, layout.choice_panel(2), LOCKED);
  const Rect locked = layout.choice_panel(2);
  EXPECT_GT(count_colour(f, Rect{locked.x + 75, locked.y + 15, 400, 24}, DEEP_SLATE), 50) << "greyed text";
  EXPECT_EQ(count_colour(f, Rect{locked.x + 75, locked.y + 15, 400, 24}, OFF_WHITE), 0);
  EXPECT_GT(count_colour(f, Rect{locked.x + 75, locked.y + 45, 300, 20}, DARK_RED), 50) << "lock line";
  // The padlock comes from the symbol face: drawn pixels right at the line's start.
  EXPECT_GT(16 * 20 - count_colour(f, Rect{locked.x + 75, locked.y + 45, 16, 20}, GRAY), 10);

  const FrameImage selected = draw(event, 2);
  expect_panel(selected, locked, LOCKED_SELECTED);
  expect_panel(selected, layout.choice_panel(0), UNSELECTED);
}

// A text of `length` characters, in words.
std::string long_text(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "westward across the wide river ";
  return text.substr(0, length);
}

TEST_F(EventScreenTest, LongTextsStayInsideTheirPanels) {
  // One column and two: every difference long texts make lies inside the panel of the
  // text, within its border.
  for (const std::size_t n : {3u, 5u}) {
    SCOPED_TRACE(n);
    events::EventDraft brief = event_with(n);
    brief.title.clear();
    brief.narrative.clear();
    for (events::Choice& choice : brief.choices) choice.text.clear();
    brief.choices[1] = locked_choice();
    brief.choices[1].text.clear();
    events::EventDraft wordy = event_with(n);
    wordy.title = long_text(300);
    wordy.narrative = long_text(3000);
    for (events::Choice& choice : wordy.choices) choice.text = long_text(200);
    wordy.choices[1] = locked_choice("itm_" + std::string(200, 'r'));
    wordy.choices[1].text = long_text(200);

    const FrameImage plain = draw(brief, 0);
    const FrameImage full = draw(wordy, 0);
    const EventScreenLayout l = event_screen_layout(1600, 1000, n);
    auto inside = [](Rect r, int border) { return Rect{r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border}; };
    std::vector<Rect> panels{inside(l.title_panel, 6), inside(l.narrative_panel, 6)};
    for (int i = 0; i < l.choice_count; ++i) panels.push_back(inside(l.choice_panel(i), i == 0 ? 6 : 4));
    EXPECT_TRUE(screen_checks::differences_inside(plain, full, panels));

    // The narrative fills its seven lines; the title, the choices and the lock line
    // show as far as they fit.
    const int line = ui().line_height(FontRole::BODY);
    EXPECT_GT(count_colour(full, Rect{70, l.narrative_text.y + 6 * line, 1460, line}, OFF_WHITE), 50);
    EXPECT_GT(count_colour(full, Rect{600, l.title_panel.y + 6, 400, 48}, OFF_WHITE), 100);
    const Rect first = l.choice_panel(0);
    EXPECT_GT(count_colour(full, Rect{first.x + 75, first.y + 15 + line, 300, line}, OFF_WHITE), 50)
        << "a second line where there is no lock line";
    const Rect locked = l.choice_panel(1);
    EXPECT_GT(count_colour(full, Rect{locked.x + 75, locked.y + 45, locked.w - 100, 16}, DARK_RED), 50);
    EXPECT_EQ(count_colour(full, Rect{locked.x + 75, locked.y + 37, locked.w - 100, 8}, DEEP_SLATE), 0)
        << "no second line runs into the lock line";
  }
}

TEST_F(EventScreenTest, SelectedAndLockedTextsRead) {
  events::EventDraft event = event_with(3);
  event.choices[2] = locked_choice();
  const FrameImage f = draw(event, 0);
  const EventScreenLayout layout = event_screen_layout(1600, 1000, 3);
  const Rect selected = layout.choice_panel(0);
  const Rect locked = layout.choice_panel(2);
  // Numbers are read inside the badge's centre disc, clear of its ring.
  auto number = [](Rect panel) { return Rect{panel.x + 24, panel.y + 24, 22, 22}; };
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{selected.x + 75, selected.y + 15, 500, 22}, BURNT_ORANGE),
            TEXT_CONTRAST);
  EXPECT_GE(screen_checks::strongest_contrast(f, number(selected), BURNT_ORANGE), LARGE_TEXT_CONTRAST);
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{locked.x + 75, locked.y + 45, 400, 16}, GRAY), TEXT_CONTRAST);
  EXPECT_GE(screen_checks::strongest_contrast(f, number(locked), BLACK), LARGE_TEXT_CONTRAST);
  // Selected, the locked choice's number stays dark grey on its grey centre.
  const FrameImage locked_selected = draw(event, 2);
  EXPECT_GE(screen_checks::strongest_contrast(locked_selected, number(locked), GRAY), LARGE_TEXT_CONTRAST);
}

TEST_F(EventScreenTest, SelectionOutOfRangeHighlightsNone) {
  const events::EventDraft event = event_with(4);
  const EventScreenLayout layout = event_screen_layout(1600, 1000, 4);
  for (const int selected : {-1, 4, 99}) {
    SCOPED_TRACE(selected);
    const FrameImage f = draw(event, selected);
    for (int i = 0; i < 4; ++i) expect_panel(f, layout.choice_panel(i), UNSELECTED);
  }
}

// The top border of the Resources panel, where the event screen's status row puts it.
Rect resources_top_border() {
  const Rect resources = status_panels_layout(1600, event_status_top(1000)).resources;
  return Rect{resources.x, resources.y, resources.w, 6};
}

TEST_F(EventScreenTest, StatusPanelsInTheEventVariant) {
  const FrameImage f = draw(event_with(7), 0);
  EXPECT_TRUE(all_colour(f, resources_top_border(), GOLD));
  EXPECT_TRUE(all_colour(f, Rect{1173, 808, 404, 174}, BLACK)) << "empty Controls panel";
}

TEST_F(EventScreenTest, DrawingItStartsTheTravelVideo) {
  ASSERT_NE(ui().travel_video(), nullptr);
  EXPECT_FALSE(ui().travel_video()->video_playing());
  draw(event_with(2), 0);
  EXPECT_TRUE(ui().travel_video()->video_playing());
}

TEST_F(EventScreenTest, HostileTextsDoNotStopTheScreen) {
  events::EventDraft event = event_with(2);
  event.title = std::string(5000, 'W');
  event.narrative = "\xff\xfe bad \x01\x02 bytes " + std::string(20000, 'x') + " \xe2\x82";
  // Appended, not added: GCC 12 warns wrongly about `std::string&& + "..."` at -O2.
  event.choices[0].text.assign(3000, 'y');
  event.choices[0].text += "\n\t\r";
  std::string locked_text(4000, 'z');
  locked_text += "\xc0\xaf";
  event.choices[1] = locked_choice(locked_text);
  const FrameImage f = draw(event, 1);
  EXPECT_EQ(f.width, 1600);
  EXPECT_TRUE(all_colour(f, resources_top_border(), GOLD));
}

TEST_F(EventScreenTest, NoChoicesAtAll) {
  const FrameImage f = draw(event_with(0), 0);
  const Rect header = event_screen_layout(1600, 1000, 0).header_panel;
  EXPECT_TRUE(all_colour(f, Rect{header.x, header.y, 4, header.h}, BRIGHT_YELLOW)) << "the header";
}

}  // namespace
}  // namespace wayfarrow::ui
