#pragma once
// The one process-wide pseudo-random generator. Every random draw in the game goes
// through it: the day's miles, the daily event roll and intro line, the d20 success
// roll, the random health draw and the deck's pick. The game leaves it seeded from
// the system's entropy; tests call seed_random() to make draws repeatable.
// Safe from two threads: draws are serialised by a mutex.

#include <cstddef>
#include <cstdint>

namespace wayfarrow::base {

// Reseeds the shared generator (tests only; the game never calls it).
void seed_random(std::uint64_t seed);

// A uniform whole number from `low` to `high`, both included. Requires low <= high.
int random_int(int low, int high);

// A uniform real number in [0, 1).
double random_unit();

// A uniform index in [0, count). Requires count > 0.
std::size_t random_index(std::size_t count);

}  // namespace wayfarrow::base
