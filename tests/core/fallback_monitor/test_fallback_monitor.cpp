/*
 * Tests FallbackMonitor, which counts event and resolution fallbacks, keeps the latest non-empty
 * reason, and latches a one-time offline notice. The last test calls it from two threads at once
 * and expects exact totals.
 */
#include "core/fallback_monitor/fallback_monitor.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using wayfarrow::monitor::FallbackMonitor;

TEST(FallbackMonitor, OnlyTheExactFallbackSourceCounts) {
  FallbackMonitor monitor;
  // Only the exact source "fallback" counts. A different case, trailing whitespace or the empty
  // string is ignored, and the reasons passed with them are not kept.
  for (const char* source : {"gemini", "unknown", "Fallback", "", "fallback "}) {
    monitor.record_event(source, "offline");
    monitor.record_resolution(source, "offline");
  }
  EXPECT_EQ(monitor.event_fallbacks(), 0);
  EXPECT_EQ(monitor.resolution_fallbacks(), 0);
  EXPECT_FALSE(monitor.last_reason().has_value());
}

TEST(FallbackMonitor, CountsAndKeepsTheLatestNonEmptyReason) {
  FallbackMonitor monitor;
  // A fallback recorded without a reason counts but leaves last_reason empty.
  monitor.record_event("fallback");
  EXPECT_EQ(monitor.event_fallbacks(), 1);
  EXPECT_FALSE(monitor.last_reason().has_value());

  monitor.record_event("fallback", "timeout");
  monitor.record_resolution("fallback");
  EXPECT_EQ(monitor.event_fallbacks(), 2);
  EXPECT_EQ(monitor.resolution_fallbacks(), 1);
  EXPECT_EQ(monitor.last_reason(), "timeout");

  // An empty reason still counts but does not replace "timeout".
  monitor.record_resolution("fallback", "");
  EXPECT_EQ(monitor.resolution_fallbacks(), 2);
  EXPECT_EQ(monitor.last_reason(), "timeout");

  monitor.record_resolution("fallback", "resource_exhausted");
  EXPECT_EQ(monitor.last_reason(), "resource_exhausted");
}

// should_notify_offline stays true until mark_offline_notified is called. Marking twice is
// harmless, and a later offline fallback does not reopen the notice.
TEST(FallbackMonitor, OfflineNoticeLatchesOnce) {
  FallbackMonitor monitor;
  EXPECT_TRUE(monitor.should_notify_offline());
  EXPECT_FALSE(monitor.offline_notified());
  monitor.mark_offline_notified();
  EXPECT_FALSE(monitor.should_notify_offline());
  monitor.record_event("fallback", "offline");
  monitor.mark_offline_notified();
  EXPECT_FALSE(monitor.should_notify_offline());
  EXPECT_TRUE(monitor.offline_notified());
}

// The worker records 20000 fallback events and 20000 non-fallback ones, while the main thread
// records 20000 events and 20000 resolutions. The totals must come to exactly 40000 and 20000, and
// the final reason must be one of the three non-empty ones.
TEST(FallbackMonitor, TwoThreadsLoseNoCount) {
  FallbackMonitor monitor;
  constexpr int PER_THREAD = 20000;
  std::thread worker([&] {
    for (int i = 0; i < PER_THREAD; ++i) {
      monitor.record_event("fallback", i % 2 == 0 ? "timeout" : "");
      monitor.record_event("gemini");
    }
  });
  for (int i = 0; i < PER_THREAD; ++i) {
    monitor.record_event("fallback", "offline");
    monitor.record_resolution("fallback", "validation_error");
    if (monitor.should_notify_offline()) monitor.mark_offline_notified();
    (void)monitor.last_reason();
  }
  worker.join();
  EXPECT_EQ(monitor.event_fallbacks(), 2 * PER_THREAD);
  EXPECT_EQ(monitor.resolution_fallbacks(), PER_THREAD);
  EXPECT_TRUE(monitor.offline_notified());
  const auto reason = monitor.last_reason();
  ASSERT_TRUE(reason.has_value());
  EXPECT_TRUE(*reason == "timeout" || *reason == "offline" || *reason == "validation_error") << *reason;
}

}  // namespace
