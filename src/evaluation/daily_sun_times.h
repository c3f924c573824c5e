#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "evaluation/year_calendar.h"
#include "timecalc/astro.h"

namespace vorlan {

// The switching minutes of astro entries day by day, as the clock computes them: each day's own
// sunrise or sunset at the location, with the entry's offset, by the sun routine the table uses.
class DailySunTimes {
  public:
    DailySunTimes(const YearCalendar& calendar, const GeoPosition& position);

    // Hour * 60 + minute of the switching time on every day of the year (0 = 1 January) for the
    // evening (`sunset`) or morning event and the offset; -1 on a day without a valid time.
    // Entries of the same event and offset share one row, computed when first asked for.
    std::span<const int> Minutes(bool sunset, int offsetMinutes);

  private:
    const YearCalendar& m_calendar;
    GeoPosition m_position;
    std::map<std::pair<bool, int>, std::vector<int>> m_rows;
};

}  // namespace vorlan
