/*
 * Copies Canvas pixels into SDL surfaces, either as packed RGB or as RGBA with one colour made
 * transparent, saves surfaces as PNG files, and draws map labels. LabelPainter keeps one opened
 * font per point size and measures a label's lines to size an optional framed plate. It fills the
 * plate and then blits each line centred on the label's x, stepping down by the font height.
 */
#include "png_writer.hpp"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace wayfarrow::assets {

namespace {

// Space between the text and the plate's frame, and the frame's width, in pixels.
constexpr int PLATE_PADDING_X = 6;
constexpr int PLATE_PADDING_Y = 3;
constexpr int PLATE_BORDER = 2;

// Converts a colour into the surface's own pixel format, as SDL_FillRect needs.
Uint32 map_colour(SDL_Surface* surface, Rgb colour) {
  return SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
}

// A trailing newline adds no line, while blank lines in the middle are kept and still take up a
// line's height. Empty text gives no lines.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

SdlPtr<SDL_Surface> to_surface(const Canvas& canvas) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) throw SdlError("SDL_CreateRGBSurfaceWithFormat failed");
  const auto pixels = canvas.pixels();
  auto* bytes = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are addressed through pitch, because SDL may pad a row beyond width * 3 bytes.
    unsigned char* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      // Canvas pixels are row-major, width per row.
      const Rgb c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width()) +
                           static_cast<std::size_t>(x)];
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
  }
  return surface;
}

SdlPtr<SDL_Surface> to_surface_with_clear(const Canvas& canvas, Rgb clear) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw SdlError("SDL_CreateRGBSurfaceWithFormat failed");
  auto* bytes = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < canvas.height(); ++y) {
    unsigned char* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = canvas.at(x, y);
      const bool transparent = c == clear;
      // Transparent pixels are stored as transparent black, so no stray colour shows
      // where a viewer ignores the alpha channel.
      row[4 * x] = transparent ? 0 : c.r;
      row[4 * x + 1] = transparent ? 0 : c.g;
      row[4 * x + 2] = transparent ? 0 : c.b;
      row[4 * x + 3] = transparent ? 0 : 255;
    }
  }
  return surface;
}

void save_png(SDL_Surface* surface, const std::filesystem::path& file) {
  if (IMG_SavePNG(surface, file.string().c_str()) != 0) throw SdlError("Cannot save " + file.string());
}

LabelPainter::LabelPainter(std::filesystem::path font_file) : font_file_(std::move(font_file)) {
  font(16);  // fail early and clearly when the font is missing
}

// The map owns the opened fonts, so a returned pointer stays valid for the painter's lifetime.
TTF_Font* LabelPainter::font(int size) {
  auto found = fonts_.find(size);
  if (found == fonts_.end()) {
    SdlPtr<TTF_Font> opened(TTF_OpenFont(font_file_.string().c_str(), size));
    if (!opened) throw SdlError("Cannot open font " + font_file_.string());
    found = fonts_.emplace(size, std::move(opened)).first;
  }
  return found->second.get();
}

void LabelPainter::draw(SDL_Surface* target, const MapLabel& label) {
  TTF_Font* face = font(label.size);
  const std::vector<std::string> lines = split_lines(label.text);
  // Lines advance by the font height rather than by each rendered line's height, so blank lines
  // keep their space.
  const int line_height = TTF_FontHeight(face);
  int widest = 0;
  for (const std::string& line : lines) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(face, line.c_str(), &w, &h) != 0) throw SdlError("Cannot measure label text");
    widest = std::max(widest, w);
  }
  const int block_height = line_height * static_cast<int>(lines.size());
  // The text block is centred on the label's point, e.g. widest 40 and two lines of 18 at (100,
  // 50) give left 80 and top 32.
  const int left = label.centre_x - widest / 2;
  const int top = label.centre_y - block_height / 2;

  if (label.plate) {
    // The outer rectangle adds padding plus border on every side. It is filled with the border
    // colour (the plate colour when none is given), then the inner rectangle inset by PLATE_BORDER
    // is filled with the plate colour, which leaves a two-pixel frame.
    SDL_Rect outer{left - PLATE_PADDING_X - PLATE_BORDER, top - PLATE_PADDING_Y - PLATE_BORDER,
                   widest + 2 * (PLATE_PADDING_X + PLATE_BORDER), block_height + 2 * (PLATE_PADDING_Y + PLATE_BORDER)};
    SDL_FillRect(target, &outer, map_colour(target, label.border.value_or(*label.plate)));
    SDL_Rect inner{outer.x + PLATE_BORDER, outer.y + PLATE_BORDER, outer.w - 2 * PLATE_BORDER,
                   outer.h - 2 * PLATE_BORDER};
    SDL_FillRect(target, &inner, map_colour(target, *label.plate));
  }

  const SDL_Color colour{label.colour.r, label.colour.g, label.colour.b, 255};
  int y = top;
  for (const std::string& line : lines) {
    // Empty lines are not rendered, but y still advances past them.
    if (!line.empty()) {
      SdlPtr<SDL_Surface> text(TTF_RenderUTF8_Blended(face, line.c_str(), colour));
      if (!text) throw SdlError("Cannot render label text");
      // Each line is centred on its own width, so shorter lines sit in the middle of the block
      // rather than at its left edge.
      SDL_Rect where{label.centre_x - text->w / 2, y, text->w, text->h};
      if (SDL_BlitSurface(text.get(), nullptr, target, &where) != 0) throw SdlError("Cannot draw label text");
    }
    y += line_height;
  }
}

}  // namespace wayfarrow::assets
