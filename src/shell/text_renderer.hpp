#pragma once
// Draws single lines of text onto the renderer and keeps the rendered images of recent
// lines, so a screen that shows the same texts every frame does not rasterise them
// again. The cache is bounded (entries and total pixels), least recently used lines go
// first. Lines far wider than the window are drawn without caching, and only the parts
// that fall inside the window are rendered. Main thread only; the TextRenderer must be
// released before the renderer and the fonts it points to.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "core/layout/lru_cache.hpp"
#include "core/layout/palette.hpp"
#include "shell/fonts.hpp"
#include "shell/sdl/sdl_ptr.hpp"

namespace wayfarrow::ui {

// How a line sits on its anchor point (x, y): TOP_LEFT puts the line's top left corner
// there, TOP_RIGHT its top right corner, CENTER its centre.
enum class TextAnchor { TOP_LEFT, TOP_RIGHT, CENTER };

class TextRenderer {
 public:
  // `renderer` and `fonts` are borrowed and must outlive this object; `target` is the
  // size of the window, outside which nothing needs rendering.
  TextRenderer(SDL_Renderer* renderer, const FontSet* fonts, Size target);

  // Draws one line of `text` anchored at `anchor_point`. Nothing is wrapped here.
  void draw_line(FontRole role, std::string_view text, Rgba colour, Point anchor_point,
                 TextAnchor anchor);

  // Rendered images currently kept (for tests and benchmarks).
  std::size_t cached_lines() const { return cache_.size(); }

 private:
  struct Piece {
    SdlPtr<SDL_Texture> texture;
    Rect place;  // relative to the line's top left corner
  };
  struct RenderedLine {
    std::vector<Piece> pieces;
    int width = 0;
  };
  struct Key {
    FontRole role;
    std::uint32_t colour;
    std::string text;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // Renders the runs of `layout` whose place passes `wanted`; failures leave a run out.
  RenderedLine render(const Font& font, const LineLayout& layout, Rgba colour,
                      const std::function<bool(const Rect&)>& wanted) const;
  void draw_pieces(const RenderedLine& line, Point top_left) const;

  SDL_Renderer* renderer_;
  const FontSet* fonts_;
  Size target_;
  LruCache<Key, RenderedLine, KeyHash> cache_;
};

}  // namespace wayfarrow::ui
