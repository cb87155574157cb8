#pragma once
// The event log: the running story of the journey as the player reads it. The
// controller owns one EventLog for the whole run (it survives a restart) and writes to
// it with add_to_log; the travel screen shows it through draw_log_panel. This is the
// pure data half: the 50 newest entries, the scroll offset and the choice of the window
// of at most 25 entries that the panel shows, picked backwards from the newest entry by
// the room they take, so that offset 0 always shows the newest entry. Main thread only;
// nothing is locked.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

// Picks the colour of an entry's text. Text values: "info", "warning", "danger",
// "success".
enum class LogCategory { INFO, WARNING, DANGER, SUCCESS, LANDMARK };

std::string_view to_text(LogCategory category);

// The category named by `text`; any other text reads as INFO, the way an unknown
// category is shown.
LogCategory log_category_from_text(std::string_view text);

// One resource change shown under an entry: a GameState resource name ("food",
// "water", "ammo", "money") and its signed change.
struct ResourceDelta {
  std::string name;
  int amount = 0;
  friend bool operator==(const ResourceDelta&, const ResourceDelta&) = default;
};

// Resource changes in the caller's order, which is also the order of display; callers
// give food, water, ammo, money.
using ResourceDeltas = std::vector<ResourceDelta>;

struct LogEntry {
  std::string text;
  LogCategory category = LogCategory::INFO;
  ResourceDeltas resources;
  bool is_day_start = false;  // a separator line is drawn above the entry
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// Which entries the log panel shows: positions [first, end) counted from the oldest.
struct LogWindow {
  std::size_t first = 0;
  std::size_t end = 0;
  friend bool operator==(const LogWindow&, const LogWindow&) = default;
};

// The window that ends `offset` entries before the newest (an offset already clamped
// into [0, max_log_scroll_offset]): walking back from its last entry, as many entries as
// fit into `available` pixels, at most 25. `heights` are the entries' heights in
// pixels, oldest first. The window always holds its last entry, so an entry taller than
// the panel shows on its own (its top part). Empty for an empty log.
LogWindow log_window(const std::vector<int>& heights, int available, int clamped_offset);

// The largest useful scroll offset: the smallest one whose window starts at the oldest
// entry, so that scrolling back reaches every entry the log holds and stops there.
int max_log_scroll_offset(const std::vector<int>& heights, int available);

class EventLog {
 public:
  static constexpr std::size_t MAX_ENTRIES = 50;
  static constexpr std::size_t MAX_VISIBLE = 25;

  // Appends an entry, drops the oldest beyond 50, and returns the view to the newest
  // entries (offset 0).
  void add_to_log(std::string message, LogCategory category = LogCategory::INFO,
                  ResourceDeltas resources = {}, bool is_day_start = false);

  // Oldest first, at most 50.
  const std::deque<LogEntry>& entries() const { return entries_; }

  // How many entries the view is moved back from the newest; 0 shows the newest at the
  // bottom of the window. Up and Down arrows and the mouse wheel move it freely (even
  // out of range, negative included); the panel clamps it when it is drawn.
  int log_scroll_offset() const { return log_scroll_offset_; }
  void set_log_scroll_offset(int offset) { log_scroll_offset_ = offset; }

  // Moves the offset by `delta`, saturating at the ends of int so that a flood of wheel
  // events cannot overflow it.
  void scroll_by(int delta);

  // Clamps the stored offset into [0, max] and returns the window it selects, for
  // entries of `heights` pixels (one per entry, oldest first) in a panel that has
  // `available` pixels for them. draw_log_panel calls this once per drawn frame.
  LogWindow clamp_and_window(const std::vector<int>& heights, int available);

 private:
  std::deque<LogEntry> entries_;
  int log_scroll_offset_ = 0;
};

}  // namespace wayfarrow::ui
