#include "game/runner/prefetch_worker.hpp"

#include <exception>
#include <string>

#include "base/console.hpp"
#include "game/events/fallback_deck.hpp"

namespace wayfarrow::runner {

using base::console_line;

namespace {

// Marks the worker as ended when it leaves, whichever way it leaves.
struct WorkerEndGuard {
  PrefetchSlot& slot;
  ~WorkerEndGuard() {
    const std::lock_guard lock(slot.mutex);
    slot.worker_alive = false;
    slot.worker_ended.notify_all();
  }
};

}  // namespace

void store_fallback_event(const PrefetchJob& job, const std::string& reason) {
  if (job.slot->cancelled) return;
  job.slot->event = events::FallbackDeck{}.get_random_event(job.game_state);
  job.gateway->set_last_event_source(std::string(gateway::SOURCE_FALLBACK));
  job.gateway->set_last_failure_reason(reason);
  job.monitor->record_event(gateway::SOURCE_FALLBACK, reason);
}

void run_prefetch_worker(const PrefetchJob& job) {
  const WorkerEndGuard end_guard{*job.slot};
  if (job.slot->cancelled) return;
  try {
    console_line("[Prefetch] Generating event...");
    events::EventDraft event = job.gateway->generate_event_draft(job.game_state, job.item_catalog, "minor");
    if (job.slot->cancelled) return;  // a late result is dropped

    const std::lock_guard lock(job.slot->mutex);
    if (!job.slot->cancelled) {
      const std::string title = event.title;
      job.slot->event = std::move(event);
      console_line("[Prefetch] Complete: " + title);
      if (job.gateway->last_event_source() == gateway::SOURCE_FALLBACK) {
        const auto reason = job.gateway->last_failure_reason();
        job.monitor->record_event(gateway::SOURCE_FALLBACK,
                                  reason ? std::optional<std::string_view>(*reason) : std::nullopt);
      }
    }
  } catch (const std::exception& error) {
    // The lock of the delivery step has been released by the time we get here.
    try {
      console_line(std::string("[Prefetch] Error: ") + error.what());
      const std::lock_guard lock(job.slot->mutex);
      store_fallback_event(job, error.what());
    } catch (...) {
      // Out of memory twice over: nothing sensible is left to do on this thread.
    }
  }
}

}  // namespace wayfarrow::runner
