/*
 * Tests the calendar arithmetic of CMyDateTimeTools in two ways: against picked dates with known
 * answers, and day by day over almost eight centuries against rules computed by another route. The
 * helpers IsoWeek, AnonymousGregorianEaster and LastSundayRule supply the second set of answers
 * without calling the class under test. The tests share one const tools object.
 */
#include "timecalc/date_tools.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

const CMyDateTimeTools tools;

// Sunday is 0 in this method, so Saturday 1 January 2000 gives 6. The accepted range opens on 1
// March 1600: the day before it already gives -1.
TEST(DateTools, DayOfWeekRefusesWhatItCannotCompute) {
    struct Case {
        int day, month, year, expected;
    };
    const Case cases[] = {
        {1, 1, 2000, 6},
        {29, 2, 1600, -1},
        {1, 3, 1600, 3},
        {0, 5, 2011, -1},
        {32, 5, 2011, -1},
        {1, 0, 2011, -1},
        {1, 13, 2011, -1},
        {1, 1, 1599, -1},
        // 31 February is not checked: it is the third day after 28 February (a Monday).
        {31, 2, 2011, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools.DayOfWeek(c.day, c.month, c.year), c.expected)
            << c.day << "." << c.month << "." << c.year;
    }
}

TEST(DateTools, WeekNumberEasterAndSummerTimeKnownDates) {
    EXPECT_EQ(tools.WeekNumber(1, 1, 2010), 53);
    // 31 December 2012 is a Monday whose Thursday is 3 January 2013, so it counts to week 1 of the
    // next year; 31 December 2015 is itself a Thursday and stays in week 53.
    EXPECT_EQ(tools.WeekNumber(31, 12, 2012), 1);
    EXPECT_EQ(tools.WeekNumber(31, 12, 2015), 53);
    EXPECT_EQ(tools.WeekNumber(4, 1, 2010), 1);

    struct Easter {
        int year;
        DayMonth date;
    };
    // In 1981 and 2076, and in 1954 and 2049, the plain Gauss formula comes out a week late, on 26
    // and 25 April; these years prove that both exceptions are applied. 2008 and 2011 are a very
    // early and a very late Easter.
    for (const Easter& e : {Easter{1981, {19, 4}}, Easter{2076, {19, 4}}, Easter{1954, {18, 4}},
                            Easter{2049, {18, 4}}, Easter{2008, {23, 3}}, Easter{2011, {24, 4}}}) {
        EXPECT_EQ(tools.EasterSunday(e.year), e.date) << e.year;
    }

    // 27 March and 30 October 2011 are the last Sundays of their months. The first counts as
    // summer time already, the second no longer does.
    EXPECT_TRUE(tools.IsSummerTime(DateTime::FromDate(2011, 3, 27)));
    EXPECT_FALSE(tools.IsSummerTime(DateTime::FromDate(2011, 3, 26)));
    EXPECT_FALSE(tools.IsSummerTime(DateTime::FromDate(2011, 10, 30)));
    EXPECT_TRUE(tools.IsSummerTime(DateTime::FromDate(2011, 10, 29)));
    // The hour does not matter: the rule is decided by the date alone.
    EXPECT_TRUE(tools.IsSummerTime(DateTime::FromComponents(2011, 3, 27, 0, 30, 0)));
}

TEST(DateTools, WeekStartBeginsWeekOne) {
    struct Case {
        int year;
        int y, m, d;
    };
    // Week 1 is the week that holds 4 January. In 2009 that day is a Sunday, so the week's Monday
    // lies in the old year, on 29 December 2008.
    for (const Case& c : {Case{2011, 2011, 1, 3}, Case{2012, 2012, 1, 2}, Case{2007, 2007, 1, 1},
                          Case{2009, 2008, 12, 29}}) {
        const DateTime monday = tools.WeekStart(c.year, 1);
        EXPECT_EQ(monday, DateTime::FromDate(c.y, c.m, c.d)) << c.year;
        EXPECT_EQ(tools.WeekNumber(monday.Day(), monday.Month(), monday.Year()), 1);
        EXPECT_EQ(tools.WeekdayMondayBased(monday), 0);
    }
    EXPECT_EQ(tools.WeekStart(2011, 2), DateTime::FromDate(2011, 1, 10));
}

TEST(DateTools, MonthWalksAndConversions) {
    // 1900 is divisible by 100 but not by 400 and has 365 * 1440 minutes; 2000 is a leap year with
    // 366 * 1440.
    EXPECT_EQ(tools.MinutesInYear(1900), 525600);
    EXPECT_EQ(tools.MinutesInYear(2000), 527040);
    EXPECT_EQ(tools.DaysInMonth(2, 2000), 29);
    EXPECT_EQ(tools.DaysInMonth(13, 2000), 0);
    EXPECT_EQ(tools.DayOfYear(31, 12, 2004), 366);
    EXPECT_EQ(tools.DayOfYear(1, 13, 2004), -1);

    // February 2011 has four Mondays: the fifth is the month's last day.
    EXPECT_EQ(tools.NthWeekdayOfMonth(2011, 2, 0, 5), DateTime::FromDate(2011, 2, 28));
    // The weekday argument counts from Monday = 0. The Mondays are 7, 14, 21 and 28 February, and
    // WeekdayOccurrence leads back from the 14th to 2.
    EXPECT_EQ(tools.NthWeekdayOfMonth(2011, 2, 0, 2), DateTime::FromDate(2011, 2, 14));
    EXPECT_EQ(tools.WeekdayOccurrence(DateTime::FromDate(2011, 2, 14)), 2);
    EXPECT_EQ(tools.WeekdayOccurrence(DateTime::Invalid()), 0);
    EXPECT_EQ(tools.WeekdayMondayBased(DateTime::Invalid()), -1);

    EXPECT_EQ(tools.AddDays(DateTime::FromDate(2011, 10, 23), 7), DateTime::FromDate(2011, 10, 30));
    // 2004 is a leap year: the two days pass over 29 February, and the time of day is kept.
    EXPECT_EQ(tools.AddDays(DateTime::FromComponents(2004, 2, 28, 6, 30, 0), 2),
              DateTime::FromComponents(2004, 3, 1, 6, 30, 0));

    // 25:07 wraps past midnight to 01:07 while the date stays on the fixed day in 1980.
    EXPECT_EQ(tools.MinutesToTime(25 * 60 + 7), DateTime::TimeOn1980(1, 7, 0));
    EXPECT_EQ(tools.SecondsToTime(3723), DateTime::TimeOn1980(1, 2, 3));
    EXPECT_EQ(tools.MinuteOfYearToDate(0, 2012), DateTime::FromDate(2012, 1, 1));
    EXPECT_EQ(tools.MinuteOfYearToDate(1440, 2012), DateTime::FromDate(2012, 1, 2));
    // Minutes count from 0, so the last one of a leap year is 527040 - 1.
    EXPECT_EQ(tools.MinuteOfYearToDate(527039, 2012),
              DateTime::FromComponents(2012, 12, 31, 23, 59, 0));
}

// Independent answers: weekday from the day count since 1970, the ISO week from the Thursday
// rule, Easter by the anonymous Gregorian algorithm, summer time by the last-Sunday rule.
int IsoWeek(int year, int month, int day) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    // Day 0, 1 January 1970, is a Thursday, hence the 3. Adding 7 after the first remainder keeps
    // days before 1970 from giving a negative weekday.
    const int weekday = static_cast<int>(((days % 7) + 7 + 3) % 7);  // Monday = 0
    // A week belongs to the year of its Thursday. For Friday 1 January 2010 that is 31 December
    // 2009, which lies 364 days after its 1 January: 364 / 7 + 1 = 53.
    const std::int64_t thursday = days - weekday + 3;
    int ty, tm, td;
    CivilFromDays(thursday, ty, tm, td);
    return static_cast<int>((thursday - DaysFromCivil(ty, 1, 1)) / 7 + 1);
}

// For 2011 the steps give h = 28, l = 5 and m = 0; 28 + 5 + 114 = 147, and 147 / 31 = 4 with
// remainder 23 means 24 April. The result is ordered day, then month.
DayMonth AnonymousGregorianEaster(int year) {
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    return {(h + l - 7 * m + 114) % 31 + 1, month};
}

bool LastSundayRule(int year, int month, int day) {
    if (month < 3 || month > 10)
        return false;
    if (month > 3 && month < 10)
        return true;
    // March and October both have 31 days, so the search for the last Sunday can start there; it
    // goes back six days at the most.
    int last = 31;
    while (((DaysFromCivil(year, month, last) % 7) + 7 + 4) % 7 != 0)
        --last;
    return month == 3 ? day >= last : day < last;
}

TEST(DateTools, AgreesWithIndependentRulesFrom1600To2399) {
    // The loop starts on the first date DayOfWeek accepts. Its first 1 January is that of 1601, so
    // Easter is compared from that year on.
    for (std::int64_t days = DaysFromCivil(1600, 3, 1); days <= DaysFromCivil(2399, 12, 31);
         ++days) {
        int y, m, d;
        CivilFromDays(days, y, m, d);
        const int sundayBased = static_cast<int>(((days % 7) + 7 + 4) % 7);
        // ASSERT ends the test at the first wrong day; EXPECT would go on and could report
        // hundreds of thousands of them.
        ASSERT_EQ(tools.DayOfWeek(d, m, y), sundayBased) << y << "-" << m << "-" << d;
        ASSERT_EQ(tools.WeekNumber(d, m, y), IsoWeek(y, m, d)) << y << "-" << m << "-" << d;
        ASSERT_EQ(tools.IsSummerTime(DateTime::FromDate(y, m, d)), LastSundayRule(y, m, d))
            << y << "-" << m << "-" << d;
        if (m == 1 && d == 1) {
            ASSERT_EQ(tools.EasterSunday(y), AnonymousGregorianEaster(y)) << y;
        }
    }
}

}  // namespace
}  // namespace vorlan
