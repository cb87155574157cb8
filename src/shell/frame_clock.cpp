/*
 * Paces frames by sleeping out what remains of the period since the last tick, then restarting
 * from the wake-up time.
 */
#include "shell/frame_clock.hpp"

#include <algorithm>
#include <thread>

namespace wayfarrow::ui {

// Rates below 1 count as 1, so 0 or a negative rate gives a one-second period.
FrameClock::FrameClock(int frames_per_second)
    : period_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(frames_per_second, 1)))),
      last_tick_(std::chrono::steady_clock::now()) {}

void FrameClock::tick() {
  const auto due = last_tick_ + period_;
  if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
  last_tick_ = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::duration FrameClock::time_left() const {
  return std::max(last_tick_ + period_ - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
}

}  // namespace wayfarrow::ui
