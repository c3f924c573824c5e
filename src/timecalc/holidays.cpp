/*
 * Lists a year's holidays, some on fixed dates and some counted from Easter Sunday, and labels
 * dates with their week number.
 */
#include "timecalc/holidays.h"

#include "timecalc/date_tools.h"

namespace vorlan {

std::array<HolidayRow, CFeiertage::kRows> CFeiertage::Rows(int year) const {
    const CMyDateTimeTools tools;
    const DayMonth easter = tools.EasterSunday(year);
    const DateTime e = DateTime::FromDate(year, easter.month, easter.day);
    const auto fixed = [year](int day, int month) { return DateTime::FromDate(year, month, day); };
    // With Easter on 24 April 2011, the offsets 39, 50 and 60 give 2, 13 and 23 June.
    return {{
        {1, fixed(1, 1)},
        {2, fixed(6, 1)},
        {3, tools.AddDays(e, -2)},
        {4, e},
        {5, tools.AddDays(e, 1)},
        {6, fixed(1, 5)},
        {7, tools.AddDays(e, 39)},
        {8, tools.AddDays(e, 50)},
        {9, tools.AddDays(e, 60)},
        {10, fixed(15, 8)},
        {11, fixed(3, 10)},
        {12, fixed(1, 11)},
        {13, fixed(25, 12)},
        {14, fixed(26, 12)},
    }};
}

std::string CFeiertage::WeekLabel(const DateTime& date) const {
    const int week = CMyDateTimeTools().WeekNumber(date.Day(), date.Month(), date.Year());
    // The label leaves out the year: 1 January 2011 reads 52.KW, a week of 2010.
    return std::to_string(week) + ".KW";
}

}  // namespace vorlan
