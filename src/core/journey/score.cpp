/*
 * Turns a finished GameState into labelled score parts and their total, and formats that total for
 * the console. A victory adds one part for each living member, then parts for supplies, money, the
 * wagon and an early arrival. A defeat has a single part for the miles made. Negative stocks count
 * as zero, and sums use saturating addition so they cannot wrap.
 */
#include "core/journey/score.hpp"

#include <algorithm>

#include "core/base/saturating.hpp"

namespace wayfarrow::journey {

using state::Amount;

namespace {

Amount clamp_points(Amount value, Amount most) { return std::clamp<Amount>(value, 0, most); }

// Days from `from` until `to` (negative when `to` is earlier); both in the same few years.
Amount days_between(state::CalendarDate from, state::CalendarDate to) {
  // Walks forward from the earlier date; the calendar's own arithmetic keeps it right.
  const bool forward = from <= to;
  // Counts one add_days step at a time from the earlier date. Dates more than 3660 days apart give
  // 3660.
  state::CalendarDate a = forward ? from : to;
  const state::CalendarDate b = forward ? to : from;
  Amount days = 0;
  // A guard of ten years: a runaway counter still ends.
  while (a < b && days < 3660) {
    a = state::add_days(a, 1);
    ++days;
  }
  return forward ? days : -days;
}

}  // namespace

JourneyScore score_journey(const state::GameState& s) {
  JourneyScore score;
  if (s.victory) {
    for (const auto& member : s.party) {
      if (!member.is_alive()) continue;
      // Health is clamped to 0 to 100 first, so a member at 82 earns 4 × 82 = 328.
      const int health = std::clamp(member.health, 0, 100);
      score.parts.push_back({member.name + ", health " + std::to_string(health), POINTS_PER_HEALTH * health});
    }
    // For 300 lb of food, 40 gallons of water and 100 rounds: 150 + 40 + 50 = 240 points, capped
    // at 1,000 on the next line.
    const Amount supplies = base::saturating_add(base::saturating_add(std::max<Amount>(s.food, 0) / 2,
                                                                      std::max<Amount>(s.water, 0)),
                                                 std::max<Amount>(s.ammo, 0) / 2);
    score.parts.push_back({"Supplies left", clamp_points(supplies, MAX_SUPPLY_POINTS)});
    score.parts.push_back({"Money left", clamp_points(s.money, MAX_MONEY_POINTS)});
    // Wagon health is clamped to 0 to 100 before the multiply, so this part is at most 300.
    score.parts.push_back({"The wagon", POINTS_PER_WAGON_HEALTH * clamp_points(s.wagon_health, 100)});
    const state::CalendarDate autumn{s.departure.year, 10, 1};
    // An arrival on or after October 1 gives zero or a negative count, taken as 0. An arrival on
    // September 21 of the departure year gives 10 days, worth 100 points.
    const Amount early_days = std::max<Amount>(0, days_between(s.date(), autumn));
    score.parts.push_back({"Arrived " + std::to_string(early_days) + (early_days == 1 ? " day" : " days") +
                               " before October",
                           POINTS_PER_EARLY_DAY * early_days});
  } else {
    // Miles are clamped between 0 and the target, and a negative target counts as 0.
    const Amount miles = clamp_points(s.miles_traveled, std::max<Amount>(s.target_miles, 0));
    score.parts.push_back({"Miles made", miles});
  }
  for (const auto& part : score.parts) score.total = base::saturating_add(score.total, part.points);
  return score;
}

std::string format_points(std::int64_t points) {
  const bool negative = points < 0;
  std::string digits = std::to_string(points);
  // The sign is taken off before grouping and put back at the end, so only digits are grouped.
  if (negative) digits.erase(0, 1);
  std::string out;
  // first is the length of the leading group. For "1234567", 7 % 3 = 1, so commas go before
  // indexes 1 and 4: "1,234,567". When the length is a multiple of 3, first is 0, and `i != 0`
  // keeps a comma off the front.
  const std::size_t first = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && i >= first && (i - first) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string score_console_line(const JourneyScore& score) {
  // Only a total of exactly 1 takes the singular; 0 and -1 read "points".
  return "[Score] " + format_points(score.total) + (score.total == 1 ? " point." : " points.");
}

}  // namespace wayfarrow::journey
