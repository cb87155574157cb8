/*
 * Turns a failed SDL start-up step into an SdlError whose message joins what was being done with
 * SDL's own error text.
 */
#include "shell/sdl/sdl_check.hpp"

#include <SDL.h>

namespace wayfarrow::ui {

std::string sdl_error_text() {
  const char* message = SDL_GetError();
  // SDL giving no message yields an empty string.
  return message != nullptr ? std::string(message) : std::string();
}

void check(bool ok, std::string_view what) {
  if (ok) return;
  std::string message(what);
  message += ": ";
  message += sdl_error_text();
  throw SdlError(message);
}

}  // namespace wayfarrow::ui
