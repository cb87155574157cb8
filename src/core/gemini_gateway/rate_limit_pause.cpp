/*
 * Keeps one pause end time, a pending "resumed" flag and a start count under one mutex. begin sets
 * or extends the end, active compares the clock with it, and take_resumed hands the pending flag
 * to the first caller after the end.
 */
#include "core/gemini_gateway/rate_limit_pause.hpp"

#include <utility>

namespace wayfarrow::gateway {

RateLimitPause::RateLimitPause(Now now) : now_(now ? std::move(now) : Now([] { return Clock::now(); })) {}

bool RateLimitPause::begin(std::chrono::seconds length) {
  const Clock::time_point now = now_();
  const Clock::time_point end = now + length;
  const std::lock_guard lock(mutex_);
  // A running pause can only be extended, never shortened. The extension neither counts as a new
  // start nor re-arms the resume flag.
  if (until_ && now < *until_) {
    if (end > *until_) until_ = end;
    return false;
  }
  until_ = end;
  resume_pending_ = true;
  ++started_;
  return true;
}

bool RateLimitPause::active() const {
  const Clock::time_point now = now_();
  const std::lock_guard lock(mutex_);
  return until_ && now < *until_;
}

bool RateLimitPause::take_resumed() {
  const Clock::time_point now = now_();
  const std::lock_guard lock(mutex_);
  if (!resume_pending_ || (until_ && now < *until_)) return false;
  resume_pending_ = false;
  return true;
}

std::uint64_t RateLimitPause::started() const {
  const std::lock_guard lock(mutex_);
  return started_;
}

}  // namespace wayfarrow::gateway
