#include "evaluation/year_calendar.h"

#include "timecalc/date_tools.h"

namespace vorlan {

YearCalendar::YearCalendar(int year) : m_year(year) {
    const CMyDateTimeTools tools;
    m_days.resize(static_cast<std::size_t>(tools.DaysInYear(year)));
    for (int d = 0; d < Days(); ++d) {
        const DateTime date = tools.MinuteOfYearToDate(d * kMinutesPerDay, year);
        m_days[d] = {date.Month(), date.Day(), tools.WeekdayMondayBased(date)};
    }
}

int YearCalendar::PlaceDayMonth(const DateTime& date) const {
    const DateTime placed = DateTime::FromDate(m_year, date.Month(), date.Day());
    if (!placed.IsValid())
        return -1;
    return CMyDateTimeTools().DayOfYear(date.Day(), date.Month(), m_year) - 1;
}

}  // namespace vorlan
