#include "shell/gamepads.hpp"

#include <string>

#include "core/base/console.hpp"
#include "shell/sdl/sdl_check.hpp"
#include "shell/sound/audio_gate.hpp"

namespace wayfarrow::ui {

Gamepads::Gamepads() {
  // Made before the sound thread starts, so the gate is normally free here.
  if (!enter_sdl_alone()) {
    base::console_line("[UI] Gamepads unavailable: SDL's audio is starting");
    return;
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  const std::string error = started ? std::string() : sdl_error_text();
  leave_sdl_alone();
  if (!started) {
    base::console_line("[UI] Gamepads unavailable: " + error);
    return;
  }
  started_ = true;
  sync();
}

Gamepads::~Gamepads() {
  open_.clear();
  if (!started_) return;
  // A sound thread left behind at quit may be switching SDL's audio off at this very
  // moment: then the subsystem is left to SDL_Quit, or to the end of the process.
  if (!enter_sdl_alone()) return;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  leave_sdl_alone();
}

void Gamepads::sync() {
  if (!started_) return;
  for (auto it = open_.begin(); it != open_.end();) {
    if (SDL_GameControllerGetAttached(it->second.get()) == SDL_TRUE) {
      ++it;
      continue;
    }
    base::console_line("[UI] Gamepad disconnected");
    it = open_.erase(it);
  }
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) != SDL_TRUE) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0 || open_.contains(id)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (pad == nullptr) continue;
    const char* name = SDL_GameControllerName(pad);
    base::console_line(std::string("[UI] Gamepad connected: ") + (name != nullptr ? name : "unnamed"));
    open_.emplace(id, pad);
  }
}

}  // namespace wayfarrow::ui
