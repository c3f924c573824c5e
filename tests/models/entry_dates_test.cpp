// The dates an entry's kind needs, ranges that end before they start, and days typed whole.

#include "models/entry_dates.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

const DateTime kEmptyDay = DateTime::TimeOnDayZero(0, 0, 0);

m_felder Entry(int kind, int function) {
    m_felder entry{};
    entry.art = kind;
    entry.modus = function;
    entry.datumVon = kEmptyDay;
    entry.datumBis = kEmptyDay;
    return entry;
}

// A kind that needs dates gets 1 January of the project year for each date it lacks, never the
// empty day 30.12.1899; dates the user gave stay.
TEST(EntryDatesTest, KindsThatNeedDatesGetTheFirstOfJanuary) {
    struct Case {
        const char* name;
        int art, modus;
        bool from, to;
    };
    const Case cases[] = {
        {"weekly", art::kWeekly, modus::kSwitch, false, false},
        {"period", art::kPeriod, modus::kSwitch, true, true},
        {"date-bound", art::kDate, modus::kImpulse, true, false},
        {"special day", art::kFirstSpecialDay, modus::kSwitch, false, false},
        {"special-day range", art::kLastSpecialDay, modus::kSpecialDayRange, true, true},
    };
    const DateTime first = DateTime::FromDate(2026, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_felder entry = Entry(c.art, c.modus);
        EXPECT_EQ(UsesDateFrom(entry), c.from);
        EXPECT_EQ(UsesDateTo(entry), c.to);
        EXPECT_EQ(GiveMissingDates(entry, 2026), c.from || c.to);
        EXPECT_EQ(entry.datumVon, c.from ? first : kEmptyDay);
        EXPECT_EQ(entry.datumBis, c.to ? first : kEmptyDay);
        // A second time nothing is missing.
        EXPECT_FALSE(GiveMissingDates(entry, 2026));
    }
    m_felder given = Entry(art::kPeriod, modus::kSwitch);
    given.datumVon = DateTime::FromDate(2004, 7, 1);
    EXPECT_TRUE(GiveMissingDates(given, 2026));
    EXPECT_EQ(given.datumVon, DateTime::FromDate(2004, 7, 1));
    EXPECT_EQ(given.datumBis, first);
    EXPECT_FALSE(IsGivenDate(DateTime::Invalid()));
}

// By day and month, whatever the year each date is carried on.
TEST(EntryDatesTest, EndBeforeStart) {
    struct Case {
        DateTime von, bis;
        bool before;
    };
    const Case cases[] = {
        {DateTime::FromDate(2026, 7, 1), DateTime::FromDate(2026, 7, 31), false},
        {DateTime::FromDate(2026, 7, 1), DateTime::FromDate(2026, 7, 1), false},
        {DateTime::FromDate(2026, 12, 20), DateTime::FromDate(2026, 1, 6), true},
        {DateTime::FromDate(2026, 7, 2), DateTime::FromDate(2026, 7, 1), true},
        {DateTime::FromDate(1970, 3, 1), DateTime::FromDate(2026, 2, 28), true},
        {DateTime::FromDate(2026, 3, 1), DateTime::FromDate(1970, 4, 1), false},
        {kEmptyDay, DateTime::FromDate(2026, 1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.von.Format("%d.%m.%Y") + " - " + c.bis.Format("%d.%m.%Y"));
        EXPECT_EQ(EndsBeforeStart(c.von, c.bis), c.before);
    }
}

// Taken whole: no day is moved to a nearby one.
TEST(EntryDatesTest, TypedDayAndMonth) {
    struct Case {
        const char* text;
        int year, month, day;  // month 0: refused
    };
    const Case cases[] = {
        {"31.07", 2026, 7, 31}, {"1.3", 2026, 3, 1},   {"31.07.", 2026, 7, 31},
        {"29.02", 2024, 2, 29}, {"29.02", 2026, 0, 0}, {"31.02", 2026, 0, 0},
        {"31.06", 2026, 0, 0},  {"00.05", 2026, 0, 0}, {"12.13", 2026, 0, 0},
        {"", 2026, 0, 0},       {"3107", 2026, 0, 0},  {"31.07.2026", 2026, 0, 0},
        {"1.", 2026, 0, 0},     {"a1.02", 2026, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime parsed = ParseDayMonth(c.text, c.year);
        if (c.month == 0)
            EXPECT_FALSE(parsed.IsValid());
        else
            EXPECT_EQ(parsed, DateTime::FromDate(c.year, c.month, c.day));
    }
}

}  // namespace
}  // namespace vorlan::test
