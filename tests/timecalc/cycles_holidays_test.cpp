/*
 * Pins down the table of pulse and pause cycles and the holiday rows of a year through their
 * public calls. Cycle settings go into one table, leave it as the raw bytes of a slot and are read
 * back as text from a second table. Holiday dates are compared as formatted text for 2011 and by
 * single rows for 2008 and 2049.
 */
#include <gtest/gtest.h>

#include "timecalc/cycles.h"
#include "timecalc/date_tools.h"
#include "timecalc/holidays.h"

namespace vorlan {
namespace {

TEST(Cycles, NewTableAndSlotRefusal) {
    CZyklus table;
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(table.IsActive(slot));
        EXPECT_EQ(table.PulseText(slot), "00:00:01");
        EXPECT_EQ(table.PauseText(slot), "00:00:01");
    }
    EXPECT_FALSE(table.SetActive(4, true));
    EXPECT_FALSE(table.SetPulse(4, DateTime::TimeOn1980(1, 0, 0)));
    EXPECT_FALSE(table.Pulse(4).has_value());
    EXPECT_FALSE(table.Slot(4).has_value());
    EXPECT_EQ(table.PulseText(4), "");
    EXPECT_FALSE(table.IsActive(-1));
}

TEST(Cycles, SlotBytesRoundTripAndLayout) {
    CZyklus table;
    table.SetActive(2, true);
    table.SetPulse(2, DateTime::TimeOn1980(0, 1, 30));
    table.SetPause(2, DateTime::TimeOn1980(9, 59, 59));
    // Slot returns an optional that is empty for an index out of range, as for 4 above; slot 2
    // exists, so it is dereferenced directly.
    const auto bytes = *table.Slot(2);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[12], 0);  // status of the pulse, little-endian at 4 + 8
    CZyklus copy;
    ASSERT_TRUE(copy.SetSlot(2, bytes));
    EXPECT_EQ(copy.PulseText(2), "00:01:30");
    EXPECT_EQ(copy.PauseText(2), "09:59:59");
    EXPECT_TRUE(copy.IsActive(2));
    // Unchecking keeps the times.
    copy.SetActive(2, false);
    EXPECT_EQ(copy.PulseText(2), "00:01:30");
    CZyklus other;
    other.CopyFrom(copy);
    EXPECT_EQ(other, copy);
}

TEST(Holidays, RowsOfAYear) {
    const auto rows2011 = CFeiertage().Rows(2011);
    const char* expected2011[] = {
        "Saturday,01.01.2011", "Thursday,06.01.2011", "Friday,22.04.2011",   "Sunday,24.04.2011",
        "Monday,25.04.2011",   "Sunday,01.05.2011",   "Thursday,02.06.2011", "Monday,13.06.2011",
        "Thursday,23.06.2011", "Monday,15.08.2011",   "Monday,03.10.2011",   "Tuesday,01.11.2011",
        "Sunday,25.12.2011",   "Monday,26.12.2011"};
    // expected2011 is read up to kRows, so a further holiday row needs its text in the array too;
    // 14 stand there now.
    for (int row = 0; row < CFeiertage::kRows; ++row) {
        EXPECT_EQ(rows2011[row].nameKey, row + 1);
        EXPECT_EQ(rows2011[row].DateText(), expected2011[row]) << "row " << row + 1;
    }
    // 2008: Ascension falls on Labour Day and both rows show it.
    const auto rows2008 = CFeiertage().Rows(2008);
    EXPECT_EQ(rows2008[3].DateText(), "Sunday,23.03.2008");
    EXPECT_EQ(rows2008[4].DateText(), "Monday,24.03.2008");
    // Easter on 23 March plus 39 days gives 1 May, the fixed date in index 5.
    EXPECT_EQ(rows2008[6].datum, rows2008[5].datum);
    EXPECT_EQ(CFeiertage().Rows(2049)[3].datum, DateTime::FromDate(2049, 4, 18));
}

TEST(Holidays, WeekLabel) {
    // 1 January 2010 is a Friday; the Thursday of its week is 31 December 2009, so the day belongs
    // to the last week of 2009.
    EXPECT_EQ(CFeiertage().WeekLabel(DateTime::FromDate(2010, 1, 1)), "53.KW");
    EXPECT_EQ(CFeiertage().WeekLabel(DateTime::FromDate(2010, 1, 4)), "1.KW");
}

}  // namespace
}  // namespace vorlan
