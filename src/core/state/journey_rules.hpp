#pragma once
// The trail's hazards a journey plays with, and how far each condition has run.
// A bare state has both hazards off: the sky stays clear and no condition begins, so a
// seeded journey plays the trail as it was without them. The game turns them on when
// the trail's weather and conditions tables have loaded.

#include <string>

namespace wayfarrow::state {

struct JourneyRules {
  // The day's weather is drawn by month and stretch; off, every day is clear.
  bool weather = false;
  // Members fall ill or are hurt; off, no condition begins, not even from an event.
  bool conditions = false;

  friend bool operator==(const JourneyRules&, const JourneyRules&) = default;
};

// One condition a member suffers: the member by name, the condition by id, and the
// days it still has to run.
struct ConditionCourse {
  std::string member;
  std::string condition;
  int days_left = 0;

  friend bool operator==(const ConditionCourse&, const ConditionCourse&) = default;
};

}  // namespace wayfarrow::state
