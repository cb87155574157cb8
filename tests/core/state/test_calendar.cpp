/*
 * Checks the calendar helpers and how GameState turns its day counter into a date. add_days rolls
 * over months, years and Gregorian leap days, and it ignores negative counts. format_date spells
 * the month out, and departure_choices lists the dates a journey can start on. GameState::date
 * counts day 1 as the departure itself.
 */
#include "core/state/calendar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/state/game_state.hpp"

namespace {

using wayfarrow::state::add_days;
using wayfarrow::state::CalendarDate;
using wayfarrow::state::departure_choices;
using wayfarrow::state::format_date;

// 1900 is divisible by 100 but not by 400, so it has no February 29, while 2000 does. The
// near-maximal count shows add_days caps the move at ten thousand years and still returns a valid
// date.
TEST(Calendar, DaysRollOverMonthsYearsAndLeapDays) {
  struct Case {
    const char* name;
    CalendarDate from;
    std::int64_t days;
    CalendarDate expected;
  };
  const Case cases[] = {
      {"same day", {1850, 5, 1}, 0, {1850, 5, 1}},
      {"within May", {1850, 5, 1}, 13, {1850, 5, 14}},
      {"April has 30 days", {1850, 4, 30}, 1, {1850, 5, 1}},
      {"May has 31", {1850, 5, 31}, 1, {1850, 6, 1}},
      {"1850 is no leap year", {1850, 2, 28}, 1, {1850, 3, 1}},
      {"1852 is one", {1852, 2, 28}, 1, {1852, 2, 29}},
      {"1900 is none", {1900, 2, 28}, 1, {1900, 3, 1}},
      {"2000 is one", {2000, 2, 28}, 1, {2000, 2, 29}},
      {"new year", {1850, 12, 31}, 1, {1851, 1, 1}},
      {"a long journey", {1850, 3, 1}, 365, {1851, 3, 1}},
      {"a count below zero moves nothing", {1850, 5, 1}, -40, {1850, 5, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(add_days(c.from, c.days), c.expected);
  }
  // A runaway counter still gives a real date, ten thousand years on at most.
  const CalendarDate far = add_days({1850, 5, 1}, std::numeric_limits<std::int64_t>::max());
  EXPECT_GE(far.month, 1);
  EXPECT_LE(far.month, 12);
  EXPECT_GE(far.day, 1);
  EXPECT_LE(far.day, 31);
  EXPECT_LE(far.year, 11851);
}

TEST(Calendar, DatesReadAsTheMonthsNameDayAndYear) {
  EXPECT_EQ(format_date({1850, 5, 14}), "May 14, 1850");
  EXPECT_EQ(format_date({1850, 3, 15}), "March 15, 1850");
  EXPECT_EQ(format_date({1851, 12, 1}), "December 1, 1851");
  EXPECT_EQ(format_date({1850, 1, 9}), "January 9, 1850");
}

// The list runs from March 1 to July 1, 1850 and contains both the default departure and March 15.
// Each step between dates is 7 to 10 days, measured with add_days from the earlier date.
TEST(Calendar, DeparturesRunWeekByWeekFromMarchToJulyAndHoldTheDefault) {
  const auto& choices = departure_choices();
  ASSERT_FALSE(choices.empty());
  EXPECT_EQ(choices.front(), (CalendarDate{1850, 3, 1}));
  EXPECT_EQ(choices.back(), (CalendarDate{1850, 7, 1}));
  EXPECT_NE(std::find(choices.begin(), choices.end(), wayfarrow::state::DEFAULT_DEPARTURE), choices.end());
  EXPECT_NE(std::find(choices.begin(), choices.end(), CalendarDate{1850, 3, 15}), choices.end());
  for (std::size_t i = 1; i < choices.size(); ++i) {
    SCOPED_TRACE(format_date(choices[i]));
    // A week or so apart: never less than seven days, never more than ten.
    EXPECT_GE(choices[i], add_days(choices[i - 1], 7));
    EXPECT_LE(choices[i], add_days(choices[i - 1], 10));
  }
}

// Day N is the departure plus N-1 days. With the default departure, day 14 reads May 14, which
// puts that default at May 1, 1850, and day 62 is 61 days on, July 1. From March 15, day 18 adds
// 17 days and passes March 31 into April 1.
TEST(Calendar, TheJourneysDateIsTheDepartureOnDayOneAndFollowsTheCounter) {
  wayfarrow::state::GameState s;
  EXPECT_EQ(s.date(), wayfarrow::state::DEFAULT_DEPARTURE);
  s.day = 14;
  EXPECT_EQ(format_date(s.date()), "May 14, 1850");
  s.day = 62;
  EXPECT_EQ(format_date(s.date()), "July 1, 1850");
  s.departure = {1850, 3, 15};
  s.day = 1;
  EXPECT_EQ(format_date(s.date()), "March 15, 1850");
  s.day = 18;  // through the end of March
  EXPECT_EQ(format_date(s.date()), "April 1, 1850");
  s.day = 0;  // no day before the departure
  EXPECT_EQ(s.date(), s.departure);
}

}  // namespace
