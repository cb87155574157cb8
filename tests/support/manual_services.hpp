#pragma once
// The controller's services for tests: a clock that moves only when the test says so,
// and worker threads that are counted, so a test can wait until every worker it caused
// has returned, even after the controller is gone. Copies share one state.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/runner/game_controller.hpp"
#include "support/bounded_wait.hpp"

namespace wayfarrow::testing {

class ManualServices {
 public:
  runner::Clock::time_point now() const {
    const std::lock_guard lock(state_->mutex);
    return state_->now;
  }

  void advance(runner::Clock::duration step) {
    const std::lock_guard lock(state_->mutex);
    state_->now += step;
  }

  runner::ControllerServices services() const {
    runner::ControllerServices services;
    services.now = [state = state_] {
      const std::lock_guard lock(state->mutex);
      return state->now;
    };
    services.run_worker = [state = state_](std::function<void()> task) {
      {
        const std::lock_guard lock(state->mutex);
        ++state->launched;
      }
      std::thread([state, task = std::move(task)]() mutable {
        task();
        task = nullptr;  // the worker's shares go before it counts as returned
        const std::lock_guard lock(state->mutex);
        ++state->returned;
        state->changed.notify_all();
      }).detach();
    };
    return services;
  }

  // Blocks until every worker launched so far has returned.
  void wait_idle() const {
    std::unique_lock lock(state_->mutex);
    wait_or_fail(state_->changed, lock, [this] { return state_->returned == state_->launched; },
                 "every launched worker to return");
  }

  // The same with a bound; false when some worker was still running at its end.
  bool wait_idle_for(std::chrono::milliseconds bound) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, bound, [this] { return state_->returned == state_->launched; });
  }

  int launched() const {
    const std::lock_guard lock(state_->mutex);
    return state_->launched;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    // Any fixed start will do; the controller only looks at differences.
    runner::Clock::time_point now{std::chrono::hours(1)};
    int launched = 0;
    int returned = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace wayfarrow::testing
