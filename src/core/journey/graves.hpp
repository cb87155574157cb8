#pragma once
// The graves the dead leave by the trail: who, of what (empty when no cause was named),
// on which date, at which mile, and the epitaph. Kept in the preference folder, the
// newest MAX_GRAVES of them, oldest first; later journeys pass them at their miles.
//
// The file ("graves.txt") is a first line "wayfarrow graves 1", then one grave a line,
// its fields cut by tabs: mile, date (YYYY-MM-DD), name, cause, epitaph. A name is 1 to
// 40 printable characters, a cause 0 to 60, an epitaph 0 to 40 (epitaph.hpp); a mile 0
// to 100,000. Anything else (an extra field, a line too many, a bad date) refuses the
// whole file. Pure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/calendar.hpp"

namespace wayfarrow::journey {

inline constexpr std::size_t MAX_GRAVES = 50;
inline constexpr std::size_t MAX_NAME_CHARS = 40;
inline constexpr std::size_t MAX_CAUSE_CHARS = 60;
inline constexpr std::int64_t MAX_GRAVE_MILE = 100000;
inline constexpr std::string_view GRAVES_HEADER = "wayfarrow graves 1";

struct Grave {
  std::string name;
  std::string cause;  // "cholera"; empty when the death had no named cause
  state::CalendarDate date;
  std::int64_t mile = 0;
  std::string epitaph;
  friend bool operator==(const Grave&, const Grave&) = default;
};

// Adds `grave` as the newest, dropping the oldest beyond MAX_GRAVES. The name, cause and
// epitaph are cut to fit and made printable first, so what is kept can be written.
void keep_grave(std::vector<Grave>& graves, Grave grave);

// The graves a day from `before` to `after` miles passes (mile above `before`, at most
// `after`), in route order; graves at the same mile oldest first.
std::vector<const Grave*> graves_passed(const std::vector<Grave>& graves, std::int64_t before, std::int64_t after);

// "John, died of cholera, June 9. Rest easy, brother." (without a cause: "John, died
// June 9."; without an epitaph the sentence ends after the date).
std::string grave_words(const Grave& grave);

// `text` inside double quotes with backslashes and double quotes escaped and anything a
// terminal could act on written out: what the log and the console show of a grave.
std::string quoted_text(std::string_view text);

// "A grave by the trail: \"{grave_words}\"", escaped by quoted_text().
std::string grave_passed_line(const Grave& grave);

std::string serialise_graves(const std::vector<Grave>& graves);
// The graves in the file's text, or nothing when the text is malformed anywhere.
std::optional<std::vector<Grave>> parse_graves(std::string_view text);

}  // namespace wayfarrow::journey
