#pragma once

#include <cstdint>
#include <string>

namespace vorlan {

// The stored date-time value: an OLE Automation date (days since 1899-12-30 00:00 as a
// double, the fraction is the time of day) plus a status. Components are read from the value
// rounded to the nearest second, so 06:30 stored as a double never reads as 06:29:59. A value
// whose status is not valid reads -1 in every component. Nothing here looks at the machine's
// time zone.
class DateTime {
  public:
    enum Status : std::int32_t { valid = 0, invalid = 1, null = 2 };

    DateTime() = default;
    DateTime(double value, std::int32_t status) : m_dt(value), m_status(status) {}

    // From components; out-of-range components give an invalid value (status 1), as the
    // value type of the file format does. Years 100..9999.
    static DateTime FromComponents(int year, int month, int day, int hour, int minute, int second);
    static DateTime FromDate(int year, int month, int day);

    // Times of day on the three fixed days that tell where a time came from.
    static DateTime TimeOnDayZero(int hour, int minute, int second);  // 1899-12-30
    static DateTime TimeOn1980(int hour, int minute, int second);     // 1980-01-01
    static DateTime TimeOn1970(int hour, int minute, int second);     // 1970-01-01

    static DateTime Invalid() { return DateTime(0.0, invalid); }

    double Value() const { return m_dt; }
    std::int32_t GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 1 = Sunday .. 7 = Saturday, as the file format's value type counts.
    int DayOfWeek() const;

    // strftime-like formatting with %Y %m %d %H %M %S %A (English weekday name) and %%.
    // An invalid value formats as the empty text.
    std::string Format(const char* format) const;

    // Bitwise equality of value and status (the stored bytes).
    friend bool operator==(const DateTime&, const DateTime&) = default;

  private:
    struct Parts {
        std::int64_t days;  // days since 1970-01-01
        int secondOfDay;
    };
    Parts Split() const;

    double m_dt = 0.0;
    std::int32_t m_status = valid;
};

// Calendar conversions on the proleptic Gregorian calendar (days since 1970-01-01).
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace vorlan
