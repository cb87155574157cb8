#pragma once
// Shared by the fuzz targets of the player's files: stops the run on a broken rule.

#include <cstdio>
#include <cstdlib>

namespace wayfarrow::fuzz {

inline void require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

}  // namespace wayfarrow::fuzz
