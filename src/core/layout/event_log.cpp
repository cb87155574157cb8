/*
 * Maps log categories to and from text, and picks the entries the log panel shows. log_window
 * walks back from the entry `offset` places before the newest, adding heights until the panel is
 * full or 25 entries are taken. max_log_scroll_offset raises the offset until that window reaches
 * the oldest entry. EventLog keeps at most 50 entries and a free scroll offset, which
 * clamp_and_window brings into range before it picks the window.
 */
#include "core/layout/event_log.hpp"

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
    case LogCategory::LANDMARK:
      return "landmark";
  }
  // Reached only for a value outside the listed enumerators.
  return "info";
}

LogCategory log_category_from_text(std::string_view text) {
  if (text == "warning") return LogCategory::WARNING;
  if (text == "danger") return LogCategory::DANGER;
  if (text == "success") return LogCategory::SUCCESS;
  if (text == "landmark") return LogCategory::LANDMARK;
  return LogCategory::INFO;
}

LogWindow log_window(const std::vector<int>& heights, int available, int clamped_offset) {
  const std::size_t count = heights.size();
  if (count == 0) return LogWindow{};
  // Example: with 10 entries, offset 12 clamps to 9, so end is 1 and the window holds only the
  // oldest entry.
  const auto offset = static_cast<std::size_t>(std::clamp<long long>(clamped_offset, 0, static_cast<long long>(count) - 1));
  const std::size_t end = count - offset;
  std::size_t first = end - 1;
  // Negative heights count as 0. The last entry is taken before any room check, so it shows even
  // when it alone exceeds `available`.
  long long used = std::max(heights[first], 0);
  while (first > 0 && end - first < EventLog::MAX_VISIBLE) {
    const long long next = used + std::max(heights[first - 1], 0);
    if (next > available) break;
    used = next;
    --first;
  }
  return LogWindow{first, end};
}

int max_log_scroll_offset(const std::vector<int>& heights, int available) {
  // The window's start only moves toward the oldest entry as the offset grows.
  int offset = 0;
  // The offset stops at count - 1 at most, the point where the window ends at the oldest entry.
  while (static_cast<std::size_t>(offset) + 1 < heights.size() &&
         log_window(heights, available, offset).first > 0) {
    ++offset;
  }
  return offset;
}

void EventLog::add_to_log(std::string message, LogCategory category, ResourceDeltas resources,
                          bool is_day_start) {
  entries_.push_back(LogEntry{std::move(message), category, std::move(resources), is_day_start});
  while (entries_.size() > MAX_ENTRIES) entries_.pop_front();
  log_scroll_offset_ = 0;
}

void EventLog::scroll_by(int delta) {
  // Summing in long long cannot overflow for two ints; the clamp then brings the result back into
  // int range.
  const long long moved = static_cast<long long>(log_scroll_offset_) + delta;
  log_scroll_offset_ = static_cast<int>(std::clamp<long long>(
      moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LogWindow EventLog::clamp_and_window(const std::vector<int>& heights, int available) {
  log_scroll_offset_ = std::clamp(log_scroll_offset_, 0, max_log_scroll_offset(heights, available));
  return log_window(heights, available, log_scroll_offset_);
}

}  // namespace wayfarrow::ui
