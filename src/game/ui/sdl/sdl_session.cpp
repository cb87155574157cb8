#include "game/ui/sdl/sdl_session.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "game/ui/sdl/sdl_check.hpp"

namespace wayfarrow::ui {

namespace {

// The game plays no sound and reads only keyboard and mouse, so audio and game
// controllers stay off: a machine without a sound device still runs the game.
constexpr Uint32 SDL_SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

}  // namespace

SdlSession::SdlSession() {
  // The software-drawn frame goes to the window by the display's own path (on X11,
  // shared memory), never through an OpenGL texture: without a GPU that texture is drawn
  // by a software rasteriser at many times the cost. SDL decides this when its video
  // starts, and without this hint it first makes a test window with an OpenGL context
  // to ask for the GPU's vendor; with it, no OpenGL library is even loaded.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  check(SDL_Init(SDL_SUBSYSTEMS) == 0, "SDL_Init");
  if (TTF_Init() != 0) {
    const std::string message = "TTF_Init: " + sdl_error_text();
    SDL_Quit();
    throw SdlError(message);
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    const std::string message = "IMG_Init: " + sdl_error_text();
    TTF_Quit();
    SDL_Quit();
    throw SdlError(message);
  }
}

SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace wayfarrow::ui
