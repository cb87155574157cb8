#include "shell/sdl/sdl_session.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "shell/sdl/sdl_check.hpp"
#include "shell/sound/audio_gate.hpp"

namespace wayfarrow::ui {

namespace {

// Audio and game controllers are started later, each by its own owner (the sound
// thread, the gamepads), so a machine without a sound device or a pad still runs the
// game.
constexpr Uint32 SDL_SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

}  // namespace

bool wants_native_framebuffer(const char* video_driver) {
  return video_driver != nullptr && SDL_strcmp(video_driver, "x11") == 0;
}

void prefer_native_framebuffer(const char* video_driver) {
  // On X11 the software-drawn frame goes to the window by the display's own path
  // (shared memory), not through an OpenGL texture: without a GPU that texture is drawn
  // by a software rasteriser at many times the cost, and asking for it makes SDL open
  // a test window with an OpenGL context first. SDL reads the hint when the window's
  // surface is first asked for, so setting it once the driver is known is in time.
  // Wayland and KMSDRM have no other framebuffer than that texture, so there SDL keeps
  // its own choice. The default priority leaves the player's own setting in force.
  if (wants_native_framebuffer(video_driver)) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
}

SdlSession::SdlSession() {
  check(SDL_Init(SDL_SUBSYSTEMS) == 0, "SDL_Init");
  prefer_native_framebuffer(SDL_GetCurrentVideoDriver());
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
  // A sound thread stuck in an audio driver that never answered is still inside SDL:
  // then SDL is left running for the few moments until the process ends.
  if (!close_sdl_audio()) return;
  SDL_Quit();
  reopen_sdl_audio();
}

}  // namespace wayfarrow::ui
