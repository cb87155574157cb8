#include "core/state/calendar.hpp"

#include <algorithm>
#include <array>

namespace wayfarrow::state {

namespace {

// Ten thousand years of days: far beyond any journey, small enough for an int year.
constexpr std::int64_t MAX_DAYS = 3'652'425;

constexpr std::array<const char*, 12> MONTH_NAMES{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};

// Days since 1 March of year 0 in the proleptic Gregorian calendar and back (the
// well-known era arithmetic: 400-year eras of 146097 days, years starting in March so
// that the leap day falls at the end).
std::int64_t days_from_civil(CalendarDate d) {
  const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (d.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

CalendarDate civil_from_days(std::int64_t z) {
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return CalendarDate{year, month, day};
}

}  // namespace

CalendarDate add_days(CalendarDate date, std::int64_t days) {
  return civil_from_days(days_from_civil(date) + std::clamp<std::int64_t>(days, 0, MAX_DAYS));
}

std::string format_date(CalendarDate date) {
  const auto month = static_cast<std::size_t>(std::clamp(date.month, 1, 12) - 1);
  return std::string(MONTH_NAMES[month]) + " " + std::to_string(date.day) + ", " + std::to_string(date.year);
}

const std::vector<CalendarDate>& departure_choices() {
  static const std::vector<CalendarDate> choices = [] {
    std::vector<CalendarDate> dates;
    for (int month = 3; month <= 6; ++month) {
      for (const int day : {1, 8, 15, 22}) dates.push_back(CalendarDate{1850, month, day});
    }
    dates.push_back(CalendarDate{1850, 7, 1});
    return dates;
  }();
  return choices;
}

}  // namespace wayfarrow::state
