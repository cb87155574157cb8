#pragma once
// The cancel of one request. The game hands one to every request it sends and sets it
// when it no longer wants the reply (the loading screen gave up, the player skipped the
// outcome, a new journey began); the client then gives that request up at once, and
// only that one. Quitting is different: request_shutdown() on the client ends every
// request, present and future.
//
// Safe from any thread. Owned jointly by the caller and the request (a shared_ptr or a
// member of something shared), so a cancel can come after the caller has moved on.

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace wayfarrow::gateway {

class RequestCancel {
 public:
  RequestCancel() = default;
  RequestCancel(const RequestCancel&) = delete;
  RequestCancel& operator=(const RequestCancel&) = delete;

  // Gives the request up. The first call runs the callbacks; later calls do nothing.
  void cancel() {
    std::vector<std::function<void()>> callbacks;
    {
      const std::lock_guard lock(mutex_);
      if (cancelled_.exchange(true)) return;
      callbacks.swap(callbacks_);
    }
    for (auto& callback : callbacks) callback();
  }

  bool cancelled() const { return cancelled_.load(); }

  // Runs `callback` once the request is cancelled, at once when it already is. For a
  // client that waits on its own condition variable rather than polling cancelled().
  void on_cancel(std::function<void()> callback) const {
    {
      const std::lock_guard lock(mutex_);
      if (!cancelled_.load()) {
        callbacks_.push_back(std::move(callback));
        return;
      }
    }
    callback();
  }

 private:
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  mutable std::vector<std::function<void()>> callbacks_;
};

}  // namespace wayfarrow::gateway
