#pragma once
// Where the workers hand their results to the main thread: the prefetch slot for the
// next event and the slot for the outcome of the choice being resolved, each with the
// report of the request that produced it, plus the tickets by which the main thread
// gives a request up.
//
// Shared between the controller and its workers through shared_ptr: a worker is never
// joined, so it keeps the mailbox (and its ticket) alive for as long as it runs, even
// after the controller is gone. `mutex` is the game's prefetch lock: it guards both
// slots and the worker count, and is not reentrant. When the fallback monitor's lock is
// needed too, this one is taken first.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "core/events/event_draft.hpp"
#include "core/events/event_resolution.hpp"
#include "core/gemini_gateway/gemini_gateway.hpp"

namespace wayfarrow::runner {

// One request of a worker, as the main thread sees it.
struct RequestTicket {
  // Tells the client to give the request up at once.
  gateway::RequestCancel cancel;
  // The result is no longer wanted: the worker drops it. Set on the main thread while
  // holding the mailbox's lock, so a result is either delivered before or never.
  std::atomic<bool> unwanted{false};
  // The request is over: its result is delivered or dropped, and the worker touches no
  // slot again. Set by the worker while holding the mailbox's lock.
  std::atomic<bool> ended{false};
};

struct DeliveredEvent {
  events::EventDraft event;
  gateway::RequestReport report;
};

struct DeliveredOutcome {
  std::optional<events::EventResolution> resolution;
  gateway::RequestReport report;
};

struct WorkerMailbox {
  // The prefetch lock.
  std::mutex mutex;
  // Signalled (under `mutex`) when a worker delivers or ends, or a request is given up.
  std::condition_variable changed;
  // At most one delivered event that has not been shown yet.
  std::optional<DeliveredEvent> event;
  // The outcome of the choice being resolved, once its worker has it.
  std::optional<DeliveredOutcome> outcome;
  // Worker threads that have not returned yet, given-up ones included.
  int running_workers = 0;

  // Waits at most `limit` for every worker thread to return; true when none runs.
  bool wait_for_workers(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [this] { return running_workers == 0; });
  }
};

}  // namespace wayfarrow::runner
