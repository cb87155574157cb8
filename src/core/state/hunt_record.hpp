#pragma once
// One hunt of the journey: the day it took and the mile where the party stood. The
// state keeps them so that the game grows scarce where the party has hunted lately.

#include <cstdint>

namespace wayfarrow::state {

struct HuntRecord {
  std::int64_t day = 0;
  std::int64_t miles = 0;
  friend bool operator==(const HuntRecord&, const HuntRecord&) = default;
};

}  // namespace wayfarrow::state
