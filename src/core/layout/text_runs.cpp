/*
 * Decodes UTF-8 and re-encodes it, and cuts a text into runs that each use one typeface.
 * decode_utf8 gets its lead-byte rules from read_lead. split_into_runs decodes the whole text
 * first, turns line breaks and tabs into blanks, and drops characters that are never drawn or that
 * neither face has. It writes each kept code point back through append_utf8, so every run is built
 * only from code points that decoded cleanly.
 */
#include "core/layout/text_runs.hpp"

#include <algorithm>
#include <optional>

namespace wayfarrow::ui {

namespace {

// Length of the sequence a lead byte announces, its payload bits and the smallest code
// point that may use that length (anything lower is an overlong form).
struct LeadByte {
  std::size_t length;
  char32_t bits;
  char32_t minimum;
};

// Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads past 0xF4 could only
// encode values above U+10FFFF, so none of them is accepted.
std::optional<LeadByte> read_lead(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return LeadByte{2, byte & 0x1Fu, 0x80};
  if (byte >= 0xE0 && byte <= 0xEF) return LeadByte{3, byte & 0x0Fu, 0x800};
  if (byte >= 0xF0 && byte <= 0xF4) return LeadByte{4, byte & 0x07u, 0x10000};
  return std::nullopt;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto first = static_cast<unsigned char>(text[i]);
    if (first < 0x80) {
      out.push_back(first);
      ++i;
      continue;
    }
    const auto lead = read_lead(first);
    // The length check comes before any continuation byte is read, so a sequence cut off at the
    // end never reads past the text.
    if (!lead || i + lead->length > text.size()) {
      ++i;  // not a lead byte, or the sequence is cut off: drop this byte, resync
      continue;
    }
    char32_t code_point = lead->bits;
    bool well_formed = true;
    for (std::size_t k = 1; k < lead->length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) {
        well_formed = false;
        break;
      }
      // Each continuation byte adds 6 bits: for C3 A9 the lead gives 0x03, and (0x03 << 6) | 0x29
      // = 0xE9.
      code_point = (code_point << 6) | (next & 0x3Fu);
    }
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (!well_formed || code_point < lead->minimum || code_point > 0x10FFFF || surrogate) {
      // Only the lead byte is dropped. Stray continuation bytes after it are then dropped one at a
      // time, but an ASCII byte that broke the sequence is kept: C3 41 yields just "A".
      ++i;
      continue;
    }
    out.push_back(code_point);
    i += lead->length;
  }
  return out;
}

void append_utf8(std::string& out, char32_t code_point) {
  auto byte = [](char32_t value) { return static_cast<char>(static_cast<unsigned char>(value)); };
  if (code_point < 0x80) {
    out.push_back(byte(code_point));
  } else if (code_point < 0x800) {
    out.push_back(byte(0xC0 | (code_point >> 6)));
    out.push_back(byte(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(byte(0xE0 | (code_point >> 12)));
    out.push_back(byte(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(byte(0x80 | (code_point & 0x3F)));
  } else {
    // Only valid code points reach this call in this file, so the top 3 bits fit the four-byte
    // lead.
    out.push_back(byte(0xF0 | (code_point >> 18)));
    out.push_back(byte(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(byte(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(byte(0x80 | (code_point & 0x3F)));
  }
}

bool is_undrawn_character(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) ||
         code_point == 0xFE0E || code_point == 0xFE0F || code_point == 0x200D;
}

std::vector<TextRun> split_into_runs(std::string_view text, const GlyphTest& main_has,
                                     const GlyphTest& fallback_has,
                                     std::size_t max_run_length) {
  // A max_run_length of 0 is treated as 1, so every run still receives a character.
  const std::size_t limit = std::max<std::size_t>(max_run_length, 1);
  std::vector<TextRun> runs;
  std::size_t run_length = 0;
  const std::u32string decoded = decode_utf8(text);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    char32_t code_point = decoded[i];
    // On one line a line break or a tab reads as a blank; "\r\n" is one break.
    if (code_point == U'\r' && i + 1 < decoded.size() && decoded[i + 1] == U'\n') continue;
    if (code_point == U'\n' || code_point == U'\r' || code_point == U'\t') code_point = U' ';
    // Breaks and tabs are already blanks at this point; otherwise the control-character test would
    // drop them and join the words on either side.
    if (is_undrawn_character(code_point)) continue;
    GlyphFace face;
    if (main_has(code_point)) {
      face = GlyphFace::MAIN;
    } else if (fallback_has(code_point)) {
      face = GlyphFace::FALLBACK;
    } else {
      continue;
    }
    // run_length counts code points, not bytes: with a limit of 2, "abc" in the main face gives
    // "ab" and "c".
    if (runs.empty() || runs.back().face != face || run_length >= limit) {
      runs.push_back(TextRun{face, {}});
      run_length = 0;
    }
    append_utf8(runs.back().text, code_point);
    ++run_length;
  }
  return runs;
}

}  // namespace wayfarrow::ui
