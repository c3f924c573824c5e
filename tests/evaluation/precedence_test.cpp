// Which of several entries takes effect, and when an entry is suppressed.

#include "evaluation/minute_cell.h"
#include "evaluation_fixture.h"

namespace vorlan::test {
namespace {

// The tests compare whole cell values. These two differ only in bit 0, which is set for ON; the
// astro and fixed-time cells below (0x61, 0x31, 0x30) carry the state in the same bit.
constexpr std::uint32_t kSwitchOn = 0x21;
constexpr std::uint32_t kSwitchOff = 0x20;

struct SameMinuteCase {
    const char* name;
    m_felder first;
    m_felder second;
    std::uint32_t expected;  // channel 1, Tuesday 4 January 08:00
    // False where the place in the list decides, so that swapping the entries would change the
    // winner.
    bool eitherOrder;
};

// Both entries of a case apply to channel 1 at 08:00 on 4 January, the periods because that day
// lies within them, so the cell read there shows which one won.
TEST_F(EvaluationTest, EntriesMeetingInOneMinute) {
    // The length is in seconds. With impulses of equal length, only the cycle number in the cell
    // tells which entry was kept.
    const std::uint32_t impulseOneMinute = cell::Make(true, cell::kImpulse, 1, 60);
    const SameMinuteCase cases[] = {
        {"OFF beats ON", Switch(true, 8, 0), Switch(false, 8, 0), kSwitchOff, true},
        {"period beats weekly", Switch(true, 8, 0), Period(false, {1, 1}, {31, 1}), kSwitchOff,
         true},
        {"OFF period beats ON period", Period(true, {1, 1}, {10, 1}), Period(false, {3, 1}, {5, 1}),
         kSwitchOff, true},
        {"date beats weekly", OnDate({4, 1}, true, 8, 0), Switch(false, 8, 0), kSwitchOn, true},
        {"shorter impulse", Impulse(8, 0, 1, 0).CycleNumber(1), Impulse(8, 0, 2, 0).CycleNumber(2),
         impulseOneMinute, true},
        {"equal impulses: the later", Impulse(8, 0, 1, 0).CycleNumber(2),
         Impulse(8, 0, 1, 0).CycleNumber(1), impulseOneMinute, false},
        {"OFF impulse beats ON impulse", Impulse(8, 0, 1, 0), Impulse(8, 0, 3, 0).Off(),
         cell::Make(false, cell::kImpulse, -1, 180), true},
        {"switch ON ends a cycle", Cycle(0, 8, 0), Switch(true, 8, 0), kSwitchOn, true},
        {"astro beats switch ON", Switch(true, 8, 0), Astro(true, 8, 0), 0x61, true},
    };
    for (const SameMinuteCase& c : cases) {
        for (const bool swapped : {false, true}) {
            // Swapped, the equal impulse with number 2 would be the later one and win, and the
            // expected cell with number 1 would no longer fit.
            if (swapped && !c.eitherOrder)
                continue;
            SCOPED_TRACE(std::string(c.name) + (swapped ? ", swapped" : ""));
            // Bystander() stays last in both orders, so only the tested pair changes places.
            ASSERT_TRUE(Evaluate(swapped ? std::vector<m_felder>{c.second, c.first, Bystander()}
                                         : std::vector<m_felder>{c.first, c.second, Bystander()}));
            EXPECT_EQ(At(1, 1, 4, 8, 0), c.expected);
        }
    }
}

class SpecialDayTest : public EvaluationTest {
  protected:
    // Weekly 08:00 ON / 09:00 OFF on channels 1 and 2; on channel 1 the days of kind 5 are
    // 24..26 December, with their own 10:00 ON / 12:00 OFF, and 25 December is of kind 7 too.
    const std::vector<m_felder> entries = {
        Switch(true, 8, 0).Channels("1100"), Switch(false, 9, 0).Channels("1100"),
        SpecialDays(5, {24, 12}, {26, 12}),  SpecialDaySwitch(5, true, 10, 0),
        SpecialDaySwitch(5, false, 12, 0),   SpecialDays(7, {25, 12}, {25, 12}),
    };
};

TEST_F(SpecialDayTest, SpecialDaysSuppressTheWeeklyProgramAndLowerKinds) {
    for (const int family : {familie::kTalaList, familie::kMero, familie::kQuin}) {
        SCOPED_TRACE(family);
        state.modellFamilie = family;
        ASSERT_TRUE(Evaluate(entries));
        EXPECT_EQ(At(1, 12, 23, 8, 30), kSwitchOn);
        EXPECT_EQ(At(1, 12, 23, 9, 30), kSwitchOff);
        // Channel 1 has been OFF since 09:00 on the 23rd; with the 08:00 ON suppressed, nothing
        // has switched it on by 08:30.
        EXPECT_EQ(At(1, 12, 24, 8, 30), kSwitchOff);  // weekly ON suppressed on channel 1 only
        EXPECT_EQ(At(2, 12, 24, 8, 30), kSwitchOn);
        EXPECT_EQ(At(1, 12, 24, 10, 0), kSwitchOn);
        EXPECT_EQ(At(1, 12, 24, 12, 0), kSwitchOff);
        // Kind 7 has no switch entry of its own here, so the OFF from 12:00 on the 24th still
        // holds.
        EXPECT_EQ(At(1, 12, 25, 10, 0), kSwitchOff);  // a day of the higher kind 7
        EXPECT_EQ(At(1, 12, 26, 10, 0), kSwitchOn);
        EXPECT_EQ(At(1, 12, 27, 8, 30), kSwitchOn);
        EXPECT_EQ(At(1, 12, 27, 10, 0), kSwitchOff);  // kind 5 switches on its days only
    }
}

TEST_F(SpecialDayTest, TalaAstroKeepsTheWeeklyProgramOnSpecialDays) {
    state.modellFamilie = familie::kTalaAstro;
    ASSERT_TRUE(Evaluate(entries));
    // The other families read OFF in this minute; here the weekly 08:00 ON still takes effect.
    EXPECT_EQ(At(1, 12, 24, 8, 30), kSwitchOn);
    EXPECT_EQ(At(1, 12, 24, 9, 30), kSwitchOff);
}

struct TalaCase {
    const char* name;
    m_felder astro;
    m_felder fixed;
    std::uint32_t expected;  // channel 1 at 22:00 on Tuesday 4 January
};

// At 22:00 the fixed OFF of the first case is still to come, so astro ON shows (0x61). In the
// second it came at 21:00 and keeps the 21:30 astro ON from taking effect (0x30). The third
// differs from the second only in its weekday set, and the astro ON takes effect again.
TEST_F(EvaluationTest, TalaAstroFixedTimeEntriesCutAstroSwitching) {
    state.modellFamilie = familie::kTalaAstro;
    const TalaCase cases[] = {
        {"astro ON before fixed OFF", Astro(true, 21, 30), Fixed(false, 22, 30), 0x61},
        {"astro ON after fixed OFF", Astro(true, 21, 30), Fixed(false, 21, 0), 0x30},
        {"fixed OFF on other days", Astro(true, 21, 30), Fixed(false, 21, 0, kMondayToFriday),
         0x61},
        {"fixed ON after astro OFF", Astro(false, 21, 0), Fixed(true, 22, 0), 0x30},
        {"fixed ON before astro OFF", Astro(false, 23, 0), Fixed(true, 22, 0), 0x31},
    };
    for (const TalaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Evaluate({c.astro, c.fixed, Bystander()}));
        EXPECT_EQ(At(1, 1, 4, 22, 0), c.expected);
    }
}

struct RestoreCase {
    const char* name;
    m_felder before;  // what runs on channel 1 before the holiday 10..15 January
    std::uint32_t lastMinute;
    std::uint8_t saved;
};

// The holiday holds the channel OFF from 00:00 on the 10th to 23:58 on the 15th; its own last
// minute, 23:59, already shows the state given back. A cycle comes back as plain OFF, with 0
// saved.
TEST_F(EvaluationTest, ChannelReturnsToItsStateFromBeforeThePeriod) {
    state.periodeWiederherstellen = 1;
    state.zyklen.SetActive(0, true);
    const RestoreCase cases[] = {
        {"was ON", OnDate({2, 1}, true, 6, 0), kSwitchOn, 1},
        {"was OFF", OnDate({2, 1}, false, 6, 0), kSwitchOff, 0},
        {"ran a cycle", Cycle(0, 6, 0), kSwitchOff, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Evaluate({c.before, Period(false, {10, 1}, {15, 1}), Bystander()}));
        EXPECT_EQ(At(1, 1, 10, 0, 0), kSwitchOff);
        EXPECT_EQ(At(1, 1, 15, 23, 58), kSwitchOff);
        EXPECT_EQ(At(1, 1, 15, 23, 59), c.lastMinute);
        EXPECT_EQ(At(1, 1, 16, 3, 0), c.lastMinute);
        EXPECT_EQ(state.gesicherterZustand[0], c.saved);
    }
    // Without the clock's flag the period's state stays.
    state.periodeWiederherstellen = 0;
    // Same entries as the first case, which was ON at 23:59, so the flag alone makes the
    // difference.
    ASSERT_TRUE(
        Evaluate({OnDate({2, 1}, true, 6, 0), Period(false, {10, 1}, {15, 1}), Bystander()}));
    EXPECT_EQ(At(1, 1, 15, 23, 59), kSwitchOff);
    EXPECT_EQ(At(1, 1, 16, 3, 0), kSwitchOff);
}

}  // namespace
}  // namespace vorlan::test
