/*
 * Numbers the weeks of a year without a jump at its edges: view week 1 starts on the Monday of
 * calendar week 1, and days before it fall into week 0.
 */
#include "models/year_weeks.h"

#include <algorithm>

#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

// Days from the Monday of calendar week 1 to `day`.
std::int64_t DaysFromWeekOne(const DateTime& day, int year) {
    const DateTime monday = CMyDateTimeTools().WeekStart(year, 1);
    return DaysFromCivil(day.Year(), day.Month(), day.Day()) -
           DaysFromCivil(monday.Year(), monday.Month(), monday.Day());
}

// Rounds down for positive b, where plain division rounds towards zero: -3 / 7 must give -1, so
// that a day 3 days before week 1 lands in week 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int ViewWeekOfDate(const DateTime& day, int year) {
    return static_cast<int>(FloorDiv(DaysFromWeekOne(day, year), 7)) + 1;
}

int FirstViewWeek(int year) {
    return ViewWeekOfDate(DateTime::FromDate(year, 1, 1), year);
}

int LastViewWeek(int year) {
    return ViewWeekOfDate(DateTime::FromDate(year, 12, 31), year);
}

int YearColumnCount(int year) {
    return LastViewWeek(year) - FirstViewWeek(year) + 1;
}

int CalendarWeekOfViewWeek(int year, int week) {
    CMyDateTimeTools tools;
    const DateTime monday = tools.AddDays(tools.WeekStart(year, 1), 7 * (week - 1));
    return tools.WeekNumber(monday.Day(), monday.Month(), monday.Year());
}

// First and last day of the week inside the year, as offsets 0 = Monday to 6. If 1 January lies 3
// days before week 1, week 0 yields 4 to 6.
WeekDaysInYear DaysInYear(int year, int week) {
    const auto dayOf = [&](int month, int day) {
        return static_cast<int>(DaysFromWeekOne(DateTime::FromDate(year, month, day), year)) -
               7 * (week - 1);
    };
    return {std::max(dayOf(1, 1), 0), std::min(dayOf(12, 31), 6)};
}

}  // namespace vorlan
