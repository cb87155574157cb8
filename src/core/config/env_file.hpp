#pragma once
// The .env reader: turns the text of a .env file into the NAME=value pairs it sets,
// without touching the process environment (config_loader applies them).
//
// What a line may look like:
//   NAME=value              blanks around the name and the value are trimmed
//   export NAME=value       the shell's export prefix is accepted and dropped
//   NAME="value"  NAME='value'   the quotes are removed; what is inside is kept as
//                           written, blanks included; no escapes, no ${...} expansion
//   NAME=value # note       a '#' after a blank ends an unquoted value
//   # a comment, or a blank line, sets nothing
// A line that fits none of these (no '=', a bad name, an unclosed quote, text after
// the closing quote, a NUL byte in the value) is skipped; the lines around it still
// count. Nothing in the file is ever run or expanded by a shell.

#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::config {

// One variable a .env file sets.
struct EnvEntry {
  std::string name;
  std::string value;

  bool operator==(const EnvEntry&) const = default;
};

// True for a name the environment can hold unambiguously: ASCII letters, digits and
// underscores, not starting with a digit.
bool is_valid_env_name(std::string_view name);

// Every well-formed line of `text`, in file order. A name set twice appears twice;
// the loader keeps the first, since it never overwrites a variable. Accepts any bytes:
// CRLF line ends and a leading UTF-8 byte-order mark are tolerated, junk is skipped.
std::vector<EnvEntry> parse_env_text(std::string_view text);

}  // namespace wayfarrow::config
