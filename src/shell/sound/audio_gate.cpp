/*
 * One process-wide gate, guarded by a single mutex, counts the sound thread's SDL audio calls,
 * lets the main thread hold SDL alone for a subsystem switch, and can be closed before SDL_Quit.
 */
#include "shell/sound/audio_gate.hpp"

#include <condition_variable>
#include <mutex>

namespace wayfarrow::ui {

namespace {

struct Gate {
  std::mutex mutex;
  std::condition_variable alone_left;
  int inside = 0;
  // inside and alone are never both set: enter_sdl_alone needs inside at zero, and enter_sdl_audio
  // waits while alone is set.
  bool alone = false;  // the main thread's subsystem switch is inside
  bool closed = false;
};

Gate& gate() {
  static Gate instance;
  return instance;
}

}  // namespace

bool enter_sdl_audio() {
  Gate& g = gate();
  std::unique_lock lock(g.mutex);
  // A switch made alone is quick (no driver is involved): waiting for it is safe.
  g.alone_left.wait(lock, [&g] { return !g.alone; });
  if (g.closed) return false;
  ++g.inside;
  return true;
}

void leave_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  --g.inside;
}

bool enter_sdl_alone() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  // Refuses at once rather than waiting, so the main thread never blocks on a sound thread stuck
  // inside a driver.
  if (g.closed || g.alone || g.inside > 0) return false;
  g.alone = true;
  return true;
}

void leave_sdl_alone() {
  Gate& g = gate();
  {
    const std::lock_guard lock(g.mutex);
    g.alone = false;
  }
  g.alone_left.notify_all();
}

bool close_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  if (g.inside > 0 || g.alone) return false;
  g.closed = true;
  return true;
}

void reopen_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  g.closed = false;
}

int sdl_audio_callers() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  return g.inside;
}

}  // namespace wayfarrow::ui
