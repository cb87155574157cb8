#include "shell/event_log_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using testing::all_colour;
using testing::BACKGROUND;
using testing::count_colour;
using testing::ink_bounds;

// The travel screen's placement of the panel in the 1600 x 1000 window.
constexpr int X = 802;
constexpr int WIDTH = 783;
constexpr int HEIGHT = 755;

class LogPanelTest : public testing::UiTest {
 protected:
  int h() { return ui().line_height(FontRole::TINY); }

  FrameImage draw() {
    draw_log_panel(ui(), log_, X, WIDTH, HEIGHT);
    return frame();
  }

  // Whether some pixel of the text band starting at `top` has `colour`.
  bool text_in_band(const FrameImage& f, int top, Rgba colour, int left = X + 20, int width = 700) {
    return count_colour(f, Rect{left, top, width, h()}, colour) > 0;
  }

  EventLog log_;
};

TEST_F(LogPanelTest, FramesTheLogWithTitleAndScrollHint) {
  const FrameImage f = draw();
  // A thick gold border inside (802, 15, 783, 755) around a black fill.
  EXPECT_TRUE(all_colour(f, Rect{X, 15, WIDTH, 6}, GOLD));
  EXPECT_TRUE(all_colour(f, Rect{X, 15, 6, HEIGHT}, GOLD));
  EXPECT_TRUE(all_colour(f, Rect{X, 15 + HEIGHT - 5, WIDTH, 5}, GOLD));
  EXPECT_EQ(f.at(X + 6, 15 + 6), (Rgba{30, 30, 30}));
  EXPECT_EQ(f.at(X + WIDTH / 2, 500), BLACK);
  EXPECT_EQ(f.at(X - 1, 100), BACKGROUND);
  EXPECT_EQ(f.at(X + 100, 15 + HEIGHT), BACKGROUND);
  // "Event Log" from (822, 30), the corner from x + width - 90 on left free.
  const Rect title = ink_bounds(f, Rect{X + 8, 23, WIDTH - 16, 45}, BLACK);
  EXPECT_GE(title.x, X + 20);
  EXPECT_LE(title.x, X + 24);
  EXPECT_GE(title.y, 30);
  EXPECT_LT(title.x + title.w, X + WIDTH - 90);
  EXPECT_GT(count_colour(f, title, BRIGHT_YELLOW), 0);
  // The hint is centred at (1193, 745) in grey.
  const Rect hint = ink_bounds(f, Rect{X + 8, 745 - h(), WIDTH - 16, 2 * h()}, BLACK);
  EXPECT_NEAR(hint.x + hint.w / 2, 1193, 2);
  EXPECT_NEAR(hint.y + hint.h / 2, 745, 3);
  EXPECT_GT(count_colour(f, hint, GRAY), 0);
}

TEST_F(LogPanelTest, LaysEntriesOutWithSeparatorsColoursAndResourceRows) {
  log_.add_to_log("The journey begins.");
  log_.add_to_log("Day 2: the wagon rolls on.", LogCategory::INFO,
                  {{"food", -8}, {"water", -4}, {"ammo", 0}, {"money", 0}}, true);
  log_.add_to_log("Water is running low.", LogCategory::WARNING);
  log_.add_to_log("A wheel broke.", LogCategory::DANGER);
  log_.add_to_log("Traded for coins.", LogCategory::SUCCESS, {{"food", 0}, {"water", 0}, {"ammo", 0}, {"money", 10}});
  log_.add_to_log("All quiet.", LogCategory::INFO, {{"food", 0}, {"water", 0}, {"ammo", 0}, {"money", 0}});
  log_.add_to_log("The end.");
  const FrameImage f = draw();
  const int H = h();

  // Entry 0 at y 70; one-line entries take h + 7.
  EXPECT_TRUE(text_in_band(f, 70, OFF_WHITE));
  int y = 70 + H + 7;

  // Entry 1 opens a day: a grey separator 5 pixels above where it begins, from
  // x + 20 to x + width - 20, and its text 10 pixels lower.
  EXPECT_TRUE(all_colour(f, Rect{X + 20, y - 5, WIDTH - 39, 1}, GRAY));
  EXPECT_EQ(f.at(X + 19, y - 5), BLACK);
  EXPECT_EQ(f.at(X + WIDTH - 19, y - 5), BLACK);
  y += 10;
  EXPECT_TRUE(text_in_band(f, y, OFF_WHITE));
  y += H + 4;
  // Its resource row: food icon at x + 40 with "-8" in red at x + 60, water icon at
  // x + 120 with "-4" at x + 140; ammo and money changes of 0 take no room.
  const int row = y;
  EXPECT_EQ(f.at(X + 40 + 4, row - 2 + 8), DARK_BROWN);   // the food icon's patch
  EXPECT_EQ(f.at(X + 40 + 12, row - 2 + 10), TAN);        // and its sack
  EXPECT_EQ(f.at(X + 120 + 8, row - 2 + 10), RIVER_BLUE); // the water drop
  EXPECT_TRUE(text_in_band(f, row, RED, X + 60, 50));
  EXPECT_TRUE(text_in_band(f, row, RED, X + 140, 50));
  const Rect minus_eight = ink_bounds(f, Rect{X + 58, row, 55, H}, BLACK);
  EXPECT_NEAR(minus_eight.x, X + 60, 2);
  EXPECT_TRUE(all_colour(f, Rect{X + 200, row - 4, 300, 22}, BLACK));
  y += 22 + 3;

  // Entries 2 and 3: warning in orange, danger in red.
  EXPECT_TRUE(text_in_band(f, y, ORANGE));
  EXPECT_FALSE(text_in_band(f, y, OFF_WHITE));
  y += H + 7;
  EXPECT_TRUE(text_in_band(f, y, RED));
  y += H + 7;

  // Entry 4: success in green, and "+10" in green where no money icon is drawn.
  EXPECT_TRUE(text_in_band(f, y, GREEN));
  y += H + 4;
  EXPECT_TRUE(all_colour(f, Rect{X + 40, y - 4, 18, 20}, BLACK));
  EXPECT_TRUE(text_in_band(f, y, GREEN, X + 60, 50));
  y += 22 + 3;

  // Entry 5: all changes 0: the row stays empty but takes its 22 pixels.
  EXPECT_TRUE(text_in_band(f, y, OFF_WHITE));
  y += H + 4;
  EXPECT_TRUE(all_colour(f, Rect{X + 20, y, 600, 22}, BLACK));
  y += 22 + 3;

  // Entry 6 starts right after.
  EXPECT_TRUE(text_in_band(f, y, OFF_WHITE));
  EXPECT_TRUE(all_colour(f, Rect{X + 20, y + H + 2, 700, 100}, BLACK));
}

TEST_F(LogPanelTest, LongEntriesWrapInsideThePanel) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "westward ";
  log_.add_to_log(text);
  log_.add_to_log("Next.");
  const FrameImage f = draw();
  const int lines = static_cast<int>(ui().draw_text(text, FontRole::TINY, OFF_WHITE, 0, 0, TextAnchor::TOP_LEFT,
                                                    WIDTH - 40) / h());
  ASSERT_GT(lines, 1);
  const Rect ink = ink_bounds(f, Rect{X + 8, 70, WIDTH - 16, lines * h()}, BLACK);
  EXPECT_GE(ink.x, X + 20);
  EXPECT_LE(ink.x + ink.w, X + WIDTH - 20);
  // The next entry starts below all the lines.
  EXPECT_TRUE(text_in_band(f, 70 + lines * h() + 7, OFF_WHITE));
}

TEST_F(LogPanelTest, DrawingClampsTheOffsetAndShowsTheChosenWindow) {
  for (int i = 0; i < 30; ++i) log_.add_to_log("Entry " + std::to_string(i), i == 0 ? LogCategory::SUCCESS : LogCategory::INFO);
  log_.set_log_scroll_offset(9);
  const FrameImage f = draw();
  EXPECT_EQ(log_.log_scroll_offset(), 5);
  // The oldest 25 show: entry 0 (green) first.
  EXPECT_TRUE(text_in_band(f, 70, GREEN));

  log_.set_log_scroll_offset(-3);
  const FrameImage newest = draw();
  EXPECT_EQ(log_.log_scroll_offset(), 0);
  EXPECT_FALSE(text_in_band(newest, 70, GREEN));
  EXPECT_TRUE(text_in_band(newest, 70, OFF_WHITE));
}

// A log as the frame benchmark's travel scene writes it: the opening lines, then days
// of travel with warnings and trader events, past the 50-entry limit.
EventLog journey_log() {
  EventLog log;
  log.add_to_log("The wagons are packed. Your family stands at the edge of Independence, Missouri, gazing westward.",
                 LogCategory::SUCCESS);
  log.add_to_log("4 souls brave enough to chase the promise of Oregon. The trail awaits.");
  log.add_to_log("'It's 2,000 miles to Oregon City,' the guide warns. 'May fortune favor you.'");
  for (int day = 2; day <= 23; ++day) {
    log.add_to_log("Day " + std::to_string(day) + ": Another " + std::to_string(12 + day % 7) +
                       " miles closer to Oregon.",
                   LogCategory::INFO, {{"food", -8}, {"water", -4}, {"ammo", 0}, {"money", 0}}, true);
    if (day >= 18) log.add_to_log("Water running low. Must find a creek.", LogCategory::WARNING);
    if (day == 21) log.add_to_log("Tom looks pale and weak. Health declining.", LogCategory::WARNING);
    if (day % 6 == 0) {
      log.add_to_log("Event: Traveling Trader");
      log.add_to_log("You chose: Buy food (25 coins)");
      log.add_to_log("You purchase food supplies from the trader at a premium price.", LogCategory::SUCCESS,
                     {{"food", 40}, {"water", 0}, {"ammo", 0}, {"money", -25}});
    }
    if (day == 22) {
      log.add_to_log("The rainwater collected debris and someone gets sick from drinking it.", LogCategory::DANGER,
                     {{"food", -4}});
    }
  }
  return log;
}

// Where the entries end: 40 above the panel's height argument. The scroll hint lies
// below, centred at height - 10.
constexpr int STOP_LINE = HEIGHT - 40;

TEST_F(LogPanelTest, TheNewestEntryShowsAtTheBottomOfTallLogs) {
  struct Case {
    const char* name;
    EventLog log;
  };
  EventLog travel_days;
  for (int day = 1; day <= 50; ++day) {
    travel_days.add_to_log("Day " + std::to_string(day) + ": Another 14 miles closer to Oregon.", LogCategory::INFO,
                           {{"food", -8}, {"water", -4}, {"ammo", 0}, {"money", 0}}, true);
  }
  travel_days.add_to_log("Day 51: the newest line.", LogCategory::SUCCESS);
  EventLog journey = journey_log();
  journey.add_to_log("Day 24: the newest line.", LogCategory::SUCCESS);
  Case cases[] = {{"fifty travel days", std::move(travel_days)}, {"the benchmark's journey", std::move(journey)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_ = std::move(c.log);
    fill(ui().renderer(), BACKGROUND);
    const FrameImage f = draw();
    // The lowest line drawn is the newest entry's, in green, above the stop line.
    const Rect ink = ink_bounds(f, Rect{X + 8, 60, WIDTH - 16, STOP_LINE - 60}, BLACK);
    ASSERT_GT(ink.h, 0);
    const int bottom = ink.y + ink.h;
    EXPECT_LE(bottom, STOP_LINE);
    EXPECT_GT(count_colour(f, Rect{X + 20, bottom - h(), WIDTH - 40, h()}, GREEN), 0) << "the newest entry";
    // Between the stop line and the hint the panel stays black.
    EXPECT_TRUE(all_colour(f, Rect{X + 8, STOP_LINE, WIDTH - 16, 745 - h() / 2 - 1 - STOP_LINE}, BLACK));
  }
}

TEST_F(LogPanelTest, ScrollingBackShowsEveryEntryAndStopsAtTheOldest) {
  // Fifty travel days, one of them (day 1, the oldest) in green.
  for (int day = 1; day <= 50; ++day) {
    log_.add_to_log("Day " + std::to_string(day), day == 1 ? LogCategory::SUCCESS : LogCategory::INFO,
                    {{"food", -8}}, true);
  }
  const int step = h() + 39;
  const int fitting = (STOP_LINE - 70) / step;
  // Each scroll step moves one entry; the oldest reaches the top after 50 - fitting.
  log_.set_log_scroll_offset(1000);
  const FrameImage oldest = draw();
  EXPECT_EQ(log_.log_scroll_offset(), 50 - fitting);
  EXPECT_TRUE(text_in_band(oldest, 80, GREEN)) << "day 1 at the top";

  log_.set_log_scroll_offset(50 - fitting - 1);
  const FrameImage one_later = draw();
  EXPECT_FALSE(text_in_band(one_later, 80, GREEN));
  EXPECT_TRUE(text_in_band(one_later, 80, OFF_WHITE));
}

TEST_F(LogPanelTest, AnEntryTallerThanThePanelShowsItsTopPart) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += "westward ";
  log_.add_to_log("Older entry.", LogCategory::SUCCESS);
  log_.add_to_log(text, LogCategory::WARNING);
  const FrameImage f = draw();
  // It starts at the top, fills the panel and is cut at the stop line.
  EXPECT_TRUE(text_in_band(f, 70, ORANGE));
  EXPECT_GT(count_colour(f, Rect{X + 20, STOP_LINE - 2 * h(), WIDTH - 40, 2 * h()}, ORANGE), 0);
  EXPECT_EQ(count_colour(f, Rect{X + 8, 60, WIDTH - 16, STOP_LINE - 60}, GREEN), 0) << "the older entry waits";
  // Nothing of it below the stop line: the scroll hint is clear.
  EXPECT_EQ(count_colour(f, Rect{X + 8, STOP_LINE, WIDTH - 16, HEIGHT + 15 - 6 - STOP_LINE}, ORANGE), 0);
  const Rect hint = ink_bounds(f, Rect{X + 8, STOP_LINE, WIDTH - 16, HEIGHT + 15 - 6 - STOP_LINE}, BLACK);
  EXPECT_NEAR(hint.x + hint.w / 2, 1193, 2);
  EXPECT_GT(count_colour(f, hint, GRAY), 0);

  // One step back, the older entry shows.
  log_.set_log_scroll_offset(1);
  EXPECT_TRUE(text_in_band(draw(), 70, GREEN));
}

}  // namespace
}  // namespace wayfarrow::ui
