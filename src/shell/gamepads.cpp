#include "shell/gamepads.hpp"

#include <string>

#include "core/base/console.hpp"
#include "shell/sdl/sdl_check.hpp"

namespace wayfarrow::ui {

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    base::console_line("[UI] Gamepads unavailable: " + sdl_error_text());
    return;
  }
  started_ = true;
  sync();
}

Gamepads::~Gamepads() {
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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
