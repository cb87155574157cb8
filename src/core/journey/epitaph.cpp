/*
 * Checks, cuts and edits short UTF-8 texts under one rule: each character must be well-formed and
 * printable. printable_char_length decodes one character and gives 0 for any byte sequence that
 * breaks the rule. The counting, cutting and typing functions all walk the text through it one
 * character at a time, so they agree on what a character is. typed_into and without_last_char are
 * the editing steps of an epitaph field, and offered_epitaph gives the default words.
 */
#include "core/journey/epitaph.hpp"

#include <array>

namespace wayfarrow::journey {

namespace {

// The length of the well-formed character at the start of `text` that is printable, or
// 0 when there is none there.
std::size_t printable_char_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  // One byte, printable from space to tilde; tabs, line feeds, other C0 controls and DEL give 0.
  if (b0 < 0x80) return (b0 >= 0x20 && b0 != 0x7f) ? 1 : 0;
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  // The lead byte's top bits fix the length and the smallest code that length may carry, so an
  // overlong form such as C0 80 (code 0, below 0x80) is refused below.
  if ((b0 & 0xe0) == 0xc0) {
    length = 2;
    code = b0 & 0x1f;
    least = 0x80;
  } else if ((b0 & 0xf0) == 0xe0) {
    length = 3;
    code = b0 & 0x0f;
    least = 0x800;
  } else if ((b0 & 0xf8) == 0xf0) {
    length = 4;
    code = b0 & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xc0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3f);
  }
  // Codes past Unicode's end and UTF-16 surrogate halves are not characters.
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  if (code >= 0x80 && code <= 0x9f) return 0;  // the C1 controls
  return length;
}

}  // namespace

std::optional<std::size_t> printable_length(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    const std::size_t length = printable_char_length(text);
    if (length == 0) return std::nullopt;
    text.remove_prefix(length);
    ++count;
  }
  return count;
}

bool is_printable_text(std::string_view text, std::size_t most) {
  const auto length = printable_length(text);
  return length && *length <= most;
}

std::string printable_part(std::string_view text, std::size_t most) {
  std::string kept;
  std::size_t count = 0;
  while (!text.empty() && count < most) {
    const std::size_t length = printable_char_length(text);
    if (length == 0) {
      // A byte that starts no printable character is dropped alone; the next byte is tried as a
      // fresh start, so the stray continuation bytes of a broken sequence go the same way.
      text.remove_prefix(1);
      continue;
    }
    kept.append(text.substr(0, length));
    text.remove_prefix(length);
    ++count;
  }
  return kept;
}

std::string typed_into(std::string current, std::string_view typed) {
  // Text that is not printable counts as full, so nothing is added to it. With 38 characters
  // already there, typing "abc" keeps only "ab".
  const std::size_t count = printable_length(current).value_or(MAX_EPITAPH_CHARS);
  if (count >= MAX_EPITAPH_CHARS) return current;
  return current + printable_part(typed, MAX_EPITAPH_CHARS - count);
}

std::string without_last_char(std::string text) {
  if (text.empty()) return text;
  std::size_t end = text.size() - 1;
  // Back over the continuation bytes to the character's first byte.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  text.erase(end);
  return text;
}

std::string offered_epitaph(std::size_t place) {
  static constexpr std::array<const char*, 4> LINES{
      "Rest easy.",
      "Gone ahead to the valley.",
      "Loved and missed by all.",
      "The trail ends here.",
  };
  // The place wraps around the four lines: place 5 gives 5 % 4 = 1, the second line.
  return LINES[place % LINES.size()];
}

}  // namespace wayfarrow::journey
