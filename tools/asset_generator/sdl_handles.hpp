#pragma once
// Owning handles for the few SDL objects the asset generator touches: surfaces and
// fonts, plus a session that starts SDL_ttf and SDL_image and shuts them down again.
// No window and no video subsystem: the generator runs on build machines without a
// display. Single-threaded.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace wayfarrow::assets {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Thrown when SDL, SDL_ttf or SDL_image reports a failure; carries SDL's message.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

class SdlSession {
 public:
  SdlSession() {
    if (TTF_Init() != 0) throw SdlError("TTF_Init failed");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
      TTF_Quit();
      throw SdlError("IMG_Init failed");
    }
  }
  ~SdlSession() {
    IMG_Quit();
    TTF_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace wayfarrow::assets
