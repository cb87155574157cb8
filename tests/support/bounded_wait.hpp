#pragma once
// A test's wait for another thread, with a bound. Tests wait for a worker's delivery or
// a server's request on a condition, never by sleeping; the bound only turns a hang into
// a failure that names what never came, in seconds, instead of a test that ctest kills
// without a word. It is far longer than any wait a passing test makes, on a loaded
// machine and under ThreadSanitizer too, so no passing result depends on the clock.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wayfarrow::testing {

inline constexpr std::chrono::seconds WAIT_BOUND{60};

// Waits on `changed` with `lock` held until `done()`; throws, naming `what`, when
// WAIT_BOUND passes first (GoogleTest reports the exception as the test's failure).
template <class Predicate>
void wait_or_fail(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Predicate done,
                  std::string_view what) {
  if (!changed.wait_for(lock, WAIT_BOUND, done)) {
    throw std::runtime_error("waited " + std::to_string(WAIT_BOUND.count()) + " s for " + std::string(what));
  }
}

}  // namespace wayfarrow::testing
