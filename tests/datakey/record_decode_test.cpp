/*
 * Checks the way back from five-byte records to project entries, using many of the byte strings
 * that the encoder test expects. The builders describe the wanted entry, and the parameterised
 * test compares both entries in their serialised form. Special day ranges and astro times have
 * tests of their own, which look at single fields. What a record leaves open comes from the
 * context: the project year for Easter and nth-weekday dates, and the reference date and place for
 * sunrise and sunset.
 */
#include <gtest/gtest.h>

#include <string>

#include "datakey/record_codec.h"

namespace vorlan {
namespace {

Record Bytes(const char* hex) {
    Record r{};
    // The text must hold five hex groups, since each element is read below.
    unsigned v[5];
    std::sscanf(hex, "%x %x %x %x %x", &v[0], &v[1], &v[2], &v[3], &v[4]);
    for (int i = 0; i < 5; ++i)
        r[i] = static_cast<std::uint8_t>(v[i]);
    return r;
}

// What the import starts from, with the decoded kind, mode and state.
m_felder Entry(int channel, int a, int m, std::uint8_t state) {
    m_felder e;
    e.belegt = 1;
    e.kanal[channel] = 1;
    e.art = a;
    e.modus = m;
    e.schaltzustand = state;
    return e;
}

m_felder At(m_felder e, int hour, int minute) {
    // Decoded times are based on 1980, unlike the day-zero times that the encoder test puts into
    // its entries.
    e.uhrzeit = DateTime::TimeOn1980(hour, minute, 0);
    return e;
}

m_felder Days(m_felder e, std::array<std::uint8_t, 7> tage) {
    e.tage = tage;
    // Set only when all seven days are, so the expected entry cannot contradict its own day list.
    e.alleTage = tage == std::array<std::uint8_t, 7>{1, 1, 1, 1, 1, 1, 1} ? 1 : 0;
    return e;
}

// A single date leaves the end date at its default; only periods pass both.
m_felder From(m_felder e, DateTime von, DateTime bis = {}) {
    e.datumVon = von;
    e.datumBis = bis;
    return e;
}

m_felder Zusatz(m_felder e, std::array<std::uint8_t, 3> z) {
    e.zusatz = z;
    return e;
}

m_felder Impulse(m_felder e, int minutes, int seconds) {
    e.impulsDauer = DateTime::TimeOn1980(0, minutes, seconds);
    return e;
}

m_felder CycleNr(m_felder e, int n) {
    e.zyklusNr = n;
    return e;
}

struct DecodeCase {
    const char* name;
    const char* bytes;
    // The argument decides the channel, not the record. The row "Cycle" has channel bits 0 in its
    // first byte, is decoded for channel 2 and must end up in channel 2.
    int channel;
    // The project year. It matters where the date moves from year to year; fixed dates come back
    // in 2004, a leap year that also has room for 29 February.
    int year;
    m_felder expected;
};

class DecodeRecordTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRecordTest, GivesTheEntry) {
    const DecodeCase& c = GetParam();
    // None of the rows is an astro record, so the place can stay at its default.
    const DecodeContext context{c.year, DateTime::FromDate(c.year, 6, 1), {}};
    const std::optional<m_felder> entry = DecodeRecord(Bytes(c.bytes), c.channel, context);
    // Must stop the test here, because the next line dereferences the entry.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(EncodeFelder(*entry), EncodeFelder(c.expected));
}

constexpr std::array<std::uint8_t, 7> kMondayToFriday = {1, 1, 1, 1, 1, 0, 0};
constexpr std::array<std::uint8_t, 7> kEveryDay = {1, 1, 1, 1, 1, 1, 1};

// Worked example for the Easter row: "6C F1 96" holds 0x16C = 364 and, without the Easter bit 0x80
// of the fourth byte, 0x16F = 367. With Easter Sunday as 366 these are two days before and one day
// after, so 6 and 9 April in 2012.
INSTANTIATE_TEST_SUITE_P(
    Records, DecodeRecordTest,
    ::testing::Values(
        DecodeCase{"Switch", "00 86 F1 01 FC", 0, 2011,
                   Days(At(Entry(0, 0, 0, 1), 6, 30), kMondayToFriday)},
        DecodeCase{"Impulse", "10 D0 02 A2 05", 1, 2011,
                   Impulse(Days(At(Entry(1, 0, 1, 1), 12, 0), {0, 0, 0, 0, 0, 1, 0}), 1, 30)},
        DecodeCase{"PeriodIsStoredIn2004", "0D 66 81 16 F4", 0, 2011,
                   From(Entry(0, 1, 0, 0), DateTime::FromDate(2004, 12, 24),
                        DateTime::FromDate(2004, 12, 26))},
        DecodeCase{"NightSwitch", "B0 37 FD 07 F4", 3, 2011,
                   Days(At(Entry(3, 0, 5, 0), 22, 15), kEveryDay)},
        DecodeCase{"CycleWithoutCycleIsSwitchOn", "00 E0 F1 07 FF", 0, 2011,
                   Days(At(Entry(0, 0, 0, 1), 8, 0), kEveryDay)},
        DecodeCase{"Cycle", "00 9F F5 07 FA", 2, 2011,
                   CycleNr(Days(At(Entry(2, 0, 2, 1), 23, 59), kEveryDay), 2)},
        DecodeCase{"TwentyNinthOfFebruary", "1B A4 B1 03 FC", 1, 2011,
                   From(At(Entry(1, 2, 0, 1), 7, 0), DateTime::FromDate(2004, 2, 29))},
        DecodeCase{
            "FixedDateDayBitEight", "CB 01 D0 06 00", 0, 2011,
            Zusatz(Impulse(From(At(Entry(0, 2, 1, 1), 0, 1), DateTime::FromDate(2004, 12, 31)), 0,
                           0),
                   {1, 0, 0})},
        // The fourth Sunday of April, in the project year.
        DecodeCase{
            "NthWeekdayInProjectYear", "1C 38 4C 0C FC", 1, 2012,
            Zusatz(From(At(Entry(1, 2, 0, 1), 18, 0), DateTime::FromDate(2012, 4, 22)), {0, 0, 1})},
        // Two days before Easter to the day after, Easter 2012 being 8 April.
        DecodeCase{"EasterPeriodFollowsEaster", "0D 6C F1 96 FC", 0, 2012,
                   Zusatz(From(Entry(0, 1, 0, 1), DateTime::FromDate(2012, 4, 6),
                               DateTime::FromDate(2012, 4, 9)),
                          {0, 1, 0})},
        DecodeCase{"TypeFourteenReadsLikeSpecialDays", "0E 86 F1 01 FC", 0, 2011,
                   Days(At(Entry(0, 16, 0, 1), 6, 30), kMondayToFriday)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeRecord, SpecialDayRangeGivesDatesAndOptions) {
    const DecodeContext context{2011, DateTime::FromDate(2011, 6, 1), {}};
    const m_felder plain = *DecodeRecord(Bytes("83 66 81 16 F0"), 0, context);
    // The kind is the low nibble of the first byte plus 2, here 3 + 2. By the same rule type 14
    // gives 16 in the table above.
    EXPECT_EQ(plain.art, 5);
    EXPECT_EQ(plain.modus, modus::kSpecialDayRange);
    // A range comes back switched on, although the last byte F0 lacks the bit 0x08 that carries
    // the state in switch records.
    EXPECT_EQ(plain.schaltzustand, 1);
    EXPECT_EQ(plain.datumVon, DateTime::FromDate(2004, 12, 24));
    EXPECT_EQ(plain.datumBis, DateTime::FromDate(2004, 12, 26));
    EXPECT_EQ(plain.zusatz, (std::array<std::uint8_t, 3>{0, 0, 0}));

    // Both option bits: the first wins, the dates still count from Easter.
    const m_felder easter = *DecodeRecord(Bytes("F2 6C F1 96 F0"), 3, context);
    EXPECT_EQ(easter.art, 4);
    EXPECT_EQ(easter.modus, modus::kSpecialDayRange);
    EXPECT_EQ(easter.kanal, (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
    // The same bytes as a normal Easter period, this time counted from 24 April 2011.
    EXPECT_EQ(easter.datumVon, DateTime::FromDate(2011, 4, 22));
    EXPECT_EQ(easter.datumBis, DateTime::FromDate(2011, 4, 25));
    EXPECT_EQ(easter.zusatz, (std::array<std::uint8_t, 3>{1, 0, 0}));
}

TEST(DecodeRecord, AstroTimesComeFromTheReferenceDateAndPlace) {
    // 50 N, 8 E, UTC+1 on 21 December 2011: sunset 16:28; R1 = 120 is an offset of +30.
    const DecodeContext context{2011, DateTime::FromDate(2011, 12, 21), {50.0, 8.0, 1.0}};
    const m_felder entry = *DecodeRecord(Bytes("20 78 F8 07 FC"), 2, context);
    EXPECT_EQ(entry.art, art::kWeekly);
    EXPECT_EQ(entry.modus, modus::kAstro);
    EXPECT_EQ(entry.schaltzustand, 1);
    EXPECT_EQ(entry.astroOffset, 30);
    EXPECT_EQ(entry.alleTage, 1);
    EXPECT_EQ(entry.astroZeit.Format("%H:%M"), "16:28");
    // The switching time is the sun time plus the offset: 16:28 + 0:30.
    EXPECT_EQ(entry.uhrzeit.Format("%H:%M"), "16:58");

    // Offsets at both ends of the byte's range, sunrise on 21 June 2011 (raw 05:18).
    const DecodeContext june{2011, DateTime::FromDate(2011, 6, 21), {50.0, 8.0, 1.0}};
    const m_felder early = *DecodeRecord(Bytes("00 00 F8 07 F4"), 0, june);
    // The byte 00 means 0 - 90 minutes, which moves 05:18 back to 03:48. This record has state 0
    // and takes sunrise, where the one above has state 1 and takes sunset.
    EXPECT_EQ(early.astroOffset, -90);
    EXPECT_EQ(early.schaltzustand, 0);
    EXPECT_EQ(early.astroZeit.Format("%H:%M"), "05:18");
    EXPECT_EQ(early.uhrzeit.Format("%H:%M"), "03:48");
    // B4 is 180, and 180 - 90 is the largest offset.
    EXPECT_EQ(DecodeRecord(Bytes("00 B4 F8 07 F4"), 0, june)->astroOffset, 90);
}

TEST(DecodeRecord, EndRecordGivesNothing) {
    EXPECT_FALSE(DecodeRecord(kEmptyRecord, 0, DecodeContext{}).has_value());
    // The low nibble F alone marks the end. The channel bits and the remaining bytes may hold
    // anything.
    EXPECT_FALSE(DecodeRecord(Bytes("3F 12 34 56 78"), 0, DecodeContext{}).has_value());
}

}  // namespace
}  // namespace vorlan
