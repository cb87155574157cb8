// Fuzzes the best ten journeys' reader with arbitrary file texts. Besides crashes,
// hangs, leaks and sanitizer reports, it stops on a list it took that breaks the list's
// rules (more than ten, out of order, more survivors than travellers) or does not come
// back unchanged from being written and read again, and on adding a journey breaking
// them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/journey/best_journeys.hpp"
#include "fuzz_player_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wayfarrow;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto best = journey::parse_best_journeys(text);
  if (!best) return 0;
  fuzz::require(best->size() <= journey::BEST_JOURNEYS_KEPT, "at most ten");
  for (std::size_t i = 0; i < best->size(); ++i) {
    fuzz::require((*best)[i].survivors <= (*best)[i].party_size, "survivors within the party");
    if (i > 0) fuzz::require((*best)[i - 1].score >= (*best)[i].score, "highest first");
  }
  fuzz::require(journey::parse_best_journeys(journey::serialise_best_journeys(*best)) == best,
                "the list survives a write and a read");
  // A journey of the input's size as score goes in or stays out, and the rules hold.
  const auto row = journey::add_best_journey(*best, journey::BestJourney{static_cast<std::int64_t>(size) * 37,
                                                                         {1850, 9, 1}, 1, 4, 100, true});
  fuzz::require(best->size() <= journey::BEST_JOURNEYS_KEPT, "still at most ten");
  if (row) fuzz::require((*best)[*row].score == static_cast<std::int64_t>(size) * 37, "the row given holds it");
  fuzz::require(journey::parse_best_journeys(journey::serialise_best_journeys(*best)) == best,
                "the new list survives a write and a read");
  return 0;
}
