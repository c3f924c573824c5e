#pragma once

// The weeks of the calendar views. A view week counts from the Monday of calendar week 1 of the
// reference year: week 0 is the week before it (when 1 January lies in the previous year's last
// calendar week), and the week after the year's last calendar week is the next year's week 1
// (when 31 December already lies in it). The year strip has one column for each week that holds
// a day of the reference year, so that every day of the year can be seen and chosen.

#include "timecalc/date_time.h"

namespace vorlan {

// At most one partial week before week 1, 53 calendar weeks, and one partial week after them.
inline constexpr int kMaxYearColumns = 54;

// The first and last view week that holds a day of `year`.
int FirstViewWeek(int year);
int LastViewWeek(int year);
// The columns of the year strip: LastViewWeek - FirstViewWeek + 1, 52 to 54.
int YearColumnCount(int year);
// The view week that holds `day`, a day of `year`.
int ViewWeekOfDate(const DateTime& day, int year);
// The calendar week number the views show for view week `week`: 52 or 53 for week 0, 1 for the
// week after the last calendar week, else the week itself.
int CalendarWeekOfViewWeek(int year, int week);

// The days (0 = Monday .. 6 = Sunday) of view week `week` that lie in `year`; first > last when
// none does.
struct WeekDaysInYear {
    int first = 0;
    int last = 6;
    bool Contains(int day) const { return day >= first && day <= last; }
    friend bool operator==(const WeekDaysInYear&, const WeekDaysInYear&) = default;
};
WeekDaysInYear DaysInYear(int year, int week);

}  // namespace vorlan
