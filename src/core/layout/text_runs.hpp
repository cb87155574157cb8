#pragma once
// Cutting a text into glyph runs: stretches of characters that one typeface draws.
// FreeSans lacks the emoji and many symbols that the game's texts carry ("🎲", "⏱️",
// "🗺️"), so every character the main face lacks comes from a fallback face at the same
// size. The split is pure: the caller says which face provides which character.
//
// Texts may come from the network, so nothing here trusts them: invalid UTF-8 bytes,
// control characters, variation selectors and zero-width joiners are dropped, and so
// are characters that neither face provides. Every run is valid UTF-8 and not empty.
// A run is one line: a line break ("\n", "\r\n", "\r") or a tab in it reads as a blank,
// so the words on either side stay apart (wrapping breaks lines before this).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

enum class GlyphFace { MAIN, FALLBACK };

struct TextRun {
  GlyphFace face = GlyphFace::MAIN;
  std::string text;  // valid UTF-8
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Answers whether a face has a glyph for a code point.
using GlyphTest = std::function<bool(char32_t)>;

// Decodes UTF-8, dropping every byte that does not start a well-formed sequence
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF).
std::u32string decode_utf8(std::string_view text);

// Appends one code point (assumed valid) as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// True for characters that are never drawn: C0 and C1 controls, DEL, the variation
// selectors U+FE0E/U+FE0F and the zero-width joiner U+200D.
bool is_undrawn_character(char32_t code_point);

// Splits `text` into runs in reading order, line breaks and tabs read as blanks. A
// character goes to the main face when it has it, else to the fallback face when that
// has it, else it is dropped. A run holds at most `max_run_length` characters (at least
// 1), so no single run grows without bound.
std::vector<TextRun> split_into_runs(std::string_view text, const GlyphTest& main_has,
                                     const GlyphTest& fallback_has,
                                     std::size_t max_run_length);

}  // namespace wayfarrow::ui
