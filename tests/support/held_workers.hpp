#pragma once
// Worker threads that a test or benchmark can hold back. Normally a worker starts on a
// thread of its own at once, as in the game; while held, it waits in line until
// release() starts it. Holding the workers keeps an event that fell due on the loading
// screen for as long as the caller wants, with nothing faked inside the controller.

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/runner/game_controller.hpp"

namespace wayfarrow::testing {

class HeldWorkers {
 public:
  // The services to build the controller with; they share this object's queue.
  static runner::ControllerServices services(const std::shared_ptr<HeldWorkers>& held) {
    runner::ControllerServices services;
    services.run_worker = [held](std::function<void()> task) { held->run(std::move(task)); };
    return services;
  }

  void hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
  }

  // Starts every worker held back so far, and lets new ones start at once again.
  void release() {
    std::vector<std::function<void()>> waiting;
    {
      const std::lock_guard lock(mutex_);
      holding_ = false;
      waiting.swap(waiting_);
    }
    for (auto& task : waiting) std::thread(std::move(task)).detach();
  }

 private:
  void run(std::function<void()> task) {
    {
      const std::lock_guard lock(mutex_);
      if (holding_) {
        waiting_.push_back(std::move(task));
        return;
      }
    }
    std::thread(std::move(task)).detach();
  }

  std::mutex mutex_;
  bool holding_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace wayfarrow::testing
