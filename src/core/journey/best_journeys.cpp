/*
 * Keeps the ranked list of journeys, shows one journey as a row of text, and writes and reads the
 * list's file. add_best_journey clamps each number to the limit that parse_best_journeys checks.
 * serialise_best_journeys writes the fields in the order the parser reads them, so a list written
 * out comes back the same.
 */
#include "core/journey/best_journeys.hpp"

#include <algorithm>

#include "core/journey/record_text.hpp"
#include "core/journey/score.hpp"

namespace wayfarrow::journey {

std::optional<std::size_t> add_best_journey(std::vector<BestJourney>& best, BestJourney journey) {
  // Clamped to the limits the parser enforces. Survivors go last, against the already clamped
  // party size, so they never exceed it.
  journey.score = std::clamp<std::int64_t>(journey.score, 0, MAX_RECORD_SCORE);
  journey.days = std::clamp<std::int64_t>(journey.days, 0, MAX_RECORD_DAYS);
  journey.party_size = std::clamp<std::int64_t>(journey.party_size, 0, MAX_PARTY_SIZE);
  journey.survivors = std::clamp<std::int64_t>(journey.survivors, 0, journey.party_size);
  // After every journey of the same score or better.
  const auto place = std::find_if(best.begin(), best.end(),
                                  [&journey](const BestJourney& row) { return row.score < journey.score; });
  // The row is the first one with a strictly lower score. With 500, 400, 400, a new 400 lands at
  // row 3, under both ties. A row of 10 or more is off the list, and the list is left unchanged.
  const auto row = static_cast<std::size_t>(place - best.begin());
  if (row >= BEST_JOURNEYS_KEPT) return std::nullopt;
  best.insert(place, journey);
  // After the insert the list is at most one row over ten, and the old tenth row drops.
  if (best.size() > BEST_JOURNEYS_KEPT) best.resize(BEST_JOURNEYS_KEPT);
  return row;
}

std::string best_journey_row(const BestJourney& journey) {
  static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The month is clamped so a bad month still indexes the table. Day and year are printed as
  // stored.
  const auto month = static_cast<std::size_t>(std::clamp(journey.ended.month, 1, 12) - 1);
  return format_points(journey.score) + "  " + MONTHS[month] + " " + std::to_string(journey.ended.day) + ", " +
         std::to_string(journey.ended.year) + "  " + std::to_string(journey.survivors) + "/" +
         std::to_string(journey.party_size) + " lived  " + std::to_string(journey.days) +
         (journey.days == 1 ? " day" : " days");
}

std::string serialise_best_journeys(const std::vector<BestJourney>& best) {
  // The header is written even for an empty list, which then parses back as empty.
  std::string text(BEST_JOURNEYS_HEADER);
  text += '\n';
  for (const BestJourney& j : best) {
    text += std::to_string(j.score) + " " + date_text(j.ended) + " " + std::to_string(j.survivors) + " " +
            std::to_string(j.party_size) + " " + std::to_string(j.days) + " " + (j.victory ? "won" : "lost") + "\n";
  }
  return text;
}

std::optional<std::vector<BestJourney>> parse_best_journeys(std::string_view text) {
  const auto lines = file_lines(text);
  // The list is checked as non-empty first, so the size minus one cannot wrap around.
  if (!lines || lines->empty() || lines->front() != BEST_JOURNEYS_HEADER) return std::nullopt;
  if (lines->size() - 1 > BEST_JOURNEYS_KEPT) return std::nullopt;
  std::vector<BestJourney> best;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const auto fields = split_fields((*lines)[i], ' ');
    if (fields.size() != 6) return std::nullopt;
    const auto score = parse_count(fields[0], MAX_RECORD_SCORE);
    const auto ended = parse_date(fields[1]);
    const auto survivors = parse_count(fields[2], MAX_PARTY_SIZE);
    const auto party = parse_count(fields[3], MAX_PARTY_SIZE);
    const auto days = parse_count(fields[4], MAX_RECORD_DAYS);
    // A missing or out-of-range field, or more survivors than party, refuses the whole file.
    if (!score || !ended || !survivors || !party || !days || *survivors > *party) return std::nullopt;
    if (fields[5] != "won" && fields[5] != "lost") return std::nullopt;
    // In order: a row never beats the one above it.
    if (!best.empty() && best.back().score < *score) return std::nullopt;
    // Field order follows BestJourney: score, date, survivors, party size, days, victory.
    best.push_back({*score, *ended, *survivors, *party, *days, fields[5] == "won"});
  }
  return best;
}

}  // namespace wayfarrow::journey
