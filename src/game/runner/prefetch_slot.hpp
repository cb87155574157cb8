#pragma once
// The one place where the prefetch worker hands its event to the main thread, and
// where the main thread tells the worker to drop it.
//
// Shared between the controller and at most one worker through a shared_ptr: the
// worker is never joined, so it keeps the slot alive for as long as it runs, even
// after the controller is gone. `mutex` is the game's prefetch lock: it guards
// `event` and is not reentrant. When the fallback monitor's lock is needed too, this
// one is taken first.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "game/events/event_draft.hpp"

namespace wayfarrow::runner {

struct PrefetchSlot {
  // The prefetch lock.
  std::mutex mutex;
  // At most one delivered event that has not been shown yet. Guarded by `mutex`.
  std::optional<events::EventDraft> event;
  // Set by the time-out and by Escape: a running worker drops its result. Read by the
  // worker without the lock before and after generating, and once more under it.
  std::atomic<bool> cancelled{false};
  // True from a prefetch start until the worker's last step. A new worker starts only
  // when this is false.
  std::atomic<bool> worker_alive{false};
  // Signalled (under `mutex`) when a worker ends, for the bounded wait at quit.
  std::condition_variable worker_ended;

  // Waits at most `limit` for a running worker to end; true when none is running.
  bool wait_for_worker(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return worker_ended.wait_for(lock, limit, [this] { return !worker_alive.load(); });
  }
};

}  // namespace wayfarrow::runner
