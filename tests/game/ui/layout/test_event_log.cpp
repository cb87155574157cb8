/*
 * Checks EventLog and the text form of LogCategory. An EventLog is a capped list of LogEntry
 * values plus a scroll offset that counts back from the newest entry. add_to_log appends and
 * resets the offset, and scroll_by moves the offset with saturation. clamp_and_window bounds the
 * offset and returns the index range of the visible entries.
 */
#include "game/ui/layout/event_log.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace wayfarrow::ui {
namespace {

// Adds entries "Entry 0" up to "Entry count-1", oldest first.
EventLog log_with(int count) {
  EventLog log;
  for (int i = 0; i < count; ++i) log.add_to_log("Entry " + std::to_string(i));
  return log;
}

TEST(EventLog, AddToLogKeepsEveryFieldAndTheCallersResourceOrder) {
  EventLog log;
  // Defaults are INFO, no deltas and not a day start, as the first equality shows.
  log.add_to_log("The journey begins.");
  // Not alphabetical: a sorting container would show money before water.
  const ResourceDeltas deltas{{"water", -4}, {"food", -8}, {"money", 10}, {"ammo", 0}};
  log.add_to_log("Day 2", LogCategory::WARNING, deltas, true);

  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries()[0], (LogEntry{"The journey begins.", LogCategory::INFO, {}, false}));
  EXPECT_EQ(log.entries()[1], (LogEntry{"Day 2", LogCategory::WARNING, deltas, true}));
}

// Past 50 the oldest entry is dropped. After Entry 0 through Entry 119, 120 additions, the front
// is Entry 70 (120 - 50).
TEST(EventLog, HoldsTheFiftyNewestEntries) {
  EventLog log = log_with(50);
  EXPECT_EQ(log.entries().front().text, "Entry 0");
  log.add_to_log("Entry 50");
  ASSERT_EQ(log.entries().size(), 50u);
  EXPECT_EQ(log.entries().front().text, "Entry 1");
  EXPECT_EQ(log.entries().back().text, "Entry 50");

  for (int i = 51; i < 120; ++i) log.add_to_log("Entry " + std::to_string(i));
  ASSERT_EQ(log.entries().size(), 50u);
  EXPECT_EQ(log.entries().front().text, "Entry 70");
}

// The offset goes back to 0 whether it was positive or negative.
TEST(EventLog, AnyAdditionReturnsTheViewToTheNewestEntries) {
  EventLog log = log_with(40);
  log.set_log_scroll_offset(12);
  log.add_to_log("News");
  EXPECT_EQ(log.log_scroll_offset(), 0);

  log.set_log_scroll_offset(-7);  // the wheel can push it below 0
  log.add_to_log("More news");
  EXPECT_EQ(log.log_scroll_offset(), 0);
}

// The offset is clamped into 0 to max(0, n - 25), and the window is n - 25 - offset to n - offset,
// cut at 0. For example, with 30 entries and offset 9, the largest allowed offset is 5, giving {0,
// 25}.
TEST(EventLog, ClampingPicksTheTwentyFiveEntryWindow) {
  struct Case {
    const char* name;
    int entries;
    int offset;
    int clamped;
    LogWindow window;
  };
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
    EXPECT_EQ(log.clamp_and_window(), c.window);
    EXPECT_EQ(log.log_scroll_offset(), c.clamped);
  }
}

// Additions stop at the int limits instead of wrapping: max - 1 plus 5 gives max, and min + 1 plus
// min gives min.
TEST(EventLog, ScrollingSaturatesInsteadOfOverflowing) {
  EventLog log;
  log.scroll_by(1);
  log.scroll_by(1);
  log.scroll_by(-3);
  EXPECT_EQ(log.log_scroll_offset(), -1);

  log.set_log_scroll_offset(std::numeric_limits<int>::max() - 1);
  log.scroll_by(5);
  EXPECT_EQ(log.log_scroll_offset(), std::numeric_limits<int>::max());
  log.set_log_scroll_offset(std::numeric_limits<int>::min() + 1);
  log.scroll_by(std::numeric_limits<int>::min());
  EXPECT_EQ(log.log_scroll_offset(), std::numeric_limits<int>::min());
}

// Names are lowercase and matched exactly. A different case, a trailing space, empty text or an
// unknown name all read as INFO.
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
  for (const char* other : {"", "Warning", "error", "DANGER", "success "}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(log_category_from_text(other), LogCategory::INFO);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
