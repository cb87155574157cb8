#pragma once
// Gemini's rest after a per-minute rate limit: until a point in time, requests take the
// deck at once instead of going out, and the first request after it tries Gemini again.
// Unlike a spent day's quota it neither switches Gemini off nor outlasts its delay.
//
// Threading: the prefetch worker and the outcome worker start and test pauses while the
// main thread reads them for the AI label; every field sits behind the one mutex here,
// and each operation is one step under it. The time comes from the clock handed in at
// construction (the steady clock in the game, a manual one in tests).

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace wayfarrow::gateway {

class RateLimitPause {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  // An empty `now` means the steady clock.
  explicit RateLimitPause(Now now = {});

  // A rate limit was hit: Gemini rests for `length` from now. True when this starts a
  // pause; false when one is running already, which then lasts until the later of its
  // own end and now + `length`.
  bool begin(std::chrono::seconds length);

  // Whether Gemini is resting now.
  bool active() const;

  // True for exactly one caller once a pause has ended: the first request after it,
  // which says that Gemini is back.
  bool take_resumed();

  // How many pauses have started so far; a reader that remembers the count sees every
  // start once, however short the pause.
  std::uint64_t started() const;

 private:
  Now now_;
  mutable std::mutex mutex_;
  std::optional<Clock::time_point> until_;
  bool resume_pending_ = false;
  std::uint64_t started_ = 0;
};

}  // namespace wayfarrow::gateway
