#pragma once
// The body of the prefetch worker: it asks the gateway for the next event on its own
// thread and delivers it into the slot unless it has been cancelled meanwhile.
//
// The worker owns copies or shares of everything it touches, so it may outlive the
// controller (the program never waits for it at exit): it works on a copy of the
// game state taken when it started, never on the live one.

#include <memory>

#include "game/fallback_monitor/fallback_monitor.hpp"
#include "game/gemini_gateway/gemini_gateway.hpp"
#include "game/runner/prefetch_slot.hpp"
#include "game/state/game_state.hpp"
#include "game/state/item_catalog.hpp"

namespace wayfarrow::runner {

struct PrefetchJob {
  std::shared_ptr<gateway::GeminiGateway> gateway;
  std::shared_ptr<monitor::FallbackMonitor> monitor;
  std::shared_ptr<PrefetchSlot> slot;
  state::GameState game_state;      // the state as it was when the worker started
  state::ItemCatalog item_catalog;  // never changes; copied so the worker owns it
};

// Generates one event and delivers it (or a deck event after an error) into the slot,
// then marks the worker as ended. Never throws.
void run_prefetch_worker(const PrefetchJob& job);

// Stores a fallback-deck event after a failure, unless the worker was cancelled:
// prints nothing itself. Call with the slot's lock held.
void store_fallback_event(const PrefetchJob& job, const std::string& reason);

}  // namespace wayfarrow::runner
