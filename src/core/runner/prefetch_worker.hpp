#pragma once
// The bodies of the controller's two workers. The prefetch worker asks the gateway for
// the next event and delivers it into the mailbox's event slot; the outcome worker asks
// for the resolution of the chosen choice and delivers it into the outcome slot. Each
// drops its result when the main thread has given its request up meanwhile.
//
// A worker owns copies or shares of everything it touches, so it may outlive the
// controller (the program never waits for it at exit): it works on a copy of the game
// state taken when it started, never on the live one.

#include <memory>
#include <string>

#include "core/fallback_monitor/fallback_monitor.hpp"
#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/runner/worker_mailbox.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::runner {

struct PrefetchJob {
  std::shared_ptr<gateway::GeminiGateway> gateway;
  std::shared_ptr<monitor::FallbackMonitor> monitor;
  std::shared_ptr<WorkerMailbox> mailbox;
  std::shared_ptr<RequestTicket> ticket;
  state::GameState game_state;      // the state as it was when the worker started
  state::ItemCatalog item_catalog;  // never changes; copied so the worker owns it
};

// Generates one event and delivers it (or a deck event after an error) into the event
// slot, unless its ticket is unwanted; then ends the ticket. Never throws.
void run_prefetch_worker(const PrefetchJob& job);

// Stores a deck event after a failure that `reason` describes, and records the
// fallback, unless the ticket is unwanted. Prints nothing itself. Call with the
// mailbox's lock held.
void store_fallback_event(const PrefetchJob& job, const std::string& reason);

struct OutcomeJob {
  std::shared_ptr<gateway::GeminiGateway> gateway;
  std::shared_ptr<WorkerMailbox> mailbox;
  std::shared_ptr<RequestTicket> ticket;
  events::EventDraft event;
  std::string choice_id;
  state::GameState game_state;  // the state when the choice was made
  state::ItemCatalog item_catalog;
};

// Asks for the resolution and delivers it into the outcome slot, unless the ticket is
// unwanted; then ends the ticket. Never throws.
void run_outcome_worker(const OutcomeJob& job);

}  // namespace wayfarrow::runner
