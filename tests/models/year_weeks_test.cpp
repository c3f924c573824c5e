// The weeks of the calendar views at both ends of the year: every day of the year lies in a
// column of the year strip, and the columns are labelled with their calendar weeks.

#include "models/year_weeks.h"

#include <gtest/gtest.h>

#include "models/view_grid.h"
#include "timecalc/date_tools.h"

namespace vorlan::test {
namespace {

// 2027 begins on a Friday of week 53 of 2026; 2026 has 53 weeks and ends on a Thursday; 2012
// begins on a Sunday of week 52 of 2011 and ends on a Monday of week 1 of 2013; 2024 ends in
// week 1 of 2025.
TEST(YearWeeksTest, ColumnsHoldEveryDayOfTheYear) {
    struct Case {
        int year, first, last;
        int firstLabel, lastLabel;
        WeekDaysInYear firstDays, lastDays;
    };
    const Case cases[] = {
        {2027, 0, 52, 53, 52, {4, 6}, {0, 4}}, {2026, 1, 53, 1, 53, {3, 6}, {0, 3}},
        {2012, 0, 53, 52, 1, {6, 6}, {0, 0}},  {2024, 1, 53, 1, 1, {0, 6}, {0, 1}},
        {2011, 0, 52, 52, 52, {5, 6}, {0, 5}},
    };
    CMyDateTimeTools tools;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(FirstViewWeek(c.year), c.first);
        EXPECT_EQ(LastViewWeek(c.year), c.last);
        EXPECT_EQ(YearColumnCount(c.year), c.last - c.first + 1);
        EXPECT_LE(YearColumnCount(c.year), kMaxYearColumns);
        EXPECT_EQ(CalendarWeekOfViewWeek(c.year, c.first), c.firstLabel);
        EXPECT_EQ(CalendarWeekOfViewWeek(c.year, c.last), c.lastLabel);
        EXPECT_EQ(DaysInYear(c.year, c.first), c.firstDays);
        EXPECT_EQ(DaysInYear(c.year, c.last), c.lastDays);
        EXPECT_EQ(DaysInYear(c.year, c.first + 1), (WeekDaysInYear{0, 6}));
        // Every day of the year is found in its week and day again.
        for (DateTime day = DateTime::FromDate(c.year, 1, 1); day.Year() == c.year;
             day = tools.AddDays(day, 1)) {
            const ViewSelection at = SelectionOfDate(day, c.year);
            ASSERT_GE(at.week, c.first) << day.Format("%d.%m.");
            ASSERT_LE(at.week, c.last) << day.Format("%d.%m.");
            ASSERT_EQ(DayOfViewWeek(c.year, at.week, at.day), day) << day.Format("%d.%m.");
            ASSERT_TRUE(DaysInYear(c.year, at.week).Contains(at.day)) << day.Format("%d.%m.");
        }
    }
}

// The previous and next buttons reach the partial weeks at both ends and stop there.
TEST(YearWeeksTest, NeighboursReachBothEnds) {
    struct Case {
        int year, first, last;
    };
    for (const Case& c : {Case{2027, 0, 52}, Case{2026, 1, 53}, Case{2012, 0, 53}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(NeighbourWeek(c.year, c.first + 1, -1), c.first);
        EXPECT_EQ(NeighbourWeek(c.year, c.first, -1), std::nullopt);
        EXPECT_EQ(NeighbourWeek(c.year, c.last - 1, 1), c.last);
        EXPECT_EQ(NeighbourWeek(c.year, c.last, 1), std::nullopt);
    }
}

}  // namespace
}  // namespace vorlan::test
