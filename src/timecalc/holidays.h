#pragma once

#include <array>
#include <string>

#include "timecalc/date_time.h"

namespace vorlan {

// One row of the holiday table: the key of its name in section PUB and its date.
struct HolidayRow {
    int nameKey = 0;
    DateTime datum;
    // "%A,%d.%m.%Y" with the English weekday name, e.g. Saturday,01.01.2011.
    std::string DateText() const { return datum.Format("%A,%d.%m.%Y"); }
};

// The public holidays of a year, derived from fixed dates and Easter Sunday.
class CFeiertage {
  public:
    static constexpr int kRows = 14;
    std::array<HolidayRow, kRows> Rows(int year) const;
    // The ISO week of a date as the holiday table shows it, e.g. "53.KW".
    std::string WeekLabel(const DateTime& date) const;
};

}  // namespace vorlan
