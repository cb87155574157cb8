#include "core/runner/prefetch_worker.hpp"

#include <exception>
#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "core/events/fallback_deck.hpp"

namespace wayfarrow::runner {

using base::console_line;

namespace {

// Ends the ticket and counts the worker out when it leaves, whichever way it leaves.
struct WorkerEndGuard {
  WorkerMailbox& mailbox;
  RequestTicket& ticket;
  ~WorkerEndGuard() {
    const std::lock_guard lock(mailbox.mutex);
    ticket.ended = true;
    --mailbox.running_workers;
    mailbox.changed.notify_all();
  }
};

std::optional<std::string_view> as_view(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

void store_fallback_event(const PrefetchJob& job, const std::string& reason) {
  if (job.ticket->unwanted) return;
  gateway::RequestReport report{std::string(gateway::SOURCE_FALLBACK), reason};
  job.mailbox->event = DeliveredEvent{job.gateway->fallback_deck().get_random_event(job.game_state), report};
  job.ticket->ended = true;
  job.gateway->set_last_event_source(std::string(gateway::SOURCE_FALLBACK));
  job.gateway->set_last_failure_reason(reason);
  job.monitor->record_event(gateway::SOURCE_FALLBACK, reason);
  job.mailbox->changed.notify_all();
}

void run_prefetch_worker(const PrefetchJob& job) {
  const WorkerEndGuard end_guard{*job.mailbox, *job.ticket};
  if (job.ticket->unwanted) return;
  try {
    console_line("[Prefetch] Generating event...");
    gateway::EventReply reply =
        job.gateway->request_event(job.game_state, job.item_catalog, "minor", job.ticket->cancel);
    // A late result is dropped; a deck event drawn for it was never shown, so the
    // deck's history takes it back and it keeps no other event from coming.
    const auto drop = [&] {
      if (reply.report.fell_back()) job.gateway->fallback_deck().put_aside(reply.event);
    };
    if (job.ticket->unwanted) {
      drop();
      return;
    }
    const std::lock_guard lock(job.mailbox->mutex);
    if (job.ticket->unwanted) {
      drop();
    } else {
      const std::string title = reply.event.title;
      const bool fell_back = reply.report.fell_back();
      const std::optional<std::string> reason = reply.report.failure_reason;
      job.mailbox->event = DeliveredEvent{std::move(reply.event), std::move(reply.report)};
      job.ticket->ended = true;
      console_line("[Prefetch] Complete: " + title);
      // This request's own reason, whatever the other thread's requests did meanwhile.
      if (fell_back) job.monitor->record_event(gateway::SOURCE_FALLBACK, as_view(reason));
      job.mailbox->changed.notify_all();
    }
  } catch (const std::exception& error) {
    // The lock of the delivery step has been released by the time we get here.
    try {
      console_line(std::string("[Prefetch] Error: ") + error.what());
      const std::lock_guard lock(job.mailbox->mutex);
      store_fallback_event(job, error.what());
    } catch (...) {
      // Out of memory twice over: nothing sensible is left to do on this thread.
    }
  }
}

void run_outcome_worker(const OutcomeJob& job) {
  const WorkerEndGuard end_guard{*job.mailbox, *job.ticket};
  if (job.ticket->unwanted) return;
  DeliveredOutcome outcome;
  try {
    gateway::ResolutionReply reply = job.gateway->request_resolution(job.event, job.choice_id, job.game_state,
                                                                     job.item_catalog, job.ticket->cancel);
    outcome = DeliveredOutcome{std::move(reply.resolution), std::move(reply.report)};
  } catch (const std::exception& error) {
    // Only running out of memory gets here: the built-in outcome stands in.
    outcome.report = gateway::RequestReport{std::string(gateway::SOURCE_FALLBACK), error.what()};
  }
  try {
    const std::lock_guard lock(job.mailbox->mutex);
    if (job.ticket->unwanted) return;
    job.mailbox->outcome = std::move(outcome);
    job.ticket->ended = true;
    job.mailbox->changed.notify_all();
  } catch (...) {
    // Nothing sensible is left to do on this thread; the waiting screen still has Escape.
  }
}

}  // namespace wayfarrow::runner
