#pragma once

#include "timecalc/date_time.h"

namespace vorlan {

struct DayMonth {
    int day = 0;
    int month = 0;
    friend bool operator==(const DayMonth&, const DayMonth&) = default;
};

// The one place of calendar arithmetic. Stateless: callers create one on the spot.
// Two weekday numberings exist side by side: Sunday-based 0..6 (DayOfWeek) and Monday-based
// 0..6 (WeekdayMondayBased, the order of an entry's weekday flags).
class CMyDateTimeTools {
  public:
    bool IsLeapYear(int year) const;
    int DaysInMonth(int month, int year) const;
    int DaysInYear(int year) const;
    int MinutesInYear(int year) const;

    // Sunday-based weekday, or -1 for day 0 or > 31, month 0 or > 12, years before 1600 and
    // January/February 1600. The day is not checked against the month: 31 February is the
    // third day after 28 February.
    int DayOfWeek(int day, int month, int year) const;
    // 1-based, or -1 for a month outside 1..12.
    int DayOfYear(int day, int month, int year) const;
    // ISO 8601 week number 1..53.
    int WeekNumber(int day, int month, int year) const;
    // Gregorian computus with both exceptions.
    DayMonth EasterSunday(int year) const;
    // European rule, decided by the date alone.
    bool IsSummerTime(const DateTime& value) const;
    // 0 = Monday .. 6 = Sunday, -1 when the value is not valid.
    int WeekdayMondayBased(const DateTime& value) const;
    // How often the date's weekday occurs in its month up to and including the date; 0 when
    // the value is not valid.
    int WeekdayOccurrence(const DateTime& value) const;
    // The n-th given weekday (Monday-based) of the month; past the end, the month's last day.
    DateTime NthWeekdayOfMonth(int year, int month, int weekday, int n) const;
    DateTime AddDays(const DateTime& value, int days) const;
    // The Monday 00:00 that begins ISO week `week` of `year`.
    DateTime WeekStart(int year, int week) const;
    // Times of day on 1980-01-01, wrapping at 24 hours.
    DateTime MinutesToTime(int minutes) const;
    DateTime SecondsToTime(int seconds) const;
    DateTime MinuteOfYearToDate(int minuteOfYear, int year) const;
};

}  // namespace vorlan
