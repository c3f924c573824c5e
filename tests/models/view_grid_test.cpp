// The week, day and hour grids sampled from the minute grids, and the texts around the charts.

#include "models/view_grid.h"

#include <gtest/gtest.h>

#include "../resources/temp_folder.h"
#include "evaluation/minute_cell.h"
#include "resources/cp1252.h"
#include "timecalc/date_tools.h"

namespace vorlan::test {
namespace {

// Tests how a year of per-minute channel values is reduced to the steps, texts and colour kinds
// drawn in the week, day and hour charts, along with the titles, column headings, month spans and
// legends around them. A test fills minute ranges in the shared project state, calls a builder
// that writes into the shared trace grid, and reads single steps or counts the ON ones. The grid
// is overwritten by the next build, so checks belong directly after the build they concern.
// Setting the year wipes the minute values, so it has to come before filling. The expected texts
// come from a small strings file written for each test.
constexpr std::uint32_t kOn = cell::Make(true, cell::kSwitch, 0, 0);

class ViewGridTest : public ::testing::Test {
  protected:
    // The strings file has to exist before the texts object is pointed at its folder. It is
    // converted to CP1252 because it holds umlauts. Some entries differ between sections on
    // purpose of the checks: a switch minute reads "Schaltzeit" from the week section but
    // "Schaltzeit am Tag" from the day section, so an expected text also shows which section was
    // used. Weekday names exist for days 1, 5 and 7 alone; a test that checks another weekday's
    // name needs a new entry here.
    ViewGridTest() {
        folder.Write(
            "INI/STRINGS.TXT",
            Utf8ToCp1252("[WOCHE]\n1=Montag\n5=Freitag\n7=Sonntag\n8=Kalenderwoche\n9=Schaltzeit\n"
                         "10=Ferien\n11=Impuls\n12=Zyklus\n13=Astro\n14=Zeitraum\n"
                         "15=Nachtschaltung\n"
                         "16=außerhalb\n19=Zeile\n"
                         "[TAG]\n1=Schaltzeit am Tag\n5=Astro am Tag\n"
                         "6=außerhalb des Projektjahres\n"
                         "[STUNDE]\n1=Minute\n2=Uhr\n3=Schaltzeit\n5=Impuls\n6=Zyklus\n"
                         "7=Astro\n600=uebersprungen\n601=zweimal\n"
                         "[JAHR]\n7=Wochenprogramm\n8=Ferien\n9=Zeitraum\n"
                         "[ALL]\n4=Januar\n5=Februar\n15=Dezember\n17=Jahresübersicht\n")
                .value());
        texts.SetIniFolder(folder / "INI/");
        state.kanalAnzahl = 4;
        SetYear(2011);
    }
    // Four grids of the year, all OFF.
    void SetYear(int year) {
        // The reference year, its minute count and the grid lengths must agree, so they are
        // changed together. Assigning both resizes and zeroes, which discards earlier fills. The
        // source rows and the period flags are left as they were.
        state.bezugsJahr = year;
        state.minutenImJahr = CMyDateTimeTools().MinutesInYear(year);
        for (auto& grid : state.Minutenraster)
            grid.assign(static_cast<std::size_t>(state.minutenImJahr), 0);
    }
    static int MinuteOf(int month, int day, int hour, int minute, int year) {
        // DayOfYear counts from 1, hence the subtraction. 5 January 14:00 becomes 4 * 1440 + 840 =
        // 6600. Each day counts as 1440 minutes, the days of the clock change included.
        return (CMyDateTimeTools().DayOfYear(day, month, year) - 1) * 1440 + hour * 60 + minute;
    }
    // Channel k is `value` from the minute `from` to the minute before `to`.
    void Fill(int k, int from, int to, std::uint32_t value) {
        auto& grid = state.Minutenraster[static_cast<std::size_t>(k)];
        // There is no bounds check: the grid must already have its full length and `to` may be at
        // most its size. Calling this for a channel whose grid was cleared would write outside it.
        std::fill(grid.begin() + from, grid.begin() + to, value);
    }
    // Counts by summing, which works because a step's state is 0 or 1. The range is half open, so
    // adjacent days can be counted without overlap.
    static int OnSteps(const TraceChannel& channel, int from, int to) {
        int on = 0;
        for (int i = from; i < to; ++i)
            on += channel.zustand[static_cast<std::size_t>(i)];
        return on;
    }

    // Declared ahead of the texts that read from it; members are destroyed in reverse order, so
    // the folder outlives them.
    TempFolder folder;
    CVermischtes texts;
    ProjectState state;
    // Reused by successive builds within a test, so steps left over from an earlier build would
    // show up in the checks.
    TraceGrid grid;
};

// Week 52 of 2011 runs into 2012 and week 1 of 2009 begins in 2008: the days of another year
// stay empty in their place in the week.
TEST_F(ViewGridTest, DaysOutsideTheReferenceYearStayEmpty) {
    // Day 0 is Monday. Week 52 of 2011 runs from 26 December to Sunday 1 January 2012, so its last
    // day is empty. Week 1 of 2009 starts on 29 December 2008, and Thursday 1 January is the first
    // filled day.
    struct Case {
        int year, week;
        std::array<bool, 7> filled;
    };
    for (const Case& c :
         {Case{2011, 52, {1, 1, 1, 1, 1, 1, 0}}, Case{2009, 1, {0, 0, 0, 1, 1, 1, 1}}}) {
        SetYear(c.year);
        // With the channel ON for the whole year, a step that is OFF can only come from a day
        // outside it.
        Fill(1, 0, state.minutenImJahr, kOn);
        BuildWeekGrid(state, texts, c.week, grid);
        const TraceChannel& channel = grid[1];
        // An assertion that ends the test, because the loops below index the steps without
        // checking their length.
        ASSERT_EQ(channel.Steps(), kWeekSteps);
        for (int day = 0; day < 7; ++day) {
            const int first = day * kWeekStepsPerDay;
            SCOPED_TRACE(::testing::Message() << c.year << " week " << c.week << " day " << day);
            EXPECT_EQ(OnSteps(channel, first, first + kWeekStepsPerDay),
                      c.filled[static_cast<std::size_t>(day)] ? kWeekStepsPerDay : 0);
            // The ON count alone can't tell an OFF day from an empty one; the missing text does,
            // as minutes of this channel inside the year carry one.
            EXPECT_EQ(channel.tipText[static_cast<std::size_t>(first)].empty(),
                      !c.filled[static_cast<std::size_t>(day)]);
        }
        // Channel 0 was never filled, so an ON step here would mean that channel 1's minutes had
        // landed in the wrong trace.
        EXPECT_EQ(OnSteps(grid[0], 0, kWeekSteps), 0);
    }
}

// A year whose 28 December lies in week 53 has 53 calendar weeks.
TEST_F(ViewGridTest, CalendarWeeksOfTheYear) {
    struct Case {
        int year, weeks;
    };
    // The 53-week years here begin on a Thursday (2009, 2015, 2026) or are leap years beginning on
    // a Wednesday (2020). 2016 is a leap year too but begins on a Friday and has 52.
    for (const Case& c : {Case{2026, 53}, Case{2027, 52}, Case{2020, 53}, Case{2011, 52},
                          Case{2009, 53}, Case{2015, 53}, Case{2016, 52}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(ViewWeekCount(c.year), c.weeks);
    }
}

// Week 53 of 2026 runs from Monday 28 December 2026 to Sunday 3 January 2027: the week, day and
// hour grids show the four days of 2026 and leave the three of 2027 empty, headed by their dates.
TEST_F(ViewGridTest, Week53Of2026ReachesTheLastDaysOfTheYear) {
    SetYear(2026);
    Fill(0, 0, state.minutenImJahr, kOn);
    BuildWeekGrid(state, texts, 53, grid);
    const std::array<bool, 7> inYear{1, 1, 1, 1, 0, 0, 0};
    const std::vector<std::string> headings = WeekHeadings(texts, 2026, 53);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        const bool filled = inYear[static_cast<std::size_t>(day)];
        const int first = day * kWeekStepsPerDay;
        EXPECT_EQ(OnSteps(grid[0], first, first + kWeekStepsPerDay), filled ? kWeekStepsPerDay : 0);
        // The same date drives the year check and the day and hour builds, so the three grids are
        // compared for one and the same day.
        const DateTime date = DayOfViewWeek(2026, 53, day);
        EXPECT_EQ(InReferenceYear(date, 2026), filled);
        BuildDayGrid(state, texts, date, grid);
        EXPECT_EQ(OnSteps(grid[0], 0, kDaySteps), filled ? kDaySteps : 0);
        // On Thursday 31 December hour 23 covers the last 60 minutes of the year's grid, the upper
        // edge of what may be read; a day later the date lies past its end.
        BuildHourGrid(state, texts, date, 23, grid);
        EXPECT_EQ(OnSteps(grid[0], 0, kHourSteps), filled ? kHourSteps : 0);
        // The day and hour builds have overwritten the shared grid. Without this rebuild the next
        // pass would look up week offsets in the steps of an hour.
        BuildWeekGrid(state, texts, 53, grid);
    }
    // A day inside the year is headed by weekday and date without the year. A day outside it drops
    // the weekday, adds the year and a note, so that 01.01. can't be mistaken for the start of the
    // reference year.
    EXPECT_EQ(headings[0], "Montag 28.12.");
    EXPECT_EQ(headings[4], "01.01.2027 (außerhalb)");
    EXPECT_EQ(headings[6], "03.01.2027 (außerhalb)");
    EXPECT_EQ(DayViewTitle(texts, DayOfViewWeek(2026, 53, 3), 2026), "31.12.");
    // The day and hour titles take the longer note from the day section, while the week headings
    // use the short one from the week section.
    EXPECT_EQ(DayViewTitle(texts, DayOfViewWeek(2026, 53, 4), 2026),
              "01.01.2027 (außerhalb des Projektjahres)");
    EXPECT_EQ(HourHeading(texts, DayOfViewWeek(2026, 53, 4), 2026, 9),
              "01.01.2027 - 09 Uhr (außerhalb des Projektjahres)");
    EXPECT_EQ(WeekTitle(texts, 2026, 53), "Kalenderwoche 53");
    // The way back from date to selection: 1 and 2 January 2027 must return to week 53 while 2026
    // is the reference year, not to a week of 2027.
    for (const int day : {0, 4, 5}) {
        const ViewSelection at = SelectionOfDate(DayOfViewWeek(2026, 53, day), 2026);
        EXPECT_EQ(at.week, 53);
        EXPECT_EQ(at.day, day);
    }
}

// In 2027 the same days are 1 to 3 January of the reference year: the week before week 1,
// titled week 53, shows them and leaves the four days of 2026 empty.
TEST_F(ViewGridTest, TheFirstDaysOf2027LieInTheWeekBeforeWeekOne) {
    SetYear(2027);
    Fill(0, 0, state.minutenImJahr, kOn);
    const ViewSelection first = SelectionOfDate(DateTime::FromDate(2027, 1, 1), 2027);
    // Week 0 is the view's index for the days ahead of week 1. It is not the calendar number: the
    // title further down prints 53, the number this week has in 2026.
    EXPECT_EQ(first.week, 0);
    EXPECT_EQ(first.day, 4);
    BuildWeekGrid(state, texts, 0, grid);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        const int from = day * kWeekStepsPerDay;
        const int on = day >= 4 ? kWeekStepsPerDay : 0;
        EXPECT_EQ(OnSteps(grid[0], from, from + kWeekStepsPerDay), on);
        // The in-year flag is checked apart from the state, since a step that is OFF and a step
        // outside the year both have state 0.
        EXPECT_EQ(grid[0].imJahr[static_cast<std::size_t>(from)], day >= 4 ? 1 : 0);
    }
    EXPECT_EQ(WeekTitle(texts, 2027, 0), "Kalenderwoche 53");
    const std::vector<std::string> headings = WeekHeadings(texts, 2027, 0);
    EXPECT_EQ(headings[3], "31.12.2026 (außerhalb)");
    EXPECT_EQ(headings[4], "Freitag 01.01.");
    EXPECT_EQ(WeekTitle(texts, 2027, 1), "Kalenderwoche 01");
    // 1 January 2027 is a Friday, so the first Thursday is the 7th and week 1 starts on Monday the
    // 4th.
    EXPECT_EQ(DayOfViewWeek(2027, 1, 0), DateTime::FromDate(2027, 1, 4));
}

// The day view can be opened on a date before the reference year. Monday is 29 December 2008,
// whose title has no year, so the empty steps and missing text are what set it apart from 29
// December 2009. Thursday of the same week is 1 January 2009 and is fully ON.
TEST_F(ViewGridTest, MondayOfWeekOneOf2009IsAnEmptyDayOfTheYearBefore) {
    SetYear(2009);
    Fill(0, 0, state.minutenImJahr, kOn);
    const DateTime monday = DayOfViewWeek(2009, 1, 0);
    EXPECT_EQ(DayTitle(monday), "29.12.");
    BuildDayGrid(state, texts, monday, grid);
    EXPECT_EQ(OnSteps(grid[0], 0, kDaySteps), 0);
    EXPECT_TRUE(grid[0].tipText[0].empty());
    BuildDayGrid(state, texts, DayOfViewWeek(2009, 1, 3), grid);
    EXPECT_EQ(OnSteps(grid[0], 0, kDaySteps), kDaySteps);
}

// A week step takes its first minute: ON at 06:05 shows from the 06:10 step in the week and
// from 06:05 in the day; the steps before it stay OFF.
TEST_F(ViewGridTest, StepsTakeTheirFirstMinute) {
    const int onAt = MinuteOf(1, 5, 6, 5, 2011);  // Wednesday of week 1
    Fill(2, onAt, MinuteOf(1, 5, 18, 0, 2011), kOn);
    BuildWeekGrid(state, texts, 1, grid);
    const int wednesday = 2 * kWeekStepsPerDay;
    // Offset 36 is 6 hours of six ten-minute steps. The channel switches at 06:05, inside this
    // step, but the step shows its first minute, 06:00, which is still OFF.
    EXPECT_EQ(grid[2].zustand[wednesday + 36], 0);   // 06:00
    EXPECT_EQ(grid[2].zustand[wednesday + 37], 1);   // 06:10
    EXPECT_EQ(grid[2].zustand[wednesday + 107], 1);  // 17:50
    EXPECT_EQ(grid[2].zustand[wednesday + 108], 0);  // 18:00
    // 71 steps in the whole week, so nothing is ON on the other days either.
    EXPECT_EQ(OnSteps(grid[2], 0, kWeekSteps), 108 - 37);

    BuildDayGrid(state, texts, DayOfViewWeek(2011, 1, 2), grid);
    EXPECT_EQ(grid[2].zustand[6 * 60 + 4], 0);
    EXPECT_EQ(grid[2].zustand[6 * 60 + 5], 1);
    // One step per minute here, so the switch time is exact: 1080 - 365 = 715 steps.
    EXPECT_EQ(OnSteps(grid[2], 0, kDaySteps), 18 * 60 - (6 * 60 + 5));

    BuildHourGrid(state, texts, DayOfViewWeek(2011, 1, 2), 6, grid);
    EXPECT_EQ(grid[2].zustand[4], 0);
    // Minutes 5 to 59 of the hour from 06:00.
    EXPECT_EQ(OnSteps(grid[2], 0, kHourSteps), 55);
}

TEST_F(ViewGridTest, StepsCarryKindCycleAndTheViewsTexts) {
    // One row is one minute value with the kind, cycle and the three texts expected from it. The
    // last argument of Make is an impulse length in seconds, written as minutes and two-digit
    // seconds: 65 becomes 1:05 and 5 becomes 0:05.
    struct Case {
        std::uint32_t value;
        std::int32_t quelle;
        std::uint8_t zyklus;
        const char* week;
        const char* day;
        const char* hour;
    };
    // Each text names what its minute holds; minutes nothing switched have none.
    const Case cases[] = {
        {cell::Make(true, cell::kSwitch, 0, 0), 2, 0, "Schaltzeit", "Schaltzeit am Tag",
         "Schaltzeit"},
        {cell::Make(false, cell::kNone, 0, 0), 0, 0, "", "", ""},
        {cell::Make(true, cell::kAstro, 0, 0), 6, 0, "Astro", "Astro am Tag", "Astro"},
        {cell::Make(true, cell::kCycle, 3, 0), 4, 3, "Zyklus", "Zyklus", "Zyklus"},
        // The views keep the low four bits of the cycle number.
        {cell::Make(true, cell::kCycle, 0x12, 0), 4, 2, "Zyklus", "Zyklus", "Zyklus"},
        {cell::Make(true, cell::kImpulse, 0, 90), 3, 0, "Impuls 1:30", "Impuls 1:30",
         "Impuls 1:30"},
        {cell::Make(true, cell::kImpulse, 0, 65), 3, 0, "Impuls 1:05", "Impuls 1:05",
         "Impuls 1:05"},
        {cell::Make(true, cell::kImpulse, 0, 5), 3, 0, "Impuls 0:05", "Impuls 0:05", "Impuls 0:05"},
    };
    // 14:00 on a full ten-minute mark, so a single filled minute is the first minute of a step in
    // all three grids: step 2 * 144 + 84 = 372 of the week, 840 of the day and 0 of the hour.
    const int minute = MinuteOf(1, 5, 14, 0, 2011);
    const DateTime day = DayOfViewWeek(2011, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        // Overwrites the same minute in each pass, so no value of an earlier case remains.
        Fill(3, minute, minute + 1, c.value);
        BuildWeekGrid(state, texts, 1, grid);
        const std::size_t weekStep = 2 * kWeekStepsPerDay + 14 * 6;
        EXPECT_EQ(grid[3].quelle[weekStep], c.quelle);
        EXPECT_EQ(grid[3].zyklus[weekStep], c.zyklus);
        EXPECT_EQ(grid[3].zustand[weekStep], cell::IsOn(c.value) ? 1 : 0);
        EXPECT_EQ(grid[3].tipText[weekStep], c.week);
        BuildDayGrid(state, texts, day, grid);
        EXPECT_EQ(grid[3].tipText[14 * 60], c.day);
        EXPECT_EQ(grid[3].quelle[14 * 60], c.quelle);
        BuildHourGrid(state, texts, day, 14, grid);
        EXPECT_EQ(grid[3].tipText[0], c.hour);
        EXPECT_EQ(grid[3].zyklus[0], c.zyklus);
    }
}

// A minute's text ends with the table row of the entry it comes from, where there is one.
TEST_F(ViewGridTest, TextsNameTheRowOfTheSourceEntry) {
    // Source 0 stands for no row, which leaves the plain text. A minute of kind none stays without
    // text even when a source row is set, as the last case shows with row 4.
    struct Case {
        std::uint32_t value;
        std::uint16_t source;
        const char* week;
        const char* hour;
    };
    const Case cases[] = {
        {cell::Make(true, cell::kSwitch, 0, 0), 3, "Schaltzeit, Zeile 3", "Schaltzeit, Zeile 3"},
        {cell::Make(true, cell::kImpulse, 0, 5), 12, "Impuls 0:05, Zeile 12",
         "Impuls 0:05, Zeile 12"},
        {cell::Make(true, cell::kCycle, 1, 0), 1, "Zyklus, Zeile 1", "Zyklus, Zeile 1"},
        {cell::Make(true, cell::kSwitch, 0, 0), 0, "Schaltzeit", "Schaltzeit"},
        {cell::Make(false, cell::kNone, 0, 0), 4, "", ""},
    };
    const int minute = MinuteOf(1, 5, 14, 0, 2011);
    const DateTime day = DayOfViewWeek(2011, 1, 2);
    // The source grid runs parallel to the minute grid and is read at the same minute index, so it
    // needs the same length.
    state.Quellraster[3].assign(state.Minutenraster[3].size(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        Fill(3, minute, minute + 1, c.value);
        state.Quellraster[3][static_cast<std::size_t>(minute)] = c.source;
        BuildWeekGrid(state, texts, 1, grid);
        EXPECT_EQ(grid[3].tipText[2 * kWeekStepsPerDay + 14 * 6], c.week);
        BuildHourGrid(state, texts, day, 14, grid);
        EXPECT_EQ(grid[3].tipText[0], c.hour);
    }
    // Grids without their sources (taken by hand, not by the evaluation) name no row.
    Fill(3, minute, minute + 1, cell::Make(true, cell::kSwitch, 0, 0));
    // An empty source grid is a permitted state and must not be indexed; the text then falls back
    // to the form without a row.
    state.Quellraster[3].clear();
    BuildHourGrid(state, texts, day, 14, grid);
    EXPECT_EQ(grid[3].tipText[0], "Schaltzeit");
}

// The minutes a period entry switches are drawn in the period colour, those of a weekly entry
// in the weekly colour, whatever their state.
TEST_F(ViewGridTest, PeriodMinutesTakeThePeriodKind) {
    const int minute = MinuteOf(1, 5, 14, 0, 2011);
    const DateTime day = DayOfViewWeek(2011, 1, 2);
    state.Quellraster[0].assign(state.Minutenraster[0].size(), 0);
    // Source rows count from 1 and these flags from 0, so row 2 is the period entry and row 1 a
    // weekly one. Row 3 has no flag and is treated as weekly.
    state.quelleIstZeitraum = {0, 1};
    // The period kind 1 replaces the switch kind 2, also for a minute that switches OFF. An
    // impulse from the same period row keeps its own kind 3 and colour.
    struct Case {
        std::uint32_t value;
        std::uint16_t source;
        std::int32_t quelle;
        ColourKey colour;
    };
    for (const Case& c :
         {Case{cell::Make(true, cell::kSwitch, 0, 0), 2, 1, ColourKey::FERIEN},
          Case{cell::Make(false, cell::kSwitch, 0, 0), 2, 1, ColourKey::FERIEN},
          Case{cell::Make(true, cell::kSwitch, 0, 0), 1, 2, ColourKey::SCHALTZEIT},
          Case{cell::Make(true, cell::kImpulse, 0, 5), 2, 3, ColourKey::IMPULS},
          Case{cell::Make(true, cell::kSwitch, 0, 0), 3, 2, ColourKey::SCHALTZEIT}}) {
        SCOPED_TRACE(::testing::Message() << "source " << c.source << " quelle " << c.quelle);
        Fill(0, minute, minute + 1, c.value);
        state.Quellraster[0][static_cast<std::size_t>(minute)] = c.source;
        BuildHourGrid(state, texts, day, 14, grid);
        EXPECT_EQ(grid[0].quelle[0], c.quelle);
        EXPECT_EQ(KindColour(grid[0].quelle[0]), c.colour);
    }
}

// The Tala astro family keeps its fixed-time (night) switching as an impulse without length:
// the texts call it night switching. Channels the clock does not have show no text.
TEST_F(ViewGridTest, NightSwitchingAndChannelsTheClockLacks) {
    state.modellFamilie = familie::kTalaAstro;
    // Channels 0 and 1 exist, 2 and 3 do not. All four are filled alike, so a difference in their
    // texts comes from the channel count.
    state.kanalAnzahl = 2;
    for (int k = 0; k < 4; ++k)
        Fill(k, 0, state.minutenImJahr, cell::Make(true, cell::kImpulse, 0, 0));
    const DateTime day = DayOfViewWeek(2011, 2, 0);
    BuildWeekGrid(state, texts, 2, grid);
    EXPECT_EQ(grid[0].tipText[0], "Nachtschaltung");
    // The minute is ON, yet its text is empty because the clock lacks this channel.
    EXPECT_EQ(grid[2].tipText[0], "");
    BuildDayGrid(state, texts, day, grid);
    EXPECT_EQ(grid[1].tipText[0], "Nachtschaltung");
    EXPECT_EQ(grid[3].tipText[0], "");
    BuildHourGrid(state, texts, day, 3, grid);
    EXPECT_EQ(grid[1].tipText[0], "Nachtschaltung");
    EXPECT_EQ(grid[2].tipText[0], "");
    EXPECT_EQ(grid[2].zustand[0], 1);  // the trace itself is the minute grid's
}

TEST_F(ViewGridTest, MissingMinuteGridsGiveEmptySteps) {
    Fill(0, 0, state.minutenImJahr, kOn);
    // One empty grid is enough for the grids to count as missing as a whole, though channel 0 is
    // still drawn with its text below.
    state.Minutenraster[1].clear();
    EXPECT_FALSE(MinuteGridsExist(state));
    // Week 10 lies wholly inside 2011, so the empty steps of channel 1 come from its missing grid
    // and not from the date. The trace still has its full length, so code that indexes it by step
    // keeps working.
    BuildWeekGrid(state, texts, 10, grid);
    EXPECT_EQ(grid[1].Steps(), kWeekSteps);
    EXPECT_TRUE(grid[1].tipText[0].empty());
    EXPECT_EQ(grid[0].tipText[0], "Schaltzeit");
    // Gives the cleared grid its length back. Existence depends on the length, not on a minute
    // being ON: the grids are all zero here.
    SetYear(2011);
    EXPECT_TRUE(MinuteGridsExist(state));
}

TEST_F(ViewGridTest, RebuildingClearsOldSteps) {
    Fill(0, 0, state.minutenImJahr, kOn);
    BuildDayGrid(state, texts, DayOfViewWeek(2011, 10, 0), grid);
    EXPECT_EQ(OnSteps(grid[0], 0, kDaySteps), kDaySteps);
    // Sunday of week 52 is 1 January 2012, for which there are no minutes to copy. A builder that
    // merely skipped such a day would leave the 1440 ON steps of the first build standing.
    BuildDayGrid(state, texts, DayOfViewWeek(2011, 52, 6), grid);
    EXPECT_EQ(OnSteps(grid[0], 0, kDaySteps), 0);
}

TEST_F(ViewGridTest, Titles) {
    EXPECT_EQ(WeekTitle(texts, 2011, 5), "Kalenderwoche 05");
    EXPECT_EQ(WeekTitle(texts, 2011, 52), "Kalenderwoche 52");
    EXPECT_EQ(DayTitle(DateTime::FromDate(2011, 1, 5)), "05.01.");
    // The hour heading writes the year even for a date inside the reference year, unlike the day
    // title above.
    EXPECT_EQ(HourHeading(texts, DateTime::FromDate(2011, 1, 5), 2011, 14), "05.01.2011 - 14 Uhr");
    EXPECT_EQ(HourHeading(texts, DateTime::FromDate(2011, 1, 5), 2011, 0), "05.01.2011 - 00 Uhr");
    // Both dates are the last Sunday of their month, so hour 2 gets a note from the hour section:
    // skipped in March, run twice in October.
    EXPECT_EQ(HourHeading(texts, DateTime::FromDate(2027, 3, 28), 2027, 2),
              "28.03.2027 - 02 Uhr (uebersprungen)");
    EXPECT_EQ(HourHeading(texts, DateTime::FromDate(2027, 10, 31), 2027, 2),
              "31.10.2027 - 02 Uhr (zweimal)");
    EXPECT_EQ(YearTitle(texts, 2011), "Jahresübersicht 2011");
}

// Only 02:00 of the last Sundays of March and October is touched by the change of the clock.
TEST_F(ViewGridTest, TheHoursOfTheClockChange) {
    struct Case {
        int year, month, day, hour;
        ClockChange change;
    };
    // The near misses matter most: the hour after the change, the Sunday one week too early in
    // each month, and 31 May 2026, a last Sunday in a month without a change.
    for (const Case& c :
         {Case{2027, 3, 28, 2, ClockChange::Skipped}, Case{2027, 3, 28, 3, ClockChange::None},
          Case{2027, 3, 21, 2, ClockChange::None}, Case{2027, 10, 31, 2, ClockChange::RunTwice},
          Case{2027, 10, 24, 2, ClockChange::None}, Case{2026, 3, 29, 2, ClockChange::Skipped},
          Case{2026, 10, 25, 2, ClockChange::RunTwice}, Case{2026, 5, 31, 2, ClockChange::None}}) {
        SCOPED_TRACE(::testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(ClockChangeOf(DateTime::FromDate(c.year, c.month, c.day), c.hour), c.change);
    }
}

TEST_F(ViewGridTest, ColumnHeadings) {
    // 2011 begins in week 52 of 2010.
    const auto year = ColumnHeadings(ViewKind::Year, texts, 2011);
    // One column for the days before week 1 plus 52 weeks. That is why "52" appears at both ends,
    // and why a column index equals the week number in this year.
    ASSERT_EQ(year.size(), 53u);
    EXPECT_EQ(year.front(), "52");
    // Week columns are not padded, whereas week titles and the hour and minute headings have two
    // digits.
    EXPECT_EQ(year[1], "1");
    EXPECT_EQ(year.back(), "52");
    const auto week = ColumnHeadings(ViewKind::Week, texts, 2011);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front(), "Montag");
    EXPECT_EQ(week.back(), "Sonntag");
    const auto day = ColumnHeadings(ViewKind::Day, texts, 2011);
    ASSERT_EQ(day.size(), 24u);
    EXPECT_EQ(day[9], "09:00");
    const auto hour = ColumnHeadings(ViewKind::Hour, texts, 2011);
    ASSERT_EQ(hour.size(), 60u);
    EXPECT_EQ(hour[5], "05");
}

// A month spans the columns from the week of its first day to that of its last (February
// counts to the 28th); January begins in the first column, December ends in the last.
TEST_F(ViewGridTest, MonthNamesSpanTheirWeeks) {
    // Both ends of a span are column indices and inclusive. Neighbouring months may share a
    // column: 31 January and 1 February 2011 both lie in week 5, column 5, so January ends and
    // February begins there. In years that start in week 1, such as 2015, the column is the week
    // number minus 1, so week 5 is column 4.
    struct Case {
        int year;
        MonthSpan january, february, december;
    };
    const Case cases[] = {
        // 1 January 2011 is a Saturday of week 52 of 2010, in a column of its own.
        {2011, {"Januar", 0, 5}, {"Februar", 5, 9}, {"Dezember", 48, 52}},
        // 2012: 28 February is a Tuesday of week 9; 31 December lies in week 1 of 2013.
        {2012, {"Januar", 0, 5}, {"Februar", 5, 9}, {"Dezember", 48, 53}},
        // 2015 begins in its week 1 and has 53 weeks: 31 December is in week 53.
        {2015, {"Januar", 0, 4}, {"Februar", 4, 8}, {"Dezember", 48, 52}},
        // 2008: 1 February is a Friday of week 5, 31 December a Wednesday of week 1 of 2009.
        {2008, {"Januar", 0, 4}, {"Februar", 4, 8}, {"Dezember", 48, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const auto spans = MonthSpans(texts, c.year);
        EXPECT_EQ(spans[0], c.january);
        EXPECT_EQ(spans[1], c.february);
        EXPECT_EQ(spans[11], c.december);
    }
}

TEST_F(ViewGridTest, LegendsByFamily) {
    using C = ColourKey;
    // The year view has two boxes. The period colour is the same for all families, but its name is
    // "Ferien" for the two Tala families and "Zeitraum" for the others. The vectors are compared
    // in order, so the sequence of boxes is fixed too.
    const std::vector<LegendBox> talaYear{{C::SCHALTZEIT, "Wochenprogramm"}, {C::FERIEN, "Ferien"}};
    const std::vector<LegendBox> otherYear{{C::SCHALTZEIT, "Wochenprogramm"},
                                           {C::FERIEN, "Zeitraum"}};
    EXPECT_EQ(Legend(ViewKind::Year, familie::kTalaAstro, texts), talaYear);
    EXPECT_EQ(Legend(ViewKind::Year, familie::kTalaList, texts), talaYear);
    EXPECT_EQ(Legend(ViewKind::Year, familie::kMero, texts), otherYear);
    EXPECT_EQ(Legend(ViewKind::Year, familie::kQuin, texts), otherYear);

    // The astro family has an astro box and no cycle box, and its impulse colour is labelled as
    // night switching, matching the step texts of that family.
    const std::vector<LegendBox> astro{{C::SCHALTZEIT, "Schaltzeit"},
                                       {C::FERIEN, "Ferien"},
                                       {C::ASTRO, "Astro"},
                                       {C::IMPULS, "Nachtschaltung"}};
    const std::vector<LegendBox> list{{C::SCHALTZEIT, "Schaltzeit"},
                                      {C::FERIEN, "Ferien"},
                                      {C::IMPULS, "Impuls"},
                                      {C::ZYKLUS, "Zyklus"}};
    const std::vector<LegendBox> other{{C::SCHALTZEIT, "Schaltzeit"},
                                       {C::FERIEN, "Zeitraum"},
                                       {C::IMPULS, "Impuls"},
                                       {C::ZYKLUS, "Zyklus"}};
    // Week, day and hour charts share one legend per family; only the year view differs.
    for (ViewKind view : {ViewKind::Week, ViewKind::Day, ViewKind::Hour}) {
        EXPECT_EQ(Legend(view, familie::kTalaAstro, texts), astro);
        EXPECT_EQ(Legend(view, familie::kTalaList, texts), list);
        EXPECT_EQ(Legend(view, familie::kMero, texts), other);
        EXPECT_EQ(Legend(view, familie::kQuin, texts), other);
    }
}

TEST_F(ViewGridTest, KindColours) {
    // 0 and the unlisted 9 fall back to the switch colour, so a step without a kind still has a
    // valid colour. Kinds 4 and 5 share the cycle colour.
    const std::pair<std::int32_t, ColourKey> cases[] = {
        {0, ColourKey::SCHALTZEIT}, {1, ColourKey::FERIEN},    {2, ColourKey::SCHALTZEIT},
        {3, ColourKey::IMPULS},     {4, ColourKey::ZYKLUS},    {5, ColourKey::ZYKLUS},
        {6, ColourKey::ASTRO},      {9, ColourKey::SCHALTZEIT}};
    for (const auto& [quelle, colour] : cases)
        EXPECT_EQ(KindColour(quelle), colour) << quelle;
}

TEST_F(ViewGridTest, ChannelsBeyondTheClocksCountAreUnavailable) {
    state.kanalAnzahl = 2;
    // Indices from 0 up to the channel count minus 1 are available. The list must have an entry
    // for each of the kChannels traces the loop visits.
    const bool expected[] = {true, true, false, false};
    for (int k = 0; k < kChannels; ++k)
        EXPECT_EQ(ChannelAvailable(state, k), expected[k]) << k;
}

}  // namespace
}  // namespace vorlan::test
