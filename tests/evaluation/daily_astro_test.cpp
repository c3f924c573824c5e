// Astro entries with each day's own sun time: the evaluation switches where the clock switches.

#include <string>

#include "evaluation/minute_cell.h"
#include "evaluation_fixture.h"
#include "timecalc/astro.h"

namespace vorlan::test {
namespace {

// Berlin, 52 degrees 31 minutes north, 13 degrees 24 minutes east, UTC+1.
constexpr Location kBerlin{52, 31, 'N', 13, 24, 'E', 1};

class DailyAstroTest : public EvaluationTest {
  protected:
    DailyAstroTest() { state.location = kBerlin; }

    // The switching minute of day the sun routine gives for that date.
    static int SunMinute(bool sunset, const DateTime& date, int offset) {
        const DateTime time =
            CAstroStuff().SunTime(sunset, date, offset, ToGeoPosition(kBerlin)).schaltzeit;
        return time.Hour() * 60 + time.Minute();
    }

    // An astro entry as the table leaves it: `uhrzeit` computed for the reference date.
    static m_felder AstroAt(bool sunset, int offset, const DateTime& referenceDate) {
        const int minute = SunMinute(sunset, referenceDate, offset);
        return Astro(sunset, minute / 60, minute % 60).Offset(offset);
    }

    // The cell of channel 1 at a minute of day on a date of the project year.
    std::uint32_t CellAt(const DateTime& date, int minuteOfDay) const {
        return At(1, date.Month(), date.Day(), minuteOfDay / 60, minuteOfDay % 60);
    }
};

struct DayCase {
    const char* name;
    int month, day;
};

// Equinoxes, solstices and both summer-time change days of 2011.
constexpr DayCase kDays[] = {
    {"21 March", 3, 21},     {"first day of summer time", 3, 27}, {"21 June", 6, 21},
    {"21 September", 9, 21}, {"last day of summer time", 10, 30}, {"21 December", 12, 21},
};

TEST_F(DailyAstroTest, EachDaySwitchesAtItsOwnSunTimeOnlyWhenChosen) {
    const DateTime reference = DateTime::FromDate(2011, 12, 15);
    const std::vector<m_felder> entries = {AstroAt(true, 10, reference),
                                           AstroAt(false, -10, reference)};
    for (const bool daily : {false, true}) {
        state.taeglicheAstrozeiten = daily;
        ASSERT_TRUE(Evaluate(entries));
        for (const DayCase& c : kDays) {
            SCOPED_TRACE(std::string(c.name) + (daily ? ", daily" : ", reference date"));
            const DateTime date = DateTime::FromDate(2011, c.month, c.day);
            const DateTime source = daily ? date : reference;
            const int sunset = SunMinute(true, source, 10);
            const int sunrise = SunMinute(false, source, -10);
            EXPECT_EQ(CellAt(date, sunset), cell::Make(true, cell::kAstro, -1, 0));
            EXPECT_EQ(CellAt(date, sunset - 1), cell::Make(false, cell::kAstro, -1, 0));
            EXPECT_EQ(CellAt(date, sunrise), cell::Make(false, cell::kAstro, -1, 0));
            EXPECT_EQ(CellAt(date, sunrise - 1), cell::Make(true, cell::kAstro, -1, 0));
        }
    }
}

// Tala astro: a fixed OFF at 20:00 cuts the sunset ON on the days the sun sets after it.
TEST_F(DailyAstroTest, FixedTimeComparesWithThatDaysSunset) {
    state.modellFamilie = familie::kTalaAstro;
    state.taeglicheAstrozeiten = true;
    const DateTime reference = DateTime::FromDate(2011, 12, 15);
    ASSERT_TRUE(Evaluate({AstroAt(true, 0, reference), Fixed(false, 20, 0), Bystander()}));

    const DateTime june = DateTime::FromDate(2011, 6, 21);
    const int juneSunset = SunMinute(true, june, 0);
    ASSERT_GT(juneSunset, 20 * 60);
    EXPECT_FALSE(cell::IsOn(CellAt(june, juneSunset)));
    EXPECT_FALSE(cell::IsOn(CellAt(june, 23 * 60)));

    const DateTime december = DateTime::FromDate(2011, 12, 21);
    const int decemberSunset = SunMinute(true, december, 0);
    EXPECT_EQ(CellAt(december, decemberSunset), cell::Make(true, cell::kAstro, -1, 0));
    EXPECT_TRUE(cell::IsOn(CellAt(december, 20 * 60 - 1)));
    EXPECT_FALSE(cell::IsOn(CellAt(december, 20 * 60)));
}

// A date entry switches at the sun time of its own day.
TEST_F(DailyAstroTest, DateEntryTakesTheSunTimeOfItsDay) {
    state.taeglicheAstrozeiten = true;
    m_felder onDate = AstroAt(true, 0, DateTime::FromDate(2011, 12, 15));
    onDate.art = art::kDate;
    onDate.datumVon = DateTime::FromDate(2011, 6, 21);
    ASSERT_TRUE(Evaluate({onDate, Bystander()}));
    const DateTime june = DateTime::FromDate(2011, 6, 21);
    const int sunset = SunMinute(true, june, 0);
    EXPECT_EQ(CellAt(june, sunset), cell::Make(true, cell::kAstro, -1, 0));
    EXPECT_EQ(CellAt(june, sunset - 1), 0u);
}

}  // namespace
}  // namespace vorlan::test
