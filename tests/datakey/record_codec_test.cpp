/*
 * Checks the five bytes that EncodeRecord makes of a schedule entry and a channel, compared as hex
 * text, and the day numbers used for dates and Easter. Small builders make the entries: most start
 * from a weekly record and change what their kind needs, while periods and special day ranges
 * start from an empty one. A table of named cases then runs through one parameterised test.
 */
#include "datakey/record_codec.h"
#include "datakey/hex_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan {
namespace {

using Tage = std::array<std::uint8_t, 7>;
// Monday comes first and becomes the lowest bit: these five days give 0x1F, Saturday alone 0x20.
constexpr Tage kMondayToFriday = {1, 1, 1, 1, 1, 0, 0};
constexpr Tage kSaturday = {0, 0, 0, 0, 0, 1, 0};
constexpr Tage kEveryDay = {1, 1, 1, 1, 1, 1, 1};

_SCData Weekly(int m, int hour, int minute, Tage tage, std::uint8_t state = 1) {
    _SCData e;
    e.art = art::kWeekly;
    e.modus = m;
    e.schaltzustand = state;
    e.uhrzeit = DateTime::TimeOnDayZero(hour, minute, 0);
    e.tage = tage;
    return e;
}

// The length is kept as a time of day but encoded in seconds: 1 min 30 s is 90 = 0x05A, seen as
// the A of A2 and the 05 in the Saturday case. The longest, 59:59, is 3599 = 0xE0F.
_SCData Impulse(int hour, int minute, int lengthMinutes, int lengthSeconds, Tage tage) {
    _SCData e = Weekly(modus::kImpulse, hour, minute, tage);
    e.impulsDauer = DateTime::TimeOnDayZero(0, lengthMinutes, lengthSeconds);
    return e;
}

// The number ends up in the low three bits of the last byte: 2 gives FA, and -1, not defined,
// gives FF.
_SCData Cycle(int zyklusNr, int hour, int minute, Tage tage) {
    _SCData e = Weekly(modus::kCycle, hour, minute, tage);
    e.zyklusNr = zyklusNr;
    return e;
}

_SCData Astro(int offset, std::uint8_t state, Tage tage) {
    _SCData e = Weekly(modus::kAstro, 0, 0, tage, state);
    // The offset is stored shifted by 90 minutes so that it never goes negative: -90 becomes 00:00
    // and +90 becomes 03:00, 180 minutes or 0xB4. Offsets below -90 do not fit this form.
    const int minutes = offset + 90;
    e.astroVersatz = DateTime::TimeOnDayZero(minutes / 60, minutes % 60, 0);
    return e;
}

// The flags in z are, in order, the first option, dates relative to Easter, and the nth weekday of
// a month. Both dates are encoded as day numbers: 24 December is 358 = 0x166 and 26 December 360 =
// 0x168, giving 66 81 16.
_SCData Period(DateTime from, DateTime to, std::uint8_t state, std::array<std::uint8_t, 3> z = {}) {
    _SCData e;
    e.art = art::kPeriod;
    e.schaltzustand = state;
    e.datumVon = from;
    e.datumBis = to;
    e.zusatz = z;
    return e;
}

_SCData OnDate(int m, DateTime date, int hour, int minute, std::array<std::uint8_t, 3> z = {}) {
    // No weekdays are set, since the date takes their place in the bytes: 29 February, day 59 =
    // 0x3B, gives the B of B1 and the 03.
    _SCData e = Weekly(m, hour, minute, {});
    e.art = art::kDate;
    e.datumVon = date;
    e.zusatz = z;
    return e;
}

_SCData WithCycle(int zyklusNr, _SCData e) {
    e.zyklusNr = zyklusNr;
    return e;
}

// Special days are encoded as art minus 2 in the low four bits of the first byte: 3 gives 1 and 12
// gives A.
_SCData SpecialDay(int art, _SCData e) {
    e.art = art;
    return e;
}

_SCData Range(int art, DateTime from, DateTime to, std::array<std::uint8_t, 3> z = {}) {
    _SCData e = Period(from, to, 0, z);
    e.art = art;
    e.modus = modus::kSpecialDayRange;
    return e;
}

// The channel counts from 0 and sits in bits 4 and 5 of the first byte, so channel 3 adds 0x30.
// The name becomes part of the test name and must be unique and free of spaces.
struct EncodeCase {
    const char* name;
    _SCData entry;
    int channel;
    const char* bytes;
};

class EncodeRecordTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeRecordTest, GivesTheClockBytes) {
    const EncodeCase& c = GetParam();
    // The year is needed to place Easter. In the first case 06:30 is minute 390 = 0x186, which
    // gives 86 and the 1 of F1; the days 0x1F give its F and the 01.
    EXPECT_EQ(HexBytes(EncodeRecord(c.entry, c.channel, 2011)), c.bytes);
}

// Easter 2011 is 24 April.
INSTANTIATE_TEST_SUITE_P(
    Records, EncodeRecordTest,
    ::testing::Values(
        EncodeCase{"SwitchOnMondayToFriday", Weekly(modus::kSwitch, 6, 30, kMondayToFriday), 0,
                   "00 86 F1 01 FC"},
        EncodeCase{"ImpulseOnSaturdays", Impulse(12, 0, 1, 30, kSaturday), 1, "10 D0 02 A2 05"},
        EncodeCase{"PeriodOffAtChristmas",
                   Period(DateTime::FromDate(2011, 12, 24), DateTime::FromDate(2011, 12, 26), 0), 0,
                   "0D 66 81 16 F4"},
        EncodeCase{"NightSwitchOff", Weekly(modus::kNight, 22, 15, kEveryDay, 0), 3,
                   "B0 37 FD 07 F4"},
        EncodeCase{"AstroOffsetMinus90", Astro(-90, 1, kEveryDay), 0, "00 00 F8 07 FC"},
        EncodeCase{"AstroOffsetPlus90", Astro(90, 0, kMondayToFriday), 2, "20 B4 F8 01 F4"},
        EncodeCase{"CycleTwo", Cycle(2, 23, 59, kEveryDay), 0, "00 9F F5 07 FA"},
        EncodeCase{"CycleNotDefined", Cycle(-1, 8, 0, kEveryDay), 0, "00 E0 F1 07 FF"},
        EncodeCase{"LongestImpulse", Impulse(0, 0, 59, 59, {}), 0, "00 00 00 F0 E0"},
        EncodeCase{"TwentyNinthOfFebruary",
                   OnDate(modus::kSwitch, DateTime::FromDate(2008, 2, 29), 7, 0), 1,
                   "1B A4 B1 03 FC"},
        EncodeCase{"LastDayOfTheYearUsesBitEight",
                   OnDate(modus::kImpulse, DateTime::FromDate(2011, 12, 31), 0, 1, {1, 0, 0}), 0,
                   "CB 01 D0 06 00"},
        EncodeCase{"FixedDateCycle",
                   WithCycle(0, OnDate(modus::kCycle, DateTime::FromDate(2011, 1, 2), 1, 0)), 0,
                   "0B 3C 10 00 F8"},
        // 24 April 2011 is the 4th Sunday (w = 6) of April.
        EncodeCase{"NthWeekday",
                   OnDate(modus::kSwitch, DateTime::FromDate(2011, 4, 24), 18, 0, {0, 0, 1}), 1,
                   "1C 38 4C 0C FC"},
        // 1 March 2011 is the first Tuesday (w = 1).
        EncodeCase{"NthWeekdayKeepsNoFirstOption",
                   OnDate(modus::kSwitch, DateTime::FromDate(2011, 3, 1), 0, 0, {1, 0, 1}), 0,
                   "8C 00 30 01 FC"},
        EncodeCase{
            "PeriodFromTwoDaysBeforeEaster",
            Period(DateTime::FromDate(2011, 4, 22), DateTime::FromDate(2011, 4, 25), 1, {0, 1, 0}),
            0, "0D 6C F1 96 FC"},
        EncodeCase{
            "PeriodWithFirstOption",
            Period(DateTime::FromDate(2011, 1, 1), DateTime::FromDate(2011, 1, 1), 1, {1, 0, 0}), 2,
            "6D 00 00 00 FC"},
        EncodeCase{"SpecialDaySwitch",
                   SpecialDay(3, Weekly(modus::kSwitch, 6, 30, kMondayToFriday)), 0,
                   "01 86 F1 01 FC"},
        EncodeCase{"SpecialDayImpulse", SpecialDay(12, Impulse(12, 0, 1, 30, kSaturday)), 1,
                   "1A D0 02 A2 05"},
        EncodeCase{"SpecialDayRange",
                   Range(5, DateTime::FromDate(2011, 12, 24), DateTime::FromDate(2011, 12, 26)), 0,
                   "83 66 81 16 F0"},
        EncodeCase{
            "SpecialDayRangeAroundEaster",
            Range(4, DateTime::FromDate(2011, 4, 22), DateTime::FromDate(2011, 4, 25), {1, 1, 0}),
            3, "F2 6C F1 96 F0"},
        // No such row: the type and channel are written, the rest keeps the fill.
        EncodeCase{"SpecialDayAstroHasNoRow", SpecialDay(3, Astro(0, 1, kEveryDay)), 1,
                   "11 0F 0F 0F 0F"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DayNumbers, IndexIn2004AndEasterDistance) {
    // Days are counted from 0 as in a leap year, so 1 March is 60 in every year, and 59 is left
    // for 29 February. The last day, 365, needs a ninth bit.
    EXPECT_EQ(DayIndex2004(DateTime::FromDate(2011, 1, 1)), 0);
    EXPECT_EQ(DayIndex2004(DateTime::FromDate(2011, 2, 28)), 58);
    EXPECT_EQ(DayIndex2004(DateTime::FromDate(2008, 2, 29)), 59);
    EXPECT_EQ(DayIndex2004(DateTime::FromDate(2011, 3, 1)), 60);
    EXPECT_EQ(DayIndex2004(DateTime::FromDate(2011, 12, 31)), 365);
    // Only day and month of the date count; the year comes from the second argument. Easter Sunday
    // is 366, so 22 April is 364 in 2011, although the date itself says 2000.
    EXPECT_EQ(EasterDayNumber(DateTime::FromDate(2000, 4, 22), 2011), 364);
    EXPECT_EQ(EasterDayNumber(DateTime::FromDate(2011, 4, 24), 2011), 366);
    EXPECT_EQ(EasterDayNumber(DateTime::FromDate(2011, 1, 1), 2011), 366 - 113);
}

}  // namespace
}  // namespace vorlan
