/*
 * Keeps the game's log entries with a scroll offset counted in entries back from the newest, and
 * maps that offset to the slice of at most MAX_VISIBLE entries shown.
 */
#include "game/ui/layout/event_log.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace wayfarrow::ui {

std::string_view to_text(LogCategory category) {
  switch (category) {
    case LogCategory::INFO:
      return "info";
    case LogCategory::WARNING:
      return "warning";
    case LogCategory::DANGER:
      return "danger";
    case LogCategory::SUCCESS:
      return "success";
  }
  // A value outside the listed categories falls back to "info", just as log_category_from_text
  // maps any unknown text to INFO.
  return "info";
}

LogCategory log_category_from_text(std::string_view text) {
  if (text == "warning") return LogCategory::WARNING;
  if (text == "danger") return LogCategory::DANGER;
  if (text == "success") return LogCategory::SUCCESS;
  return LogCategory::INFO;
}

int max_log_scroll_offset(std::size_t entry_count) {
  if (entry_count <= EventLog::MAX_VISIBLE) return 0;
  const std::size_t beyond = entry_count - EventLog::MAX_VISIBLE;
  // Capped at the int maximum so a huge entry count cannot overflow the cast.
  return static_cast<int>(std::min<std::size_t>(beyond, std::numeric_limits<int>::max()));
}

LogWindow log_window(std::size_t entry_count, int clamped_offset) {
  if (entry_count <= EventLog::MAX_VISIBLE) return LogWindow{0, entry_count};
  // Example: 30 entries at offset 5 end the window at entry 25 and start it MAX_VISIBLE entries
  // earlier.
  const auto offset = static_cast<std::size_t>(std::clamp(clamped_offset, 0, max_log_scroll_offset(entry_count)));
  const std::size_t end = entry_count - offset;
  return LogWindow{end - EventLog::MAX_VISIBLE, end};
}

void EventLog::add_to_log(std::string message, LogCategory category, ResourceDeltas resources,
                          bool is_day_start) {
  entries_.push_back(LogEntry{std::move(message), category, std::move(resources), is_day_start});
  while (entries_.size() > MAX_ENTRIES) entries_.pop_front();
  log_scroll_offset_ = 0;
}

void EventLog::scroll_by(int delta) {
  // Computed in long long and clamped to the int range so repeated scrolling cannot overflow; the
  // range of the entries is applied later by clamp_and_window.
  const long long moved = static_cast<long long>(log_scroll_offset_) + delta;
  log_scroll_offset_ = static_cast<int>(std::clamp<long long>(
      moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LogWindow EventLog::clamp_and_window() {
  log_scroll_offset_ = std::clamp(log_scroll_offset_, 0, max_log_scroll_offset(entries_.size()));
  return log_window(entries_.size(), log_scroll_offset_);
}

}  // namespace wayfarrow::ui
