/*
 * Works out the weekday of each day of one year in the constructor, then maps the day and month of
 * other dates onto that year's zero-based day index.
 */
#include "evaluation/year_calendar.h"

#include "timecalc/date_tools.h"

namespace vorlan {

YearCalendar::YearCalendar(int year) : m_year(year) {
    const CMyDateTimeTools tools;
    m_weekdays.assign(static_cast<std::size_t>(tools.DaysInYear(year)), -1);
    // A year outside the calendar's range has no dates: no weekday ever matches.
    const DateTime newYear = DateTime::FromDate(year, 1, 1);
    if (!newYear.IsValid())
        return;
    int weekday = tools.WeekdayMondayBased(newYear);
    for (std::int8_t& day : m_weekdays) {
        day = static_cast<std::int8_t>(weekday);
        // A year that begins on a Tuesday gets 1, 2, 3, 4, 5, 6, 0, 1 for its first eight days.
        weekday = (weekday + 1) % 7;
    }
}

int YearCalendar::PlaceDayMonth(const DateTime& date) const {
    const DateTime placed = DateTime::FromDate(m_year, date.Month(), date.Day());
    if (!placed.IsValid())
        return -1;
    return CMyDateTimeTools().DayOfYear(date.Day(), date.Month(), m_year) - 1;
}

}  // namespace vorlan
