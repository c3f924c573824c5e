/*
 * Fixes how DateTime maps a day count held as a double, together with a status, to calendar parts
 * and text, and back. The values cover rounding to whole seconds, unusable states and numbers, and
 * days before day zero, 30 December 1899. Results are read through the getters, Value or Format.
 */
#include "timecalc/date_time.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(DateTime, ComponentsRoundToTheNearestSecond) {
    // 06:30 as a double is a hair below 6.5/24; truncating would read 06:29:59.
    const DateTime value(6.5 / 24.0 - 1e-12, DateTime::valid);
    EXPECT_EQ(value.Hour(), 6);
    EXPECT_EQ(value.Minute(), 30);
    EXPECT_EQ(value.Second(), 0);
    // 23:59:59.7 rounds into the next day.
    const DateTime late(40000 + (86399.7 / 86400.0), DateTime::valid);
    EXPECT_EQ(late.Hour(), 0);
    EXPECT_EQ(late.Day(), DateTime(40001, DateTime::valid).Day());
}

TEST(DateTime, InvalidStatusReadsMinusOne) {
    // Both values hold a usable number, 40000.5, so the -1 has to come from the status and not
    // from the number.
    for (const DateTime& value :
         {DateTime(40000.5, DateTime::invalid), DateTime(40000.5, DateTime::null)}) {
        EXPECT_EQ(value.Year(), -1);
        EXPECT_EQ(value.Month(), -1);
        EXPECT_EQ(value.Day(), -1);
        EXPECT_EQ(value.Hour(), -1);
        EXPECT_EQ(value.Minute(), -1);
        EXPECT_EQ(value.Second(), -1);
        EXPECT_EQ(value.DayOfWeek(), -1);
        EXPECT_EQ(value.Format("%H:%M"), "");
    }
    EXPECT_FALSE(DateTime::FromDate(2011, 2, 29).IsValid());
    // Hour 24 is refused, not carried over to 00:00 of 2 January.
    EXPECT_FALSE(DateTime::FromComponents(2011, 1, 1, 24, 0, 0).IsValid());
    // Garbage from a file must not overflow the calendar arithmetic.
    EXPECT_EQ(DateTime(1e300, DateTime::valid).Year(), -1);
}

TEST(DateTime, FixedDaysAndKnownValues) {
    EXPECT_EQ(DateTime::TimeOnDayZero(6, 0, 0).Value(), 0.25);
    EXPECT_EQ(DateTime::FromDate(1980, 1, 1).Value(), 29221.0);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Value(), 25569.0);
    EXPECT_EQ(DateTime::TimeOn1980(12, 0, 0).Value(), 29221.5);
    // Before day zero the time stays positive: -1.25 is 1899-12-29 06:00.
    const DateTime before(-1.25, DateTime::valid);
    // The whole part counts back one day and the fraction counts forward from midnight: -1 is 29
    // December, .25 is 06:00.
    EXPECT_EQ(before.Format("%Y-%m-%d %H:%M"), "1899-12-29 06:00");
    EXPECT_EQ(DateTime::FromComponents(1899, 12, 29, 6, 0, 0).Value(), -1.25);
    // Counting starts with Sunday = 1 here, while CMyDateTimeTools::DayOfWeek gives 6 for this
    // date.
    EXPECT_EQ(DateTime::FromDate(2000, 1, 1).DayOfWeek(), 7);  // Saturday
    EXPECT_EQ(DateTime::FromComponents(2011, 1, 1, 7, 5, 9).Format("%A,%d.%m.%Y %H:%M:%S"),
              "Saturday,01.01.2011 07:05:09");
}

}  // namespace
}  // namespace vorlan
