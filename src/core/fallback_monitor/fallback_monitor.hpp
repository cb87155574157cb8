#pragma once
// Counts how often the game fell back to the built-in deck for an event and for a
// resolution, remembers the latest non-empty failure reason, and latches the offline
// notice so the event log shows it once per run.
//
// Owned by the controller for the whole run (a restart keeps it). Safe from two
// threads: every access to the fields happens under the monitor's own mutex, held for
// one operation only, and nothing else is called while it is held. Where the controller
// also holds its prefetch lock, that lock is taken first.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::monitor {

class FallbackMonitor {
 public:
  FallbackMonitor() = default;
  FallbackMonitor(const FallbackMonitor&) = delete;
  FallbackMonitor& operator=(const FallbackMonitor&) = delete;

  // Counts one event fallback when `source` is exactly "fallback"; a non-empty reason
  // becomes the last reason. Any other source changes nothing.
  void record_event(std::string_view source, std::optional<std::string_view> reason = std::nullopt);

  // The same for resolutions; both share the one last reason.
  void record_resolution(std::string_view source, std::optional<std::string_view> reason = std::nullopt);

  // Sets the latch; nothing clears it.
  void mark_offline_notified();

  // True until the latch is set.
  bool should_notify_offline() const;

  std::int64_t event_fallbacks() const;
  std::int64_t resolution_fallbacks() const;
  bool offline_notified() const;
  std::optional<std::string> last_reason() const;

 private:
  void record(std::int64_t& counter, std::string_view source, std::optional<std::string_view> reason);

  mutable std::mutex mutex_;
  std::int64_t event_fallbacks_ = 0;
  std::int64_t resolution_fallbacks_ = 0;
  bool offline_notified_ = false;
  std::optional<std::string> last_reason_;
};

}  // namespace wayfarrow::monitor
