#pragma once
// Turning SDL failures at start-up into exceptions. SDL, SDL_ttf and SDL_image report
// errors through the same message buffer (SDL_GetError); check() throws SdlError with
// that message, prefixed by what was being done. Use it only where a failure means the
// game cannot run (opening the window, the renderer, the main typeface); everything
// drawn per frame degrades quietly instead.

#include <stdexcept>
#include <string>
#include <string_view>

namespace wayfarrow::ui {

class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SdlError("{what}: {SDL's message}") unless `ok`.
void check(bool ok, std::string_view what);

// Returns `pointer`, or throws SdlError("{what}: {SDL's message}") when it is null.
template <class T>
T* check(T* pointer, std::string_view what) {
  check(pointer != nullptr, what);
  return pointer;
}

// SDL's current error message.
std::string sdl_error_text();

}  // namespace wayfarrow::ui
