/*
 * Exercises EventLog: appending entries, keeping only the fifty newest, and turning a scroll
 * offset and per-entry pixel heights into the window of entries to draw. Offset 0 shows the newest
 * entry at the bottom of the panel, and each step up shows the window ending one entry earlier.
 * clamp_and_window returns the window and also writes the clamped offset back into the log. The
 * free functions max_log_scroll_offset and log_window compute the same window from the heights
 * alone. scroll_by saturates at the int limits, and category text converts both ways, with any
 * unknown text read as INFO.
 */
#include "core/layout/event_log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace wayfarrow::ui {
namespace {

// Entry i holds the text "Entry i" until the cap of fifty drops the oldest entries.
EventLog log_with(int count) {
  EventLog log;
  for (int i = 0; i < count; ++i) log.add_to_log("Entry " + std::to_string(i));
  return log;
}

TEST(EventLog, AddToLogKeepsEveryFieldAndTheCallersResourceOrder) {
  EventLog log;
  log.add_to_log("The journey begins.");
  // Not alphabetical: a sorting container would show money before water.
  const ResourceDeltas deltas{{"water", -4}, {"food", -8}, {"money", 10}, {"ammo", 0}};
  log.add_to_log("Day 2", LogCategory::WARNING, deltas, true);

  ASSERT_EQ(log.entries().size(), 2u);
  // The one-argument form gives INFO, no deltas and false.
  EXPECT_EQ(log.entries()[0], (LogEntry{"The journey begins.", LogCategory::INFO, {}, false}));
  EXPECT_EQ(log.entries()[1], (LogEntry{"Day 2", LogCategory::WARNING, deltas, true}));
}

TEST(EventLog, HoldsTheFiftyNewestEntries) {
  EventLog log = log_with(50);
  EXPECT_EQ(log.entries().front().text, "Entry 0");
  // The fifty-first addition drops Entry 0, so the front moves to Entry 1.
  log.add_to_log("Entry 50");
  ASSERT_EQ(log.entries().size(), 50u);
  EXPECT_EQ(log.entries().front().text, "Entry 1");
  EXPECT_EQ(log.entries().back().text, "Entry 50");

  // After 120 additions in all, the fifty newest are Entry 70 to Entry 119.
  for (int i = 51; i < 120; ++i) log.add_to_log("Entry " + std::to_string(i));
  ASSERT_EQ(log.entries().size(), 50u);
  EXPECT_EQ(log.entries().front().text, "Entry 70");
}

TEST(EventLog, AnyAdditionReturnsTheViewToTheNewestEntries) {
  EventLog log = log_with(40);
  log.set_log_scroll_offset(12);
  log.add_to_log("News");
  EXPECT_EQ(log.log_scroll_offset(), 0);

  // A negative offset is reset to 0 by an addition just as a positive one is.
  log.set_log_scroll_offset(-7);  // the wheel can push it below 0
  log.add_to_log("More news");
  EXPECT_EQ(log.log_scroll_offset(), 0);
}

// The log panel of the travel screen has 645 pixels for its entries.
constexpr int PANEL_ROOM = 645;

// Expands (count, height) runs into one flat list; for example, {{2, 20}, {1, 2000}} gives 20, 20,
// 2000.
std::vector<int> heights_of(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> heights;
  for (const auto& [count, height] : runs) heights.insert(heights.end(), static_cast<std::size_t>(count), height);
  return heights;
}

TEST(EventLog, ShortEntriesShowTwentyFiveAtMost) {
  // Entries of 20 pixels: 25 of them take 500 of the 645, so the count decides.
  struct Case {
    const char* name;
    int entries;
    int offset;
    int clamped;
    // A half-open range of entry indices, [first, end).
    LogWindow window;
  };
  // With 30 entries the largest offset is 30 - 25 = 5, so offset 9 clamps to 5. Offset 1 ends the
  // window one entry early, giving {4, 29}.
  const Case cases[] = {
      {"30 entries, scrolled to 9: clamped to 5, the oldest 25", 30, 9, 5, {0, 25}},
      {"30 entries at the newest", 30, 0, 0, {5, 30}},
      {"30 entries one back", 30, 1, 1, {4, 29}},
      {"25 entries show whole", 25, 3, 0, {0, 25}},
      {"fewer than 25 show whole", 3, 2, 0, {0, 3}},
      {"an empty log", 0, 4, 0, {0, 0}},
      {"a negative offset (the wheel) clamps to 0", 30, -3, 0, {5, 30}},
      {"50 entries at the oldest", 50, 25, 25, {0, 25}},
      {"50 entries, far past the oldest", 50, std::numeric_limits<int>::max(), 25, {0, 25}},
      {"50 entries, far below 0", 50, std::numeric_limits<int>::min(), 0, {25, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog log = log_with(c.entries);
    log.set_log_scroll_offset(c.offset);
    // Every entry is 20 high, so room never limits the window; only the cap of 25 does.
    EXPECT_EQ(log.clamp_and_window(heights_of({{c.entries, 20}}), PANEL_ROOM), c.window);
    EXPECT_EQ(log.log_scroll_offset(), c.clamped);
  }
}

TEST(EventLog, TallEntriesArePickedBackFromTheNewestByTheRoomTheyTake) {
  struct Case {
    const char* name;
    std::vector<int> heights;
    int offset;
    int clamped;
    LogWindow window;
  };
  // The worked sums: 5 × 129 = 645 fits exactly, while 4 × 129 + 130 = 646 drops the oldest. In
  // the mixed case, ten entries of 20 and two of 300 take 800 pixels, so only one 300 fits (500).
  // Nine back, the window ends at index 4, and 20 + 300 + 300 = 620 fits. The largest offset is
  // 11, the first that shows index 0; offset 12 would only show less. An entry taller than the
  // panel is still shown, on its own.
  const Case cases[] = {
      // Fifty travel days of 52 pixels: twelve fit (624), the newest at the bottom.
      {"travel days at the newest", heights_of({{50, 52}}), 0, 0, {38, 50}},
      {"travel days one back", heights_of({{50, 52}}), 1, 1, {37, 49}},
      // The oldest shows at the top from offset 38 on; larger offsets clamp there.
      {"travel days at the oldest", heights_of({{50, 52}}), 38, 38, {0, 12}},
      {"travel days far past the oldest", heights_of({{50, 52}}), 45, 38, {0, 12}},
      {"exactly the room", heights_of({{5, 129}}), 0, 0, {0, 5}},
      {"one pixel over the room", heights_of({{4, 129}, {1, 130}}), 0, 0, {1, 5}},
      // Short entries after tall ones: the window stops at the first that no longer fits.
      {"mixed heights", heights_of({{3, 300}, {10, 20}}), 0, 0, {2, 13}},
      {"mixed heights, nine back", heights_of({{3, 300}, {10, 20}}), 9, 9, {1, 4}},
      {"mixed heights at the oldest", heights_of({{3, 300}, {10, 20}}), 12, 11, {0, 2}},
      {"an entry taller than the panel stands alone", heights_of({{2, 20}, {1, 2000}}), 0, 0, {2, 3}},
      {"behind it the shorter ones show again", heights_of({{2, 20}, {1, 2000}}), 1, 1, {0, 2}},
      {"one entry taller than the panel", heights_of({{1, 5000}}), 3, 0, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log holds as many entries as there are heights, so the window indices match the entries.
    EventLog log = log_with(static_cast<int>(c.heights.size()));
    log.set_log_scroll_offset(c.offset);
    EXPECT_EQ(log.clamp_and_window(c.heights, PANEL_ROOM), c.window);
    EXPECT_EQ(log.log_scroll_offset(), c.clamped);
  }
}

TEST(EventLog, ScrollingBackReachesEveryEntry) {
  // Whatever the heights, walking the offset from 0 to its largest value shows every
  // entry in some window, the newest at offset 0 and the oldest at the largest.
  const std::vector<std::vector<int>> logs = {
      heights_of({{50, 52}}), heights_of({{10, 400}, {40, 13}}), heights_of({{25, 900}}),
      heights_of({{7, 20}, {1, 700}, {42, 39}})};
  for (const std::vector<int>& heights : logs) {
    const int largest = max_log_scroll_offset(heights, PANEL_ROOM);
    std::vector<bool> seen(heights.size(), false);
    for (int offset = 0; offset <= largest; ++offset) {
      const LogWindow w = log_window(heights, PANEL_ROOM, offset);
      // The window is never empty at any offset up to the largest, even when one entry is taller
      // than the panel.
      ASSERT_LT(w.first, w.end);
      for (std::size_t i = w.first; i < w.end; ++i) seen[i] = true;
    }
    EXPECT_EQ(log_window(heights, PANEL_ROOM, 0).end, heights.size());
    EXPECT_EQ(log_window(heights, PANEL_ROOM, largest).first, 0u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
  }
}

TEST(EventLog, ScrollingSaturatesInsteadOfOverflowing) {
  EventLog log;
  // Offsets add up: 1 + 1 - 3 gives -1, with no clamping until a window is computed.
  log.scroll_by(1);
  log.scroll_by(1);
  log.scroll_by(-3);
  EXPECT_EQ(log.log_scroll_offset(), -1);

  log.set_log_scroll_offset(std::numeric_limits<int>::max() - 1);
  log.scroll_by(5);
  EXPECT_EQ(log.log_scroll_offset(), std::numeric_limits<int>::max());
  log.set_log_scroll_offset(std::numeric_limits<int>::min() + 1);
  // Adding INT_MIN to INT_MIN + 1 would overflow, so the result stops at INT_MIN.
  log.scroll_by(std::numeric_limits<int>::min());
  EXPECT_EQ(log.log_scroll_offset(), std::numeric_limits<int>::min());
}

TEST(LogCategory, TextValuesRoundTripAndUnknownTextReadsAsInfo) {
  struct Case {
    LogCategory category;
    const char* text;
  };
  for (const Case c : {Case{LogCategory::INFO, "info"}, Case{LogCategory::WARNING, "warning"},
                       Case{LogCategory::DANGER, "danger"}, Case{LogCategory::SUCCESS, "success"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_text(c.category), c.text);
    EXPECT_EQ(log_category_from_text(c.text), c.category);
  }
  // Matching is exact and case-sensitive: a different case or a trailing space reads as INFO.
  for (const char* other : {"", "Warning", "error", "DANGER", "success "}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(log_category_from_text(other), LogCategory::INFO);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
