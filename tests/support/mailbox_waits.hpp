#pragma once
// Waits for what a controller's workers deliver: tests that drive the event flow by hand
// block here until the worker has put its event or outcome in the mailbox, instead of
// sleeping. A worker that never delivers fails the test after support/bounded_wait.hpp's
// bound, naming what was awaited.

#include <mutex>

#include "core/runner/game_controller.hpp"
#include "support/bounded_wait.hpp"

namespace wayfarrow::testing {

inline void wait_for_event(runner::GameController& game) {
  auto& mailbox = game.mailbox();
  std::unique_lock lock(mailbox.mutex);
  wait_or_fail(mailbox.changed, lock, [&] { return mailbox.event.has_value(); }, "the worker's event");
}

inline void wait_for_outcome(runner::GameController& game) {
  auto& mailbox = game.mailbox();
  std::unique_lock lock(mailbox.mutex);
  wait_or_fail(mailbox.changed, lock, [&] { return mailbox.outcome.has_value(); }, "the worker's outcome");
}

}  // namespace wayfarrow::testing
