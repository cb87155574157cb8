#pragma once
// Turns canvases into SDL surfaces, sets map labels on them in the game's typeface
// (FreeSans Bold through SDL_ttf) and saves them as PNG files through SDL_image.
// Needs an SdlSession alive. Single-threaded.

#include <filesystem>
#include <map>
#include <span>

#include "canvas.hpp"
#include "sdl_handles.hpp"
#include "trail_map.hpp"

namespace wayfarrow::assets {

// A 24-bit RGB surface holding the canvas's pixels.
SdlPtr<SDL_Surface> to_surface(const Canvas& canvas);

// A 32-bit RGBA surface holding the canvas's pixels, opaque except where a pixel is
// `clear`: those are fully transparent.
SdlPtr<SDL_Surface> to_surface_with_clear(const Canvas& canvas, Rgb clear);

// Saves the surface as a PNG file; throws SdlError on failure.
void save_png(SDL_Surface* surface, const std::filesystem::path& file);

// Sets labels in one TrueType face, opening each size once.
class LabelPainter {
 public:
  // Throws SdlError when the font file cannot be opened.
  explicit LabelPainter(std::filesystem::path font_file);

  // Draws the label centred on its point: an optional framed plate, then each line of
  // its text (lines are split at '\n') centred under the one before.
  void draw(SDL_Surface* target, const MapLabel& label);

 private:
  TTF_Font* font(int size);

  std::filesystem::path font_file_;
  std::map<int, SdlPtr<TTF_Font>> fonts_;
};

}  // namespace wayfarrow::assets
