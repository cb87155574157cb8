#pragma once
// A picture ready to copy onto the window: a texture plus its own size. Pictures are
// drawn over what is there without blending; a stretched picture is scaled without
// smoothing. Main thread only; owned by whoever loaded it, and released before the
// renderer that made it.

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "shell/sdl/sdl_ptr.hpp"

namespace wayfarrow::ui {

class Picture {
 public:
  // Takes ownership of `texture`, whose size is read from it.
  explicit Picture(SdlPtr<SDL_Texture> texture);

  SDL_Texture* texture() const { return texture_.get(); }
  Size size() const { return size_; }

 private:
  SdlPtr<SDL_Texture> texture_;
  Size size_;
};

// Loads an image file (PNG) as a picture for `renderer`; on failure returns nothing
// and puts SDL_image's message in `error`.
std::optional<Picture> load_picture(SDL_Renderer* renderer, const std::filesystem::path& file,
                                    std::string& error);

}  // namespace wayfarrow::ui
