#pragma once
// The game's five fonts: one typeface, FreeSans Bold, at five sizes (title, heading,
// body, small, tiny). A Font pairs the main face with a fallback face (Symbola) at the
// same size, which draws the emoji and symbols FreeSans lacks; characters neither face
// has are skipped. Fonts measure and render single lines; wrapping and anchoring live in
// GameUI::draw_text. The font files (freesansbold.ttf and symbola.ttf) are found in the
// game's data folder (base/data_paths.hpp) whatever the working directory. Main thread
// only; a Font must be released before the SdlSession that started SDL_ttf.

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/layout/palette.hpp"
#include "core/layout/text_runs.hpp"
#include "shell/sdl/sdl_ptr.hpp"

namespace wayfarrow::ui {

enum class FontRole { TITLE, HEADING, BODY, SMALL, TINY };

inline constexpr std::array<FontRole, 5> ALL_FONT_ROLES{
    FontRole::TITLE, FontRole::HEADING, FontRole::BODY, FontRole::SMALL, FontRole::TINY};

// The nominal sizes the layouts are designed around: 64, 40, 32, 24, 20.
constexpr int nominal_size(FontRole role) {
  switch (role) {
    case FontRole::TITLE:
      return 64;
    case FontRole::HEADING:
      return 40;
    case FontRole::BODY:
      return 32;
    case FontRole::SMALL:
      return 24;
    case FontRole::TINY:
      return 20;
  }
  return 20;
}

// Point size actually opened: 11/16 of nominal (64, 40, 32, 24, 20 give 44, 27, 22, 16,
// 13). At the full nominal sizes the texts overflow their panels.
constexpr int rendered_point_size(FontRole role) { return nominal_size(role) * 11 / 16; }

// File names in the data folder.
inline constexpr std::string_view MAIN_FONT_FILE = "freesansbold.ttf";
inline constexpr std::string_view FALLBACK_FONT_FILE = "symbola.ttf";

// A stretch of a line drawn by one face: where it starts and how wide it is.
struct PlacedRun {
  TextRun run;
  int x = 0;
  int width = 0;
};

// A measured line: its runs placed left to right, and its total width.
struct LineLayout {
  std::vector<PlacedRun> runs;
  int width = 0;
};

// A run's image and where its top goes relative to the line's top. SDL_ttf grows an
// image upward for glyphs taller than the face's ascent (accented capitals, many
// symbols), so `top` moves such images up to keep every run on one baseline.
struct RenderedRun {
  SdlPtr<SDL_Surface> surface;
  int top = 0;
};

class Font {
 public:
  // Opens the main face (throws SdlError when it cannot). The fallback face at the same
  // size is opened when a text first needs a character the main face lacks, so a start
  // whose first frame has no emoji or symbol does not wait for it.
  Font(FontRole role, const std::filesystem::path& main_file,
       const std::filesystem::path& fallback_file);

  FontRole role() const { return role_; }

  // The height the typeface reports (ascent plus descent); lines step by it.
  int line_height() const { return line_height_; }

  // Width of one line of text, with emoji and symbols measured in the fallback face.
  int text_width(std::string_view text) const;

  // The runs of one line, placed and measured.
  LineLayout layout_line(std::string_view text) const;

  // Renders one run anti-aliased in `colour` on a transparent background. The
  // surface is null when nothing can be rendered (no width, or the face fails).
  RenderedRun render_run(const TextRun& run, Rgba colour) const;

 private:
  TTF_Font* face(GlyphFace face) const;
  // The fallback face, opened on first use; null when symbola.ttf is missing.
  TTF_Font* fallback_face() const;
  int run_width(const TextRun& run) const;
  // Where a run's image would sit if no glyph reached above its face's ascent: the
  // fallback face is shifted so that it shares the main face's baseline.
  int baseline_offset(GlyphFace face) const;
  // How far the run's tallest glyph reaches above its face's ascent, or 0.
  int height_above_ascent(const TextRun& run) const;

  FontRole role_;
  SdlPtr<TTF_Font> main_;
  std::filesystem::path fallback_file_;
  mutable bool fallback_tried_ = false;
  mutable SdlPtr<TTF_Font> fallback_;  // null until opened, and when symbola.ttf is missing
  int line_height_ = 0;
  mutable int fallback_top_offset_ = 0;
};

// The five fonts, opened in the order title, heading, body, small, tiny.
class FontSet {
 public:
  FontSet(const std::filesystem::path& main_file, const std::filesystem::path& fallback_file);

  const Font& get(FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

 private:
  std::vector<Font> fonts_;
};

}  // namespace wayfarrow::ui
