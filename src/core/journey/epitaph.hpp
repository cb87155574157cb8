#pragma once
// The words on a grave. An epitaph is at most MAX_EPITAPH_CHARS printable characters:
// well-formed UTF-8 without control characters (C0, DEL, C1) or tabs. The player types
// one on the game-over screen, or keeps the one offered. The same rule holds the names
// and causes the grave file keeps (with their own lengths). Pure.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::journey {

inline constexpr std::size_t MAX_EPITAPH_CHARS = 40;

// How many characters `text` holds, or nothing when it is not printable text as above.
std::optional<std::size_t> printable_length(std::string_view text);

// True when `text` is printable and at most `most` characters long.
bool is_printable_text(std::string_view text, std::size_t most);

// The printable characters of `text`, as many as fit in `most`; anything else in it
// (control characters, tabs, broken UTF-8) is left out.
std::string printable_part(std::string_view text, std::size_t most);

// `current` with the printable characters of `typed` added, as many as fit in
// MAX_EPITAPH_CHARS; anything else in `typed` is left out.
std::string typed_into(std::string current, std::string_view typed);

// `text` without its last character (Backspace); "" stays "".
std::string without_last_char(std::string text);

// The epitaph offered for the `place`-th member of the party (0 for the first):
// a few plain lines in turn.
std::string offered_epitaph(std::size_t place);

}  // namespace wayfarrow::journey
