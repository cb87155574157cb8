/*
 * Parses and prints the text pieces of record files: strict counts, YYYY-MM-DD dates, and fields
 * cut at a separator. Each parser gives nullopt rather than a partial value. file_lines checks the
 * whole text first and then cuts it with split_fields, so the views it returns point into the
 * caller's text and live only as long as that text does.
 */
#include "core/journey/record_text.hpp"

#include <cstdio>

namespace wayfarrow::journey {

std::optional<std::int64_t> parse_count(std::string_view text, std::int64_t most) {
  // Eighteen digits at most keep the value below 10^18, so the loop cannot overflow an int64.
  if (text.empty() || text.size() > 18) return std::nullopt;
  // "07" is refused, while "0" alone gives 0.
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The bound is checked only after every digit is read; a negative `most` refuses every text.
  if (value > most) return std::nullopt;
  return value;
}

namespace {

std::optional<int> fixed_digits(std::string_view text, std::size_t count) {
  // The exact width is required, so "5" is refused where two digits are due; at four digits the
  // value fits an int.
  if (text.size() != count) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int month_length(int year, int month) {
  static constexpr int LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // parse_date keeps month in 1 to 12 before this call. 1900 is not leap (a multiple of 100 but
  // not of 400), so its February has 28 days; 2000 has 29.
  return month == 2 && leap(year) ? 29 : LENGTHS[month - 1];
}

}  // namespace

std::optional<state::CalendarDate> parse_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = fixed_digits(text.substr(0, 4), 4);
  const auto month = fixed_digits(text.substr(5, 2), 2);
  const auto day = fixed_digits(text.substr(8, 2), 2);
  // Four digits cap the year at 9999, and this check refuses years before 1800.
  if (!year || !month || !day || *year < 1800 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > month_length(*year, *month)) return std::nullopt;
  return state::CalendarDate{*year, *month, *day};
}

std::string date_text(state::CalendarDate date) {
  char buffer[32];
  // Zero padding lets the text parse back through parse_date: {1850, 9, 2} gives "1850-09-02".
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer;
}

std::vector<std::string_view> split_fields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    // Each separator ends a field, so "a\t\tb" gives "a", "", "b", and a trailing separator leaves
    // a last empty field.
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<std::vector<std::string_view>> file_lines(std::string_view text) {
  // The final newline is required and dropped before splitting, so "a\nb\n" gives two lines, not a
  // third empty one, and "\n" alone gives one empty line.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A carriage return, DEL or any other control byte except tab and newline refuses the whole
    // file; bytes of 0x80 and above pass.
    if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7f) return std::nullopt;
  }
  auto lines = split_fields(text.substr(0, text.size() - 1), '\n');
  return lines;
}

}  // namespace wayfarrow::journey
