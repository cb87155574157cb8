/*
 * Measures and renders single lines with SDL_ttf for each font role, sending characters the main
 * face lacks to a fallback face that is opened lazily on first request. layout_line splits the
 * text into runs by face, measures each run and places them left to right. render_run turns one
 * run into a surface plus a vertical offset that combines the fallback's baseline shift with any
 * glyph reaching above the ascent. The fallback face, whether opening it was tried, and its offset
 * are mutable state set once by fallback_face, which baseline_offset calls before reading the
 * offset.
 */
#include "shell/fonts.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "shell/sdl/sdl_check.hpp"

namespace wayfarrow::ui {

namespace {

// Longest stretch rendered as one image. Longer stretches are cut into several runs,
// so a hostile 100,000-character text never asks SDL_ttf for one enormous surface.
constexpr std::size_t MAX_RUN_LENGTH = 128;

// Line widths add up in 64 bits and stop here, far past any window.
constexpr long long MAX_LINE_WIDTH = std::numeric_limits<int>::max() / 4;

SdlPtr<TTF_Font> open_face(const std::filesystem::path& file, int point_size) {
  return SdlPtr<TTF_Font>(TTF_OpenFont(file.string().c_str(), point_size));
}

}  // namespace

Font::Font(FontRole role, const std::filesystem::path& main_file,
           const std::filesystem::path& fallback_file)
    : role_(role), main_(open_face(main_file, rendered_point_size(role))), fallback_file_(fallback_file) {
  check(main_ != nullptr, "Cannot open the typeface " + main_file.string());
  line_height_ = TTF_FontHeight(main_.get());
}

TTF_Font* Font::fallback_face() const {
  // Opening is tried only once: a missing or unreadable file leaves fallback_ null for good.
  if (!fallback_tried_) {
    fallback_tried_ = true;
    // Without the fallback face, emoji and symbols are simply left out of the texts.
    if (!fallback_file_.empty()) fallback_ = open_face(fallback_file_, rendered_point_size(role_));
    // The ascent difference moves fallback runs down onto the main baseline; for example, ascents
    // of 30 and 26 give an offset of 4.
    if (fallback_) fallback_top_offset_ = TTF_FontAscent(main_.get()) - TTF_FontAscent(fallback_.get());
  }
  return fallback_.get();
}

TTF_Font* Font::face(GlyphFace face) const {
  return face == GlyphFace::MAIN ? main_.get() : fallback_face();
}

int Font::baseline_offset(GlyphFace face) const {
  if (face == GlyphFace::MAIN) return 0;
  // Called for its side effect: fallback_top_offset_ is set only once the face has been opened.
  fallback_face();
  return fallback_top_offset_;
}

int Font::height_above_ascent(const TextRun& run) const {
  TTF_Font* font = face(run.face);
  if (font == nullptr) return 0;
  const int ascent = TTF_FontAscent(font);
  int tallest = ascent;
  for (const char32_t code_point : decode_utf8(run.text)) {
    int top = 0;
    if (TTF_GlyphMetrics32(font, code_point, nullptr, nullptr, nullptr, &top, nullptr) == 0) {
      tallest = std::max(tallest, top);
    }
  }
  // For example, an ascent of 30 and a glyph top of 34 give 4; glyphs whose metrics fail are
  // ignored.
  return tallest - ascent;
}

int Font::run_width(const TextRun& run) const {
  TTF_Font* font = face(run.face);
  int width = 0;
  if (font == nullptr || TTF_SizeUTF8(font, run.text.c_str(), &width, nullptr) != 0) return 0;
  return std::max(width, 0);
}

LineLayout Font::layout_line(std::string_view text) const {
  auto main_has = [this](char32_t c) { return TTF_GlyphIsProvided32(main_.get(), c) != 0; };
  auto fallback_has = [this](char32_t c) {
    TTF_Font* fallback = fallback_face();
    return fallback != nullptr && TTF_GlyphIsProvided32(fallback, c) != 0;
  };
  LineLayout layout;
  long long x = 0;
  for (TextRun& run : split_into_runs(text, main_has, fallback_has, MAX_RUN_LENGTH)) {
    const int width = run_width(run);
    layout.runs.push_back(PlacedRun{std::move(run), static_cast<int>(x), width});
    // Clamping keeps x within int when it is cast; every run past the cap starts at the cap.
    x = std::min(x + width, MAX_LINE_WIDTH);
  }
  layout.width = static_cast<int>(x);
  return layout;
}

int Font::text_width(std::string_view text) const { return layout_line(text).width; }

RenderedRun Font::render_run(const TextRun& run, Rgba colour) const {
  TTF_Font* font = face(run.face);
  // SDL_ttf refuses text of zero width (a lone combining mark, say): skip it.
  if (font == nullptr || run.text.empty() || run_width(run) <= 0) return {};
  const SDL_Color sdl_colour{colour.r, colour.g, colour.b, 255};
  // For example, a fallback offset of 4 and an overhang of 6 give a top of -2, which lifts the
  // image by 2.
  return RenderedRun{SdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(font, run.text.c_str(), sdl_colour)),
                     baseline_offset(run.face) - height_above_ascent(run)};
}

FontSet::FontSet(const std::filesystem::path& main_file, const std::filesystem::path& fallback_file) {
  fonts_.reserve(ALL_FONT_ROLES.size());
  for (const FontRole role : ALL_FONT_ROLES) fonts_.emplace_back(role, main_file, fallback_file);
}

}  // namespace wayfarrow::ui
