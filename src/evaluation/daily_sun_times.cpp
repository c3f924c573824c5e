/*
 * Computes a year of sun switching minutes per event and offset and keeps each row in m_rows.
 * Returned spans stay valid while this object lives, since later map insertions do not move
 * existing rows.
 */
#include "evaluation/daily_sun_times.h"

namespace vorlan {

DailySunTimes::DailySunTimes(const YearCalendar& calendar, const GeoPosition& position)
    : m_calendar(calendar), m_position(position) {}

std::span<const int> DailySunTimes::Minutes(bool sunset, int offsetMinutes) {
    const auto [row, fresh] = m_rows.try_emplace({sunset, offsetMinutes});
    std::vector<int>& minutes = row->second;
    if (!fresh)
        return minutes;
    // Every day starts as -1, so days without a valid time, or a whole year without a valid start
    // date, need no further handling.
    minutes.assign(static_cast<std::size_t>(m_calendar.Days()), -1);
    const DateTime newYear = DateTime::FromDate(m_calendar.Year(), 1, 1);
    if (!newYear.IsValid())
        return minutes;
    const CAstroStuff astro;
    for (int day = 0; day < m_calendar.Days(); ++day) {
        const DateTime date(newYear.Value() + day, DateTime::valid);
        const DateTime time = astro.SunTime(sunset, date, offsetMinutes, m_position).schaltzeit;
        // A switching time of 05:47 is stored as 347.
        if (time.IsValid())
            minutes[static_cast<std::size_t>(day)] = time.Hour() * 60 + time.Minute();
    }
    return minutes;
}

}  // namespace vorlan
