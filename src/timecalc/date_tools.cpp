/*
 * Does calendar arithmetic on the Gregorian calendar, from leap years and weekdays to ISO weeks,
 * Easter and summer time. The methods build on one another: the week number rests on the weekday
 * of 1 January and the day of the year. Dates are built by the DateTime factories, which check the
 * ranges of the components. No state is kept, so calls may come in any order.
 */
#include "timecalc/date_tools.h"

#include <cmath>

namespace vorlan {

bool CMyDateTimeTools::IsLeapYear(int year) const {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int CMyDateTimeTools::DaysInMonth(int month, int year) const {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int CMyDateTimeTools::DaysInYear(int year) const {
    return IsLeapYear(year) ? 366 : 365;
}

int CMyDateTimeTools::MinutesInYear(int year) const {
    return DaysInYear(year) * 1440;
}

int CMyDateTimeTools::DayOfWeek(int day, int month, int year) const {
    if (day <= 0 || day > 31 || month <= 0 || month > 12 || year < 1600)
        return -1;
    // These two months would count into 1599, before the first entry of the century table.
    if (year == 1600 && month <= 2)
        return -1;
    static constexpr int kMonthKey[] = {1, 4, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    static constexpr int kCenturyCode[] = {6, 4, 2, 0, 6, 4, 2, 0};  // 1600s .. 2300s
    // January and February count into the year before, which puts the leap day at the end of the
    // counted year. For 1 January 2011, y is 2010 and 6 + 10 + 2 + 1 + 1 = 20 leaves 6, Saturday.
    const int y = month <= 2 ? year - 1 : year;
    const int century = y / 100 - 16;
    const int centuryCode = century >= 0 && century < 8 ? kCenturyCode[century] : 0;
    const int c = y % 100;
    return (centuryCode + c + c / 4 + kMonthKey[month - 1] + day) % 7;
}

int CMyDateTimeTools::DayOfYear(int day, int month, int year) const {
    if (month < 1 || month > 12)
        return -1;
    int result = day;
    for (int m = 1; m < month; ++m)
        result += DaysInMonth(m, year);
    return result;
}

int CMyDateTimeTools::WeekNumber(int day, int month, int year) const {
    for (;;) {
        // Offset of 1 January from the Monday that begins week 1, from -3 for a Friday to 3 for a
        // Thursday.
        int d = DayOfWeek(1, 1, year) - 1;
        if (d > 3)
            d = DayOfWeek(1, 1, year) - 8;
        const int dayOfYear = DayOfYear(day, month, year);
        // The date lies before week 1, so 31 December of the year before gives the number: 1
        // January 2011 is in week 52.
        if (d + dayOfYear <= 0) {
            day = 31;
            month = 12;
            year -= 1;
            continue;
        }
        const int week = (d + dayOfYear - 1) / 7 + 1;
        // Only years that begin on a Thursday, and leap years that begin on a Wednesday, have 53
        // weeks; otherwise these days, such as 31 December 2012, belong to week 1 of the next
        // year.
        if (week == 53 && !(d == 3 || (d == 2 && IsLeapYear(year))))
            return 1;
        return week;
    }
}

DayMonth CMyDateTimeTools::EasterSunday(int year) const {
    const int k = year / 100;
    const int p = (8 * k + 13) / 25;
    const int q = k / 4;
    const int M = (15 + k - p - q) % 30;
    const int N = (4 + k - q) % 7;
    const int dd = (19 * (year % 19) + M) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * dd + N) % 7;
    if (dd + e <= 9)
        return {22 + dd + e, 3};
    int day = dd + e - 9;
    // The two exceptions move Easter a week forward in the calendar: 1981 yields 26 and becomes 19
    // April, 1954 yields 25 and becomes 18 April.
    if (day == 26)
        day = 19;
    if (day == 25 && dd == 28 && year % 19 > 10)
        day = 18;
    return {day, 4};
}

bool CMyDateTimeTools::IsSummerTime(const DateTime& value) const {
    const int month = value.Month();
    const int year = value.Year();
    if (month >= 4 && month <= 9)
        return true;
    if (month != 3 && month != 10)
        return false;
    int lastSunday = 31;
    while (lastSunday >= 22 && DayOfWeek(lastSunday, month, year) != 0)
        --lastSunday;
    const int today = DayOfYear(value.Day(), month, year);
    const int switchDay = DayOfYear(lastSunday, month, year);
    // The switch day itself counts as summer time in March but no longer in October.
    return month == 3 ? today >= switchDay : today < switchDay;
}

int CMyDateTimeTools::WeekdayMondayBased(const DateTime& value) const {
    if (!value.IsValid())
        return -1;
    const int sundayBased = value.DayOfWeek() - 1;
    return (sundayBased + 6) % 7;
}

int CMyDateTimeTools::WeekdayOccurrence(const DateTime& value) const {
    if (!value.IsValid())
        return 0;
    return (value.Day() - 1) / 7 + 1;
}

DateTime CMyDateTimeTools::NthWeekdayOfMonth(int year, int month, int weekday, int n) const {
    const int last = DaysInMonth(month, year);
    int count = 0;
    int day = 1;
    for (; day <= last; ++day) {
        if (WeekdayMondayBased(DateTime::FromDate(year, month, day)) == weekday && ++count == n) {
            break;
        }
    }
    if (day > last)
        day = last;
    return DateTime::FromDate(year, month, day);
}

DateTime CMyDateTimeTools::AddDays(const DateTime& value, int days) const {
    if (!value.IsValid())
        return value;
    int y, m, d;
    // Serial day numbers carry the sum over month and year ends, also for negative days; the time
    // of day is put back afterwards.
    CivilFromDays(DaysFromCivil(value.Year(), value.Month(), value.Day()) + days, y, m, d);
    return DateTime::FromComponents(y, m, d, value.Hour(), value.Minute(), value.Second());
}

DateTime CMyDateTimeTools::WeekStart(int year, int week) const {
    // Monday of week 1: the Monday between 29 December and 4 January.
    const int jan1 = (DayOfWeek(1, 1, year) + 6) % 7;  // Monday-based
    // 2011 begins on a Saturday (5), so the offset is 2 and week 1 starts on 3 January.
    const int offset = jan1 <= 3 ? -jan1 : 7 - jan1;
    return AddDays(DateTime::FromDate(year, 1, 1), offset + 7 * (week - 1));
}

DateTime CMyDateTimeTools::MinutesToTime(int minutes) const {
    return DateTime::TimeOn1980(minutes / 60 % 24, minutes % 60, 0);
}

DateTime CMyDateTimeTools::SecondsToTime(int seconds) const {
    return DateTime::TimeOn1980(seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

DateTime CMyDateTimeTools::MinuteOfYearToDate(int minuteOfYear, int year) const {
    // Minutes count from 0, so 1440 is 2 January 00:00.
    const DateTime day = AddDays(DateTime::FromDate(year, 1, 1), minuteOfYear / 1440);
    return DateTime::FromComponents(day.Year(), day.Month(), day.Day(), minuteOfYear / 60 % 24,
                                    minuteOfYear % 60, 0);
}

}  // namespace vorlan
