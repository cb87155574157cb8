#pragma once
// The small pieces the preference folder's record files are read and written with:
// strict whole numbers, dates as YYYY-MM-DD, and lines cut at tabs. Anything that is not
// exactly of the form gives nothing, so a damaged file is refused whole. Pure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/calendar.hpp"

namespace wayfarrow::journey {

// Digits only (no sign, no spaces, no leading zero but for "0"), at most `most`.
std::optional<std::int64_t> parse_count(std::string_view text, std::int64_t most);

// "1850-09-02": a real date in the years 1800 to 9999.
std::optional<state::CalendarDate> parse_date(std::string_view text);
std::string date_text(state::CalendarDate date);

// `text` cut at every `separator`; "" gives one empty field.
std::vector<std::string_view> split_fields(std::string_view text, char separator);

// The lines of a file: every line ends in "\n" (the last too); nothing when one does
// not, or when a carriage return, a NUL or another control character but tab appears.
std::optional<std::vector<std::string_view>> file_lines(std::string_view text);

}  // namespace wayfarrow::journey
