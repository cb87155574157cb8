#pragma once
// Waits for what a controller's workers deliver: tests that drive the event flow by hand
// block here until the worker has put its event or outcome in the mailbox, instead of
// sleeping. No time limit: ctest's own time-out catches a worker that never delivers.

#include <mutex>

#include "core/runner/game_controller.hpp"

namespace wayfarrow::testing {

inline void wait_for_event(runner::GameController& game) {
  auto& mailbox = game.mailbox();
  std::unique_lock lock(mailbox.mutex);
  mailbox.changed.wait(lock, [&] { return mailbox.event.has_value(); });
}

inline void wait_for_outcome(runner::GameController& game) {
  auto& mailbox = game.mailbox();
  std::unique_lock lock(mailbox.mutex);
  mailbox.changed.wait(lock, [&] { return mailbox.outcome.has_value(); });
}

}  // namespace wayfarrow::testing
