#pragma once
// Ownership of SDL objects. SdlPtr<T> is a unique_ptr whose deleter calls the matching
// SDL destroy function, so a window, renderer, texture, surface or font is released
// exactly once when its owner goes away. Declare owners so that they die before the
// SdlSession that initialised their library (members die in reverse order).

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace wayfarrow::ui {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace wayfarrow::ui
