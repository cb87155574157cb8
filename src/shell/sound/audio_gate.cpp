#include "shell/sound/audio_gate.hpp"

#include <mutex>

namespace wayfarrow::ui {

namespace {

struct Gate {
  std::mutex mutex;
  int inside = 0;
  bool closed = false;
};

Gate& gate() {
  static Gate instance;
  return instance;
}

}  // namespace

bool enter_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  if (g.closed) return false;
  ++g.inside;
  return true;
}

void leave_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  --g.inside;
}

bool close_sdl_audio() {
  Gate& g = gate();
  const std::lock_guard lock(g.mutex);
  if (g.inside > 0) return false;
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
