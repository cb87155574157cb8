/*
 * Turns a .env file's text into name and value entries. parse_env_text strips a leading UTF-8 byte
 * order mark and splits the text into lines, dropping a trailing carriage return from each. Each
 * line goes to parse_line, which skips blank and comment lines, drops an "export " prefix, checks
 * the name and reads the value through parse_value. A malformed line is skipped alone, so the rest
 * of the file is still read.
 */
#include "core/config/env_file.hpp"

#include <optional>

namespace wayfarrow::config {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view EXPORT_PREFIX = "export";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_left(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view trim(std::string_view s) {
  s = trim_left(s);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The value after '=', or nothing when the line is malformed.
std::optional<std::string_view> parse_value(std::string_view raw) {
  const std::string_view lead = trim_left(raw);
  // A quoted value ends at the next matching quote and has no escapes; only blanks or a comment
  // may follow, so "a b" # x gives a b and "a"b is rejected.
  if (!lead.empty() && (lead.front() == '"' || lead.front() == '\'')) {
    const char quote = lead.front();
    const auto close = lead.find(quote, 1);
    if (close == std::string_view::npos) return std::nullopt;  // values span one line only
    const std::string_view rest = trim_left(lead.substr(close + 1));
    if (!rest.empty() && rest.front() != '#') return std::nullopt;
    return lead.substr(1, close - 1);
  }
  // Unquoted: "a#b" keeps its '#', but "a #note" ends at the blank, as in a shell.
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (raw[i] == '#' && is_blank(raw[i - 1])) {
      raw = raw.substr(0, i);
      break;
    }
  }
  return trim(raw);
}

std::optional<EnvEntry> parse_line(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() == '#') return std::nullopt;

  // "export" counts only when a blank follows, so "export=1" still sets a variable named export.
  if (line.size() > EXPORT_PREFIX.size() && line.starts_with(EXPORT_PREFIX) &&
      is_blank(line[EXPORT_PREFIX.size()])) {
    line = trim_left(line.substr(EXPORT_PREFIX.size()));
  }

  // Only the first '=' splits, so the value may itself hold '='.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = trim(line.substr(0, equals));
  if (!is_valid_env_name(name)) return std::nullopt;

  const auto value = parse_value(line.substr(equals + 1));
  // The environment holds C strings: a NUL would silently cut the value short.
  if (!value || value->find('\0') != std::string_view::npos) return std::nullopt;
  return EnvEntry{std::string(name), std::string(*value)};
}

}  // namespace

bool is_valid_env_name(std::string_view name) {
  // ASCII letters, digits and '_', not led by a digit: "2X" and "A-B" are refused.
  if (name.empty() || is_ascii_digit(name.front())) return false;
  for (const char c : name) {
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '_') return false;
  }
  return true;
}

std::vector<EnvEntry> parse_env_text(std::string_view text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

  std::vector<EnvEntry> entries;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line feed is still parsed.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (auto entry = parse_line(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace wayfarrow::config
