/*
 * Wraps a texture as a Picture and loads image files into pictures through SDL_image; load_picture
 * reports failure as an empty result with a message in `error`, and the constructor reads the size
 * and sets the copy modes once.
 */
#include "shell/picture.hpp"

#include <utility>

#include <SDL_image.h>

#include "shell/sdl/sdl_check.hpp"

namespace wayfarrow::ui {

Picture::Picture(SdlPtr<SDL_Texture> texture) : texture_(std::move(texture)) {
  // A null texture leaves size_ as Size default-constructs it and sets no modes.
  if (texture_) {
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &size_.w, &size_.h);
    // Pictures paint over the window as they are, and stretch without smoothing.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
}

std::optional<Picture> load_picture(SDL_Renderer* renderer, const std::filesystem::path& file,
                                    std::string& error) {
  // Checked before any SDL call so the message names this case.
  if (renderer == nullptr) {
    error = "the window is closed";
    return std::nullopt;
  }
  SdlPtr<SDL_Texture> texture(IMG_LoadTexture(renderer, file.string().c_str()));
  if (!texture) {
    error = sdl_error_text();
    return std::nullopt;
  }
  return Picture(std::move(texture));
}

}  // namespace wayfarrow::ui
