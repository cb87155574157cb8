#pragma once
// A thread of the story carried on: an event a choice has asked for, which falls due a
// few travel days later in place of that day's roll. Held in the journey's state (a
// choice's effect queues it), counted down by the travel days only, and checked once
// more against the trail's rules when it falls due.

#include <string>

namespace wayfarrow::state {

// The fewest and the most travel days from the choice to its follow-up.
inline constexpr int MIN_FOLLOW_UP_DAYS = 2;
inline constexpr int MAX_FOLLOW_UP_DAYS = 5;

struct FollowUp {
  // The data event asked for.
  std::string event_id;
  // Travel days until it falls due; due at 0 or below.
  int travel_days_left = MIN_FOLLOW_UP_DAYS;

  friend bool operator==(const FollowUp&, const FollowUp&) = default;
};

}  // namespace wayfarrow::state
