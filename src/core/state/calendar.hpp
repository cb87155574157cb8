#pragma once
// The journey's calendar. A journey leaves on its departure date (1 May 1850 unless
// the player picks another at Independence), and day N of the journey falls N - 1 days
// after it. Every day the party spends (travelled, rested, lost to an event) moves the
// day counter, and with it the date, on by one. Pure Gregorian arithmetic, no clock.

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace wayfarrow::state {

struct CalendarDate {
  int year = 1850;
  int month = 5;  // 1 to 12
  int day = 1;    // 1 to the month's length

  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr CalendarDate DEFAULT_DEPARTURE{1850, 5, 1};

// `date` moved on by `days`. Negative counts move nothing, and counts beyond ten
// thousand years are held there, so a runaway day counter still gives a real date.
CalendarDate add_days(CalendarDate date, std::int64_t days);

// "May 14, 1850".
std::string format_date(CalendarDate date);

// The departures the player may pick at Independence, earliest first: the 1st, 8th,
// 15th and 22nd of March to June, and 1 July. The default is among them.
const std::vector<CalendarDate>& departure_choices();

}  // namespace wayfarrow::state
