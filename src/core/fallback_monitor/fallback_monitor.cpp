/*
 * Counts fallback reports per kind through one private record helper, which filters by source and
 * bumps the chosen counter under the monitor's mutex. The offline latch and every getter take the
 * same mutex for one read or write, so a reader never sees a half-written reason.
 */
#include "core/fallback_monitor/fallback_monitor.hpp"

namespace wayfarrow::monitor {

namespace {

// Compared exactly, so "Fallback" counts nothing.
constexpr std::string_view FALLBACK_SOURCE = "fallback";

}  // namespace

// counter refers to one of the two count fields, and it is changed only under the lock.
void FallbackMonitor::record(std::int64_t& counter, std::string_view source,
                             std::optional<std::string_view> reason) {
  // Exact and case-sensitive; other sources return before the mutex is taken.
  if (source != FALLBACK_SOURCE) return;
  const std::lock_guard lock(mutex_);
  ++counter;
  // An absent or empty reason keeps the previous one, so the last reason is the latest non-empty
  // text of either kind.
  if (reason && !reason->empty()) last_reason_ = std::string(*reason);
}

void FallbackMonitor::record_event(std::string_view source, std::optional<std::string_view> reason) {
  record(event_fallbacks_, source, reason);
}

void FallbackMonitor::record_resolution(std::string_view source, std::optional<std::string_view> reason) {
  record(resolution_fallbacks_, source, reason);
}

void FallbackMonitor::mark_offline_notified() {
  const std::lock_guard lock(mutex_);
  offline_notified_ = true;
}

bool FallbackMonitor::should_notify_offline() const {
  const std::lock_guard lock(mutex_);
  return !offline_notified_;
}

std::int64_t FallbackMonitor::event_fallbacks() const {
  const std::lock_guard lock(mutex_);
  return event_fallbacks_;
}

std::int64_t FallbackMonitor::resolution_fallbacks() const {
  const std::lock_guard lock(mutex_);
  return resolution_fallbacks_;
}

bool FallbackMonitor::offline_notified() const {
  const std::lock_guard lock(mutex_);
  return offline_notified_;
}

std::optional<std::string> FallbackMonitor::last_reason() const {
  const std::lock_guard lock(mutex_);
  // Returns a copy taken under the lock.
  return last_reason_;
}

}  // namespace wayfarrow::monitor
