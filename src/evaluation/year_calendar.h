#pragma once

#include <cstdint>
#include <vector>

#include "timecalc/date_time.h"

namespace vorlan {

// The days of the project year with what the evaluation asks of them, worked out once.
class YearCalendar {
  public:
    static constexpr int kMinutesPerDay = 1440;

    explicit YearCalendar(int year);

    int Year() const { return m_year; }
    int Days() const { return static_cast<int>(m_weekdays.size()); }
    int Minutes() const { return Days() * kMinutesPerDay; }
    // 0 = Monday .. 6 = Sunday; -1 for every day of a year outside the calendar's range.
    int Weekday(int day) const { return m_weekdays[day]; }

    // The day (0 = 1 January) that has the day and month of `date` in the project year; -1 when
    // `date` is not valid or the project year has no such day (29 February of a common year).
    int PlaceDayMonth(const DateTime& date) const;

  private:
    int m_year;
    std::vector<std::int8_t> m_weekdays;
};

}  // namespace vorlan
