// The checks and proposals of the new-entry wizard: skipped kind page, refused periods, the
// astro family's conflict test and proposals, the Quin mode list, the full table.

#include <gtest/gtest.h>

#include "wizard_fixture.h"

namespace vorlan {
namespace {

using namespace vorlan::test;

// An entry already in the table; its times do not matter here.
EntryBuilder Existing(int art, int modus, const std::vector<int>& channels,
                      const std::vector<int>& days, bool on) {
    // Channels and days are given as zero-based indexes: {1, 3} means the channels 2 and 4.
    return EntryBuilder(art, modus).ChannelIndexes(channels).DayIndexes(days).On(on);
}

TEST(WizardRules, KindPageIsSkippedWhileEveryChannelHasAPeriod) {
    WizardBench bench(familie::kTalaList, 2);
    // One period covers both channels of this two-channel clock, which leaves no channel free for
    // another.
    ASSERT_TRUE(bench.editor->AddEntryRow(Existing(art::kPeriod, 0, {0, 1}, {}, true)));
    ASSERT_TRUE(bench.editor->AllChannelsTaken());

    // Each action answers one page, in order. With the kind page skipped, Back on the mode page
    // has to land on the channels, and the second answer there replaces the first.
    const m_felder entry = bench.RunToEnd({Channels({0}), Back(), Channels({1}), Pick("Schalten"),
                                           Switch(true), Days({0}), Time(1, 0)});
    EXPECT_EQ(bench.port.PageNames(), (std::vector<std::string>{"channels", "mode", "channels",
                                                                "mode", "state", "days", "time"}));
    // No page asked for the kind, so the wizard itself must have set weekly.
    EXPECT_EQ(entry.art, art::kWeekly);
    EXPECT_EQ(entry.kanal, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
}

TEST(WizardRules, PeriodOnAChannelThatHasOneSendsBackToTheChannels) {
    WizardBench bench(familie::kTalaAstro);
    ASSERT_TRUE(bench.editor->AddEntryRow(Existing(art::kPeriod, 0, {1, 3}, {}, true)));

    // The first answer shares only channel index 1 with the existing period. The second, {0, 2},
    // avoids it, and the kind page then has to be answered again; the first Next accepts the kind
    // as it stands.
    const m_felder entry = bench.RunToEnd(
        {Channels({0, 1, 2}), Pick("Ferien"), Channels({0, 2}), Next(), Next(), Next()});
    ASSERT_EQ(bench.port.shown.size(), 1u);
    EXPECT_EQ(bench.port.shown[0].text, "\nN15");  // channel 2 only: channel 4 was not chosen
    EXPECT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "channels", "kind", "state", "dates"}));
    // Pages are recorded as they are offered, before the script answers. The channel page that
    // comes back thus still holds the refused choice, ready to be corrected.
    EXPECT_EQ(std::get<ChannelPage>(bench.port.pages[2].page).Channels(),
              (std::array<std::uint8_t, 4>{1, 1, 1, 0}));
    EXPECT_EQ(entry.art, art::kPeriod);
    EXPECT_EQ(entry.kanal, (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
}

TEST(WizardRules, PeriodsAreFreeInMeroAndQuin) {
    // The new period is on the very channel that already has one, which the Tala astro family
    // refuses in the test above. Here no message may come.
    for (int familie : {familie::kMero, familie::kQuin}) {
        WizardBench bench(familie);
        ASSERT_TRUE(bench.editor->AddEntryRow(Existing(art::kPeriod, 0, {0}, {}, true)));
        bench.RunToEnd({Channels({0}), Pick("Zeitraum"), Next(), Next(), Next()});
        EXPECT_TRUE(bench.port.shown.empty()) << familie;
    }
}

// A period that would end before it starts (over New Year) and a day that does not exist are
// refused with a message, and the dates page comes again.
TEST(WizardRules, DatesPageRefusesAnEndBeforeTheStartAndImpossibleDays) {
    WizardBench bench(familie::kTalaList);
    const DateTime christmasEve = DateTime::FromDate(2011, 12, 24);
    const DateTime newYearsEve = DateTime::FromDate(2011, 12, 31);
    // After the kind, Next accepts the state page; then three answers go to the dates page. The
    // first runs from 24 December to 6 January, which by day and month ends before it starts. The
    // second has an invalid start, and the third is accepted.
    const m_felder entry = bench.RunToEnd(
        {Channels({0}), Pick("Ferien"), Next(), Dates(christmasEve, DateTime::FromDate(2012, 1, 6)),
         Dates(DateTime::Invalid(), newYearsEve), Dates(christmasEve, newYearsEve)});
    EXPECT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "state", "dates", "dates", "dates"}));
    ASSERT_EQ(bench.port.shown.size(), 2u);
    EXPECT_EQ(bench.port.shown[0].text, "N34");
    EXPECT_EQ(bench.port.shown[1].text, "N35");
    // Nothing of the two refused answers may remain: both dates come from the last one.
    EXPECT_EQ(entry.datumVon, christmasEve);
    EXPECT_EQ(entry.datumBis, newYearsEve);
}

TEST(WizardRules, TimePageProposesByModeAndState) {
    struct Case {
        const char* mode;
        bool on;
        DateTime proposed;
    };
    // Only the night mode has times of its own, 05:00 for on and 22:00 for off; a plain switching
    // time starts at midnight.
    for (const Case& c : {Case{"Nacht", true, DateTime::TimeOnDayZero(5, 0, 0)},
                          Case{"Nacht", false, DateTime::TimeOnDayZero(22, 0, 0)},
                          Case{"Schaltzeit", false, DateTime::TimeOnDayZero(0, 0, 0)}}) {
        WizardBench bench(familie::kTalaAstro);
        // Cancelling on the time page makes it the last page recorded, with its proposal
        // untouched. The 0 is the result expected of a run that was cancelled; a finished one
        // gives 1.
        bench.RunToEnd(
            {Channels({0}), Pick("Woche"), Pick(c.mode), Switch(c.on), Days({0}), Cancel()}, 0);
        const auto& time = std::get<DateTimePage>(bench.port.pages.back().page);
        EXPECT_EQ(time.Value(0), c.proposed) << c.mode << " " << c.on;
    }
}

TEST(WizardRules, AstroEntryProposesTheOtherStateOfAnAllDaysEntry) {
    struct Case {
        const char* name;
        m_felder existing;
        bool proposedOn;
    };
    // Off is proposed only if the existing entry is an astro entry, switches on, covers all days
    // and shares a channel. Each later case breaks one of these conditions, and the proposal is on
    // again.
    const std::vector<Case> cases = {
        {"all days on, shared channel", Existing(0, modus::kAstro, {1}, kAllDays, true), false},
        {"all days off, shared channel", Existing(0, modus::kAstro, {1}, kAllDays, false), true},
        {"some days only", Existing(0, modus::kAstro, {1}, {0, 1}, true), true},
        {"other channel", Existing(0, modus::kAstro, {2}, kAllDays, true), true},
        {"other mode", Existing(0, modus::kNight, {1}, kAllDays, true), true},
    };
    for (const Case& c : cases) {
        WizardBench bench(familie::kTalaAstro);
        ASSERT_TRUE(bench.editor->AddEntryRow(c.existing));
        // The new entry takes channel indexes 0 and 1, so an existing one on index 1 overlaps in
        // part, which is enough.
        bench.RunToEnd({Channels({0, 1}), Pick("Woche"), Pick("Astro"), Cancel()}, 0);
        // The second box is the one for on, so its tick is the proposed state.
        const auto& state = std::get<SwitchStatePage>(bench.port.pages.back().page);
        EXPECT_EQ(state.IsChecked(SwitchStatePage::kSecond), c.proposedOn) << c.name;
    }
}

// An entry of the same function on a day that already has one: the message, then the days page
// again, where other days go on.
TEST(WizardRules, AstroConflictGoesBackToTheDays) {
    struct Case {
        const char* mode;
        int existingModus;
        int day;
        bool refused;
    };
    // Astro and night refuse a second entry on the same day, while another day is free. Plain
    // switching times may share a day, so the last case passes with the same channel, day and
    // state.
    for (const Case& c :
         {Case{"Astro", modus::kAstro, 0, true}, Case{"Astro", modus::kAstro, 1, false},
          Case{"Nacht", modus::kNight, 0, true}, Case{"Schaltzeit", modus::kSwitch, 0, false}}) {
        WizardBench bench(familie::kTalaAstro);
        ASSERT_TRUE(bench.editor->AddEntryRow(Existing(0, c.existingModus, {0}, {0}, false)));
        std::vector<PageAction> script = {Channels({0}), Pick("Woche"), Pick(c.mode), Switch(false),
                                          Days({c.day})};
        // A refusal brings the days page a second time, so the script needs one more answer, with
        // day 2, which is free.
        if (c.refused)
            script.push_back(Days({2}));
        // Cancel answers the page after the days, which proves that the days were accepted in the
        // end.
        script.push_back(Cancel());
        bench.RunToEnd(script, 0);
        const std::vector<std::string> names = bench.port.PageNames();
        const std::string last = names.back();
        if (c.refused) {
            ASSERT_EQ(bench.port.shown.size(), 1u) << c.mode;
            EXPECT_EQ(bench.port.shown[0].text, "Konflikt");
            ASSERT_GE(names.size(), 3u);
            // Counted from the end: the refused days page, its repeat, then the page that follows
            // it.
            EXPECT_EQ(names[names.size() - 3], "days") << c.mode;
            EXPECT_EQ(names[names.size() - 2], "days") << c.mode;
            EXPECT_NE(last, "days") << c.mode;
        } else {
            EXPECT_TRUE(bench.port.shown.empty()) << c.mode << " " << c.day;
            EXPECT_NE(last, "days") << c.mode << " " << c.day;
        }
    }
}

TEST(WizardRules, QuinModeListOffersTheRangeOnlyForSpecialDays) {
    const std::vector<std::string> withoutRange{"Schalten", "Impuls", "Zyklus 1", "Zyklus 2"};
    const std::vector<std::string> withRange{"Schalten", "Impuls", "Sonderzeitraum", "Zyklus 1",
                                             "Zyklus 2"};
    // The first and last special day stand for the group. The range has its place third in the
    // list, so the cycles move down by one position where it is offered.
    for (const auto& [kind, items] :
         {std::pair{"Woche", withoutRange}, std::pair{"Datum", withoutRange},
          std::pair{"Sondertag 1", withRange}, std::pair{"Sondertag 10", withRange}}) {
        WizardBench bench(familie::kQuin);
        bench.RunToEnd({Channels({0}), Pick(kind), Cancel()}, 0);
        EXPECT_EQ(std::get<ListPage>(bench.port.pages.back().page).Items(), items) << kind;
    }
}

TEST(WizardRules, ListAnsweredWithoutSelectionIsShownAgain) {
    WizardBench bench(familie::kMero);
    // Every PickNothing costs one more showing of the same list, and the run goes on only after a
    // real choice.
    bench.RunToEnd({Channels({0}), PickNothing(), Pick("Woche"), PickNothing(), Cancel()}, 0);
    EXPECT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "kind", "mode", "mode"}));
}

TEST(WizardRules, FullTableEndsTheRunBeforeAnyPage) {
    // Four channels, and a table with room for two entries.
    WizardBench bench(familie::kMero, 4, 2);
    ASSERT_TRUE(bench.editor->AddEntryRow(Existing(0, 0, {0}, {0}, true)));
    // Cancelling adds nothing to the table, so the next AddEntryRow still finds the last free
    // place and fills it.
    bench.RunToEnd({Cancel()}, 0);  // one entry left to go: the wizard opens
    ASSERT_TRUE(bench.editor->AddEntryRow(Existing(0, 0, {0}, {0}, true)));
    // The record of pages carries over from run to run; without clearing it, the page of the first
    // run would fail the check below.
    bench.port.pages.clear();
    bench.RunToEnd({}, 0);
    EXPECT_TRUE(bench.port.pages.empty());
    EXPECT_TRUE(bench.port.shown.empty());
}

// A dialog that lets next through against its page's rules, or answers with another page,
// must not put half an answer into the entry.
TEST(WizardRules, AnswersAgainstThePageRulesAreNotTaken) {
    WizardBench bench(familie::kTalaList);
    const PageAction nothingChecked = [](PageContent& page) {
        std::get<ChannelPage>(page).SetChecked(0, false);
        return page_code::kNext;
    };
    // The empty channel answer brings the channels again. Later the first Next accepts the state,
    // but the second meets a days page with no day ticked, so that page comes twice as well.
    bench.RunToEnd(
        {nothingChecked, Channels({0}), Pick("Woche"), Pick("Schalten"), Next(), Next(), Cancel()},
        0);
    EXPECT_EQ(bench.port.PageNames(), (std::vector<std::string>{"channels", "channels", "kind",
                                                                "mode", "state", "days", "days"}));

    WizardBench other(familie::kTalaList);
    const PageAction wrongPage = [](PageContent& page) {
        // Puts another page type in place of the channel page, so the wizard can no longer read
        // channels from the answer.
        page = WeekdayPage();
        return page_code::kNext;
    };
    m_felder entry = FreshEntry();
    other.port.script = {wrongPage};
    // Run is called directly, on an entry the test holds, so that the entry can be compared
    // afterwards: the run ends as if cancelled and leaves every field as it was.
    EXPECT_EQ(other.Run(entry), 0);
    EXPECT_EQ(entry, FreshEntry());
}

}  // namespace
}  // namespace vorlan
