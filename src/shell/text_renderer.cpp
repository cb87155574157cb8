#include "shell/text_renderer.hpp"

#include <algorithm>
#include <utility>

namespace wayfarrow::ui {

namespace {

// A few hundred lines cover every screen; the pixel bound keeps the cache near 32 MB.
constexpr std::size_t MAX_CACHED_LINES = 512;
constexpr std::size_t MAX_CACHED_PIXELS = 8u * 1024u * 1024u;
// Lines wider than this are hostile or broken texts: draw them, but do not keep them.
constexpr int MAX_CACHED_LINE_WIDTH = 8192;

std::uint32_t pack(Rgba colour) {
  return (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
         (std::uint32_t{colour.b} << 8) | std::uint32_t{colour.a};
}

std::size_t pixel_cost(int width, int height) {
  return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
}

}  // namespace

std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
  const std::size_t hash = hash_combine(std::hash<std::string>{}(key.text), key.colour);
  return hash_combine(hash, static_cast<std::size_t>(key.role));
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, const FontSet* fonts, Size target)
    : renderer_(renderer), fonts_(fonts), target_(target), cache_(MAX_CACHED_LINES, MAX_CACHED_PIXELS) {}

TextRenderer::RenderedLine TextRenderer::render(const Font& font, const LineLayout& layout,
                                                Rgba colour,
                                                const std::function<bool(const Rect&)>& wanted) const {
  RenderedLine line;
  line.width = layout.width;
  for (const PlacedRun& placed : layout.runs) {
    // The line's own band decides visibility; a run's image may reach a little beyond.
    if (!wanted(Rect{placed.x, 0, placed.width, font.line_height()})) continue;
    const RenderedRun rendered = font.render_run(placed.run, colour);
    if (!rendered.surface) continue;
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, rendered.surface.get()));
    if (!texture) continue;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    line.pieces.push_back(
        Piece{std::move(texture), Rect{placed.x, rendered.top, rendered.surface->w, rendered.surface->h}});
  }
  return line;
}

void TextRenderer::draw_pieces(const RenderedLine& line, Point top_left) const {
  for (const Piece& piece : line.pieces) {
    const SDL_Rect destination{top_left.x + piece.place.x, top_left.y + piece.place.y, piece.place.w,
                               piece.place.h};
    SDL_RenderCopy(renderer_, piece.texture.get(), nullptr, &destination);
  }
}

void TextRenderer::draw_line(FontRole role, std::string_view text, Rgba colour,
                             Point anchor_point, TextAnchor anchor) {
  if (renderer_ == nullptr || text.empty()) return;
  const Font& font = fonts_->get(role);
  // A line wholly above or below the window shows nothing: skip the work. Symbols may
  // reach a little past the line's band, hence the margin of one more line.
  const long long band_top = static_cast<long long>(anchor_point.y) -
                             (anchor == TextAnchor::CENTER ? font.line_height() / 2 : 0);
  if (band_top + 2LL * font.line_height() < 0 || band_top - font.line_height() >= target_.h) return;
  Key key{role, pack(colour), std::string(text)};

  const RenderedLine* cached = cache_.find(key);
  LineLayout layout;
  if (cached == nullptr) layout = font.layout_line(text);
  const int width = cached != nullptr ? cached->width : layout.width;

  // Worked out wide, then kept well inside int: hostile anchors cannot overflow.
  long long left = anchor_point.x;
  long long top = anchor_point.y;
  if (anchor == TextAnchor::CENTER) {
    left -= width / 2;
    top -= font.line_height() / 2;
  } else if (anchor == TextAnchor::TOP_RIGHT) {
    left -= width;
  }
  constexpr long long LIMIT = 1LL << 29;
  const Point top_left{static_cast<int>(std::clamp(left, -LIMIT, LIMIT)),
                       static_cast<int>(std::clamp(top, -LIMIT, LIMIT))};

  if (cached != nullptr) {
    draw_pieces(*cached, top_left);
    return;
  }
  if (width <= MAX_CACHED_LINE_WIDTH) {
    RenderedLine line = render(font, layout, colour, [](const Rect&) { return true; });
    std::size_t cost = 1;
    for (const Piece& piece : line.pieces) cost += pixel_cost(piece.place.w, piece.place.h);
    draw_pieces(cache_.insert(key, std::move(line), cost), top_left);
    return;
  }
  // Far wider than the window: render only the runs that can show.
  const Rect window{0, 0, target_.w, target_.h};
  auto visible = [&](const Rect& place) {
    const long long piece_left = static_cast<long long>(top_left.x) + place.x;
    const long long piece_top = static_cast<long long>(top_left.y) + place.y;
    return piece_left < window.w && piece_left + place.w > 0 && piece_top < window.h &&
           piece_top + place.h > 0;
  };
  draw_pieces(render(font, layout, colour, visible), top_left);
}

}  // namespace wayfarrow::ui
