/*
 * Keeps, finds, words and stores the graves left by the trail. keep_grave is the way a grave
 * enters a kept list: it cuts the texts to the file's limits, which also strips the tabs and line
 * feeds the file uses as separators, and drops the oldest beyond MAX_GRAVES. graves_passed picks
 * the graves a day's miles cover, and grave_words and grave_passed_line make the sentence the
 * diary and the log show. parse_graves refuses the whole text on any bad line.
 */
#include "core/journey/graves.hpp"

#include <algorithm>

#include "core/base/printable_text.hpp"
#include "core/journey/epitaph.hpp"
#include "core/journey/record_text.hpp"

namespace wayfarrow::journey {

namespace {

constexpr const char* MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

}  // namespace

void keep_grave(std::vector<Grave>& graves, Grave grave) {
  grave.name = printable_part(grave.name, MAX_NAME_CHARS);
  // parse_graves refuses an empty name, so a name with nothing printable gets a placeholder rather
  // than making the written file unreadable.
  if (grave.name.empty()) grave.name = "A traveller";
  grave.cause = printable_part(grave.cause, MAX_CAUSE_CHARS);
  grave.epitaph = printable_part(grave.epitaph, MAX_EPITAPH_CHARS);
  // The same bound parse_count applies when reading.
  grave.mile = std::clamp<std::int64_t>(grave.mile, 0, MAX_GRAVE_MILE);
  graves.push_back(std::move(grave));
  // Drops from the front, where the oldest are: with 51 graves the first is erased and the newest
  // 50 stay.
  if (graves.size() > MAX_GRAVES) graves.erase(graves.begin(), graves.end() - MAX_GRAVES);
}

std::vector<const Grave*> graves_passed(const std::vector<Grave>& graves, std::int64_t before, std::int64_t after) {
  std::vector<const Grave*> passed;
  for (const Grave& grave : graves) {
    // A grave lying exactly at `before` belongs to the day that ended there, so it is not passed a
    // second time.
    if (grave.mile > before && grave.mile <= after) passed.push_back(&grave);
  }
  // stable_sort keeps the list's own order, oldest first, among graves at the same mile.
  std::stable_sort(passed.begin(), passed.end(), [](const Grave* a, const Grave* b) { return a->mile < b->mile; });
  return passed;
}

std::string grave_words(const Grave& grave) {
  // The month is clamped only to keep the MONTHS index in range; the day is written as it is.
  const auto month = static_cast<std::size_t>(std::clamp(grave.date.month, 1, 12) - 1);
  std::string words = grave.name + ", died ";
  if (!grave.cause.empty()) words += "of " + grave.cause + ", ";
  words += std::string(MONTHS[month]) + " " + std::to_string(grave.date.day) + ".";
  if (!grave.epitaph.empty()) words += " " + grave.epitaph;
  return words;
}

std::string quoted_text(std::string_view text) {
  std::string escaped = "\"";
  for (const char c : text) {
    // Quotes and backslashes get a backslash so the closing quote stays unambiguous.
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  escaped += '"';
  return base::printable_text(escaped);
}

std::string grave_passed_line(const Grave& grave) { return "A grave by the trail: " + quoted_text(grave_words(grave)); }

std::string serialise_graves(const std::vector<Grave>& graves) {
  std::string text(GRAVES_HEADER);
  text += '\n';
  for (const Grave& grave : graves) {
    text += std::to_string(grave.mile) + "\t" + date_text(grave.date) + "\t" + grave.name + "\t" + grave.cause + "\t" +
            grave.epitaph + "\n";
  }
  return text;
}

std::optional<std::vector<Grave>> parse_graves(std::string_view text) {
  const auto lines = file_lines(text);
  if (!lines || lines->empty() || lines->front() != GRAVES_HEADER) return std::nullopt;
  // Checked before any line is parsed: the line count less the header.
  if (lines->size() - 1 > MAX_GRAVES) return std::nullopt;
  std::vector<Grave> graves;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const auto fields = split_fields((*lines)[i], '\t');
    if (fields.size() != 5) return std::nullopt;
    Grave grave;
    const auto mile = parse_count(fields[0], MAX_GRAVE_MILE);
    const auto date = parse_date(fields[1]);
    if (!mile || !date) return std::nullopt;
    // Unlike the cause and the epitaph, a name may not be empty.
    if (fields[2].empty() || !is_printable_text(fields[2], MAX_NAME_CHARS)) return std::nullopt;
    if (!is_printable_text(fields[3], MAX_CAUSE_CHARS) || !is_printable_text(fields[4], MAX_EPITAPH_CHARS)) {
      return std::nullopt;
    }
    grave.mile = *mile;
    grave.date = *date;
    grave.name = std::string(fields[2]);
    grave.cause = std::string(fields[3]);
    grave.epitaph = std::string(fields[4]);
    graves.push_back(std::move(grave));
  }
  return graves;
}

}  // namespace wayfarrow::journey
