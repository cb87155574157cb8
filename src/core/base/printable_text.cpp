#include "core/base/printable_text.hpp"

#include <cstddef>
#include <cstdint>

namespace wayfarrow::base {

namespace {

void append_escaped(std::string& out, std::uint8_t byte) {
  constexpr char HEX[] = "0123456789abcdef";
  out += '\\';
  out += 'x';
  out += HEX[byte >> 4];
  out += HEX[byte & 0x0F];
}

bool is_continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of `rest` (overlong forms,
// surrogates and code points past U+10FFFF are not well-formed), or 0.
std::size_t sequence_length(std::string_view rest) {
  const auto byte = [&rest](std::size_t i) { return static_cast<std::uint8_t>(rest[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint8_t low = 0x80;  // the range allowed for the second byte
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (rest.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!is_continuation(byte(i))) return 0;
  }
  return length;
}

bool is_plain_ascii(std::uint8_t byte) { return (byte >= 0x20 && byte < 0x7F) || byte == '\t'; }

}  // namespace

std::string printable_text(std::string_view text) {
  std::size_t i = 0;
  // Most lines are plain ASCII throughout: they are returned as they are.
  while (i < text.size() && is_plain_ascii(static_cast<std::uint8_t>(text[i]))) ++i;
  if (i == text.size()) return std::string(text);

  std::string out(text.substr(0, i));
  out.reserve(text.size() + 16);
  while (i < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte < 0x80) {
      if (is_plain_ascii(byte)) {
        out += static_cast<char>(byte);
      } else {
        append_escaped(out, byte);  // C0 controls and DEL
      }
      ++i;
      continue;
    }
    const std::size_t length = sequence_length(text.substr(i));
    if (length == 0) {
      append_escaped(out, byte);  // not well-formed UTF-8: this byte alone
      ++i;
      continue;
    }
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
    if (length == 2 && byte == 0xC2 && static_cast<std::uint8_t>(text[i + 1]) <= 0x9F) {
      append_escaped(out, byte);
      append_escaped(out, static_cast<std::uint8_t>(text[i + 1]));
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace wayfarrow::base
