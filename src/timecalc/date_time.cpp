/*
 * Converts between calendar dates and the OLE form of a date, a double whose whole part counts
 * days from 1899-12-30 and whose fraction is the time of day. FromComponents checks the parts and
 * builds the double. The getters go back through Split and CivilFromDays, and Format is put
 * together from the getters. Between the two forms, days are counted from 1970-01-01, with
 * kOleEpochDays as the shift.
 */
#include "timecalc/date_time.h"

#include <cmath>
#include <cstdio>

namespace vorlan {

namespace {

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kOleEpochDays = -25569;
constexpr int kSecondsPerDay = 86400;

constexpr const char* kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// 2000 is a leap year, 1900 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int MonthLength(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Counts years from March, so that the leap day falls at the end of the year and month lengths
// follow the 153-day pattern. An era is 400 years, or 146097 days. For 1970-01-01: y = 1969, era =
// 4, yoe = 369, mp = 10, doy = 306 and doe = 135080; 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    // The smaller numerator for negative days makes the division round down, so doe stays within 0
    // to 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 0 gives doe = 135080, and (135080 - 92 +
    // 3 - 0) / 365 = 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, hence the added 1.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

DateTime DateTime::FromComponents(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before MonthLength is called, so the table is never read outside its
    // twelve entries.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > MonthLength(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return Invalid();
    }
    // Subtracting the negative epoch moves the count to OLE days: 1899-12-30 gives 0, 1980-01-01
    // gives 29221.
    const std::int64_t days = DaysFromCivil(year, month, day) - kOleEpochDays;
    const double fraction = (hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
    // Before day zero the OLE encoding keeps the time positive: -1.25 is 1899-12-29 06:00.
    const double value = days >= 0 ? double(days) + fraction : double(days) - fraction;
    return DateTime(value, valid);
}

DateTime DateTime::FromDate(int year, int month, int day) {
    return FromComponents(year, month, day, 0, 0, 0);
}

DateTime DateTime::TimeOnDayZero(int hour, int minute, int second) {
    return FromComponents(1899, 12, 30, hour, minute, second);
}

DateTime DateTime::TimeOn1980(int hour, int minute, int second) {
    return FromComponents(1980, 1, 1, hour, minute, second);
}

DateTime DateTime::TimeOn1970(int hour, int minute, int second) {
    return FromComponents(1970, 1, 1, hour, minute, second);
}

// Undoes the OLE encoding. For -1.25 the whole part is -1 and the fraction 0.25, so the result is
// 21600 seconds, or 06:00, on the day before day zero.
DateTime::Parts DateTime::Split() const {
    const double whole = std::trunc(m_dt);
    const double fraction = std::fabs(m_dt - whole);
    std::int64_t days = static_cast<std::int64_t>(whole);
    // Rounded, because a time such as 00:00:01 has no exact binary fraction and truncating could
    // lose a second.
    std::int64_t seconds = std::llround(fraction * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        // Rounded up to the next midnight.
        seconds -= kSecondsPerDay;
        days += 1;
    }
    return {days + kOleEpochDays, static_cast<int>(seconds)};
}

namespace {
// Values far outside the calendar (corrupted files) read as invalid rather than overflowing.
bool InCalendarRange(double value) {
    // The finite test and the bound also keep the later casts to integers defined.
    return std::isfinite(value) && std::fabs(value) < 3.0e6;
}
}  // namespace

int DateTime::Year() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    int y, m, d;
    CivilFromDays(Split().days, y, m, d);
    return y;
}

int DateTime::Month() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    int y, m, d;
    CivilFromDays(Split().days, y, m, d);
    return m;
}

int DateTime::Day() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    int y, m, d;
    CivilFromDays(Split().days, y, m, d);
    return d;
}

int DateTime::Hour() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    return Split().secondOfDay / 3600;
}

int DateTime::Minute() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    return Split().secondOfDay / 60 % 60;
}

int DateTime::Second() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    return Split().secondOfDay % 60;
}

// Returns 1 for Sunday to 7 for Saturday. The remainder of a negative day count can be negative,
// so 7 is added before the second %. For 1899-12-30, -25569 % 7 is -5, the index becomes 6 and the
// result is 7.
int DateTime::DayOfWeek() const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return -1;
    // 1970-01-01 was a Thursday (index 4, Sunday = 0).
    const std::int64_t index = ((Split().days % 7) + 7 + 4) % 7;
    return static_cast<int>(index) + 1;
}

// An invalid or out-of-range value gives an empty string. The same test here means the getters
// below cannot return -1, so the weekday index stays inside its table.
std::string DateTime::Format(const char* format) const {
    if (!IsValid() || !InCalendarRange(m_dt))
        return {};
    std::string out;
    char buffer[16];
    for (const char* p = format; *p != '\0'; ++p) {
        // A lone % at the end of the format is copied as it is, so p never steps past the
        // terminator.
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
            case 'Y':
                std::snprintf(buffer, sizeof buffer, "%04d", Year());
                break;
            case 'm':
                std::snprintf(buffer, sizeof buffer, "%02d", Month());
                break;
            case 'd':
                std::snprintf(buffer, sizeof buffer, "%02d", Day());
                break;
            case 'H':
                std::snprintf(buffer, sizeof buffer, "%02d", Hour());
                break;
            case 'M':
                std::snprintf(buffer, sizeof buffer, "%02d", Minute());
                break;
            case 'S':
                std::snprintf(buffer, sizeof buffer, "%02d", Second());
                break;
            case 'A':
                std::snprintf(buffer, sizeof buffer, "%s", kWeekdayNames[DayOfWeek() - 1]);
                break;
            case '%':
                std::snprintf(buffer, sizeof buffer, "%%");
                break;
            default:
                // An unknown letter is kept together with its percent sign, so "%x" comes out as
                // "%x".
                std::snprintf(buffer, sizeof buffer, "%%%c", *p);
                break;
        }
        out += buffer;
    }
    return out;
}

}  // namespace vorlan
