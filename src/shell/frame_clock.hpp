#pragma once
// Paces the main loop: tick() waits until at least one frame period has passed since
// the previous tick, so frames follow each other no faster than the rate (60 per second
// for the game). A slow frame is not made up for later. Main thread only.

#include <chrono>

namespace wayfarrow::ui {

class FrameClock {
 public:
  explicit FrameClock(int frames_per_second);

  // Sleeps out the rest of the current frame, then starts the next one.
  void tick();

  // What is left of the current frame; zero once the next tick is due.
  std::chrono::steady_clock::duration time_left() const;

 private:
  std::chrono::steady_clock::duration period_;
  std::chrono::steady_clock::time_point last_tick_;
};

}  // namespace wayfarrow::ui
