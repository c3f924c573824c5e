// The minute grids: what the walk over the year writes, carries and expands.

#include <algorithm>

#include "evaluation/minute_cell.h"
#include "evaluation_fixture.h"

namespace vorlan::test {
namespace {

constexpr std::uint32_t kSwitchOn = 0x21;
constexpr std::uint32_t kSwitchOff = 0x20;

bool AllZero(const std::vector<std::uint32_t>& grid) {
    return std::all_of(grid.begin(), grid.end(), [](std::uint32_t c) { return c == 0; });
}

TEST_F(EvaluationTest, NoEntriesOrClearOnlyGiveFourGridsOfZeros) {
    state.gesicherterZustand = {1, 1, 1, 1};
    state.belegtePlaetze = 7;
    ASSERT_TRUE(Evaluate({}));
    ASSERT_TRUE(Evaluate({Switch(true, 8, 0)}, /*clearOnly=*/true));
    for (const auto& grid : state.Minutenraster) {
        EXPECT_EQ(grid.size(), 525600u);
        EXPECT_TRUE(AllZero(grid));
    }
    EXPECT_EQ(state.gesicherterZustand, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(state.belegtePlaetze, 7);  // not recounted when nothing is evaluated
}

TEST_F(EvaluationTest, GridsFollowTheProjectYearEvenWhenTheMinuteCountIsStale) {
    state.bezugsJahr = 2012;  // minutenImJahr still counts 2011
    ASSERT_TRUE(Evaluate({OnDate({1, 1}, true, 0, 0), OnDate({31, 12}, false, 23, 59)}));
    EXPECT_EQ(state.minutenImJahr, 527040);
    const auto& grid = state.Minutenraster[0];
    ASSERT_EQ(grid.size(), 527040u);
    EXPECT_EQ(grid[0], kSwitchOn);
    EXPECT_EQ(grid[527038], kSwitchOn);
    EXPECT_EQ(grid[527039], kSwitchOff);
}

TEST_F(EvaluationTest, SwitchStatePersistsFromMinuteToMinute) {
    ASSERT_TRUE(Evaluate({Switch(true, 8, 0, "1000000"), Switch(false, 17, 0, "0010000")}));
    EXPECT_EQ(At(1, 1, 1, 0, 0), 0u);  // never switched yet
    EXPECT_EQ(At(1, 1, 3, 8, 0), kSwitchOn);
    EXPECT_EQ(At(1, 1, 5, 16, 59), kSwitchOn);
    EXPECT_EQ(At(1, 1, 5, 17, 0), kSwitchOff);
    EXPECT_EQ(At(1, 1, 10, 7, 59), kSwitchOff);
    EXPECT_EQ(At(2, 1, 3, 8, 0), 0u);
}

TEST_F(EvaluationTest, OneEntryProjectShowsOffOnTheDaysItDoesNotSwitch) {
    // Monday 08:00 ON only: OFF until then, ON for the rest of the year.
    ASSERT_TRUE(Evaluate({Switch(true, 8, 0, "1000000")}));
    EXPECT_EQ(At(1, 1, 1, 0, 0), kSwitchOff);
    EXPECT_EQ(At(1, 1, 3, 7, 59), kSwitchOff);
    EXPECT_EQ(At(1, 1, 3, 8, 0), kSwitchOn);
    EXPECT_EQ(At(1, 1, 8, 12, 0), kSwitchOn);
    EXPECT_EQ(At(1, 12, 31, 23, 59), kSwitchOn);

    // An astro entry Monday to Friday is written OFF (switch kind) at the weekend.
    ASSERT_TRUE(Evaluate({Astro(true, 18, 0, kMondayToFriday)}));
    EXPECT_EQ(At(1, 1, 3, 18, 0), 0x61u);
    EXPECT_EQ(At(1, 1, 4, 10, 0), 0x61u);
    EXPECT_EQ(At(1, 1, 8, 10, 0), kSwitchOff);
    EXPECT_EQ(At(1, 1, 9, 23, 59), kSwitchOff);
    EXPECT_EQ(At(1, 1, 10, 10, 0), 0x60u);  // the weekend's OFF, carried with the astro kind
    EXPECT_EQ(At(1, 1, 10, 18, 0), 0x61u);
}

TEST_F(EvaluationTest, OneEntryRuleCountsEveryEntryOfTheEditor) {
    const m_felder monday = Switch(true, 8, 0, "1000000");
    const m_felder marked = Switch(false, 9, 0).Deleted();
    // A marked entry still counts: two entries, so the days before Monday stay 0.
    ASSERT_TRUE(Evaluate({monday, marked}));
    EXPECT_EQ(At(1, 1, 1, 0, 0), 0u);
    // A project whose one entry is marked shows OFF all year.
    ASSERT_TRUE(Evaluate({marked}));
    EXPECT_EQ(At(1, 1, 1, 0, 0), kSwitchOff);
    EXPECT_EQ(At(1, 7, 1, 9, 0), kSwitchOff);
}

TEST_F(EvaluationTest, ImpulseFillsItsMinutesThenLeavesZeros) {
    struct Case {
        int minutes, seconds, cells;
    };
    // More than 30 seconds take one more minute; less than a minute takes its own minute.
    for (const Case c : {Case{0, 20, 1}, Case{1, 30, 1}, Case{1, 31, 2}, Case{1, 40, 2},
                         Case{2, 0, 2}, Case{2, 31, 3}, Case{59, 59, 60}}) {
        SCOPED_TRACE(testing::Message() << c.minutes << ":" << c.seconds);
        ASSERT_TRUE(Evaluate({Impulse(10, 0, c.minutes, c.seconds), Bystander()}));
        const std::uint32_t impulse =
            cell::Make(true, cell::kImpulse, -1, c.minutes * 60 + c.seconds);
        const int start = MinuteOf(1, 2, 10, 0);
        const auto& grid = state.Minutenraster[0];
        for (int i = start; i < start + c.cells; ++i)
            EXPECT_EQ(grid[i], impulse) << i - start;
        EXPECT_EQ(grid[start + c.cells], 0u);
        EXPECT_EQ(At(1, 1, 3, 9, 59), 0u);  // still 0 the next morning
    }
    EXPECT_EQ(cell::Make(true, cell::kImpulse, -1, 90), 0x1680031u);
}

TEST_F(EvaluationTest, ImpulseRunsAcrossMidnightButNotPastTheYearEnd) {
    m_felder yearEnd = OnDate({31, 12}, true, 23, 58);
    yearEnd.modus = modus::kImpulse;
    yearEnd.impulsDauer = DateTime::TimeOn1980(0, 5, 0);
    ASSERT_TRUE(Evaluate({Impulse(23, 59, 2, 0, "0000010").Channels("0100"), yearEnd}));
    const std::uint32_t twoMinutes = cell::Make(true, cell::kImpulse, -1, 120);
    EXPECT_EQ(At(2, 1, 1, 23, 59), twoMinutes);
    EXPECT_EQ(At(2, 1, 2, 0, 0), twoMinutes);
    EXPECT_EQ(At(2, 1, 2, 0, 1), 0u);
    const std::uint32_t fiveMinutes = cell::Make(true, cell::kImpulse, -1, 300);
    EXPECT_EQ(At(1, 12, 31, 23, 58), fiveMinutes);
    EXPECT_EQ(At(1, 12, 31, 23, 59), fiveMinutes);
    EXPECT_EQ(state.Minutenraster[0].size(), 525600u);
}

TEST_F(EvaluationTest, CycleIsExpandedIntoPulseAndPauseUntilTheNextEntry) {
    struct Case {
        DateTime pulse, pause;
        int pulseMinutes, pauseMinutes;
    };
    // Seconds from 30 on round up; less than a minute counts as one.
    const Case cases[] = {{DateTime::TimeOn1980(0, 10, 0), DateTime::TimeOn1980(0, 5, 0), 10, 5},
                          {DateTime::TimeOn1980(0, 2, 29), DateTime::TimeOn1980(0, 2, 30), 2, 3},
                          {DateTime::TimeOn1980(0, 0, 20), DateTime::TimeOn1980(0, 0, 40), 1, 1},
                          {DateTime::TimeOn1980(1, 0, 0), DateTime::TimeOn1980(0, 1, 0), 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulse.Format("%H:%M:%S") + " / " + c.pause.Format("%H:%M:%S"));
        state.zyklen.SetActive(1, true);
        state.zyklen.SetPulse(1, c.pulse);
        state.zyklen.SetPause(1, c.pause);
        ASSERT_TRUE(Evaluate({Cycle(1, 6, 0), Switch(false, 7, 0)}));
        const int start = MinuteOf(1, 4, 6, 0);
        const int period = c.pulseMinutes + c.pauseMinutes;
        for (int offset = 0; offset < 60; ++offset) {
            const bool on = offset % period < c.pulseMinutes;
            EXPECT_EQ(state.Minutenraster[0][start + offset], on ? 0x41u : 0x40u) << offset;
        }
        EXPECT_EQ(At(1, 1, 4, 7, 0), kSwitchOff);
    }
}

// Each minute knows the entry it comes from (its place in the list from 1): carried minutes
// keep the last entry, impulses and cycles name theirs, the minutes after an impulse name none,
// and a period wins over the weekly one.
TEST_F(EvaluationTest, SourceGridNamesTheEntryOfEachMinute) {
    state.zyklen.SetActive(1, true);
    ASSERT_TRUE(Evaluate({Switch(true, 8, 0), Switch(false, 17, 0), Impulse(12, 0, 3, 0),
                          Cycle(1, 20, 0).Channels("0100"), Period(false, {1, 3}, {2, 3})}));
    const auto source = [&](int channel, int month, int day, int hour, int minute) {
        return state.Quellraster[channel - 1][MinuteOf(month, day, hour, minute)];
    };
    struct Case {
        int channel, month, day, hour, minute;
        std::uint16_t entry;
    };
    for (const Case c : {Case{1, 1, 1, 7, 59, 0}, Case{1, 1, 1, 8, 0, 1}, Case{1, 1, 1, 11, 59, 1},
                         Case{1, 1, 1, 12, 2, 3}, Case{1, 1, 1, 12, 3, 0}, Case{1, 1, 1, 16, 0, 0},
                         Case{1, 1, 1, 17, 0, 2}, Case{1, 1, 2, 7, 0, 2}, Case{2, 1, 1, 19, 59, 0},
                         Case{2, 1, 1, 20, 0, 4}, Case{2, 1, 2, 3, 17, 4}, Case{1, 3, 1, 9, 0, 5},
                         Case{1, 3, 3, 9, 0, 1}}) {
        EXPECT_EQ(source(c.channel, c.month, c.day, c.hour, c.minute), c.entry)
            << c.channel << " " << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(state.Quellraster[0].size(), state.Minutenraster[0].size());
    // Which of the sources are periods, for the views' period colour.
    EXPECT_EQ(state.quelleIstZeitraum, (std::vector<std::uint8_t>{0, 0, 0, 0, 1}));
}

TEST_F(EvaluationTest, CycleStartWithoutContinuationKeepsItsCell) {
    state.zyklen.SetActive(2, true);
    ASSERT_TRUE(Evaluate({Cycle(2, 6, 0), Switch(false, 6, 1)}));
    EXPECT_EQ(At(1, 1, 4, 6, 0), 0x241u);
    EXPECT_EQ(At(1, 1, 4, 6, 1), kSwitchOff);
}

TEST_F(EvaluationTest, EntriesThatCannotHitLeaveTheChannelUntouched) {
    m_felder noTime = Switch(true, 8, 0);
    noTime.uhrzeit = DateTime::Invalid();
    m_felder noLength = Impulse(8, 0, 1, 0);
    noLength.impulsDauer = DateTime::Invalid();
    m_felder noEnd = Period(true, {1, 3}, {5, 3});
    noEnd.datumBis = DateTime::Invalid();
    const m_felder cases[] = {
        noTime,
        noLength,
        noEnd,
        OnDate({29, 2}, true, 8, 0),     // no 29 February in 2011
        Period(true, {24, 12}, {6, 1}),  // ends before it begins
        Switch(true, 8, 0).Deleted(),    // marked
        Switch(true, 8, 0).Channels("0000"),
        SpecialDaySwitch(5, true, 8, 0),  // no day of its kind defined
        EntryBuilder(art::kLastSpecialDay + 1, modus::kSwitch).At(8, 0).Days(kEveryDay),
    };
    for (const m_felder& entry : cases) {
        ASSERT_TRUE(Evaluate({entry, Bystander()}));
        EXPECT_TRUE(AllZero(state.Minutenraster[0]))
            << "art " << entry.art << " modus " << entry.modus;
    }
}

TEST_F(EvaluationTest, UsedPlacesAreRecountedOverEveryEntryAndCheckedWriteBox) {
    writeChannels = {true, true, false, true};
    state.belegtePlaetze = 99;
    ASSERT_TRUE(Evaluate({Switch(true, 8, 0).Channels("1100"), Switch(true, 9, 0).Channels("0111"),
                          Switch(true, 10, 0).Channels("1010").Deleted()}));
    EXPECT_EQ(state.belegtePlaetze, 2 + 2 + 1);
}

}  // namespace
}  // namespace vorlan::test
