#pragma once
// The best ten journeys, kept in the preference folder: the score, the date of arrival
// or of the end on the trail, the survivors of the party, the days and whether the
// journey reached Oregon. Highest score first; of equal scores the earlier journey
// keeps the higher row, so a new journey only enters above a score it beats, and one
// that ties the tenth stays out.
//
// The file ("best_journeys.txt") is a first line "wayfarrow best journeys 1", then one
// journey a line: score, date (YYYY-MM-DD), survivors, party size, days and "won" or
// "lost", cut by single spaces. At most ten lines in order; anything else refuses the
// whole file. Pure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/calendar.hpp"

namespace wayfarrow::journey {

inline constexpr std::size_t BEST_JOURNEYS_KEPT = 10;
inline constexpr std::int64_t MAX_RECORD_SCORE = 1'000'000'000'000;
inline constexpr std::int64_t MAX_RECORD_DAYS = 1'000'000;
inline constexpr std::int64_t MAX_PARTY_SIZE = 100;
inline constexpr std::string_view BEST_JOURNEYS_HEADER = "wayfarrow best journeys 1";

struct BestJourney {
  std::int64_t score = 0;
  state::CalendarDate ended;
  std::int64_t survivors = 0;
  std::int64_t party_size = 0;
  std::int64_t days = 0;
  bool victory = false;
  friend bool operator==(const BestJourney&, const BestJourney&) = default;
};

// Puts `journey` in its place; the row it took (0 for the top), or nothing when it did
// not make the ten. The list is cut to ten.
std::optional<std::size_t> add_best_journey(std::vector<BestJourney>& best, BestJourney journey);

// "4,210  Sep 2, 1850  3/4 lived  128 days": one row of the list as shown.
std::string best_journey_row(const BestJourney& journey);

std::string serialise_best_journeys(const std::vector<BestJourney>& best);
// The list in the file's text, or nothing when the text is malformed anywhere.
std::optional<std::vector<BestJourney>> parse_best_journeys(std::string_view text);

}  // namespace wayfarrow::journey
