// The "neue Schaltzeit" loop: each finished entry reaches the table, the user is asked for
// another one, and refusals leave the table as it was.

#include <gtest/gtest.h>

#include "models/wizard_new_entries.h"
#include "wizard_fixture.h"

namespace vorlan {
namespace {

using namespace vorlan::test;

// One whole run of six pages that ends in an entry on a single channel. It fits families that call
// the mode Schalten; kTalaAstro lists it as Schaltzeit.
std::vector<PageAction> WeeklySwitch(int channel) {
    return {Channels({channel}), Pick("Woche"), Pick("Schalten"), Next(), Days({0}), Time(6, 0)};
}

// Puts the scripts of several runs behind each other, since NewEntries draws all its runs from the
// one queue of the port.
std::deque<PageAction> Joined(std::vector<std::vector<PageAction>> parts) {
    std::deque<PageAction> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(NewEntries, FreshEntryIsAnEmptyWeeklyEntryInUse) {
    const m_felder entry = FreshEntry();
    m_felder expected;
    expected.belegt = 1;
    EXPECT_EQ(entry, expected);
    // The comparison above would hold for whatever defaults m_felder has, so the two values that
    // mean no cycle and no channel are pinned on their own.
    EXPECT_EQ(entry.zyklusNr, -1);
    EXPECT_EQ(entry.kanal, (std::array<std::uint8_t, 4>{}));
}

TEST(NewEntries, WayOutOfTheChannelPageAddsNothing) {
    WizardBench bench(familie::kTalaList);
    bench.port.script = {Back()};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 0);
    EXPECT_TRUE(bench.editor->Entries().empty());
    // Leaving the first page also skips the question for another entry.
    EXPECT_TRUE(bench.port.shown.empty());
    EXPECT_FALSE(bench.state.geaendert);
}

// A full clock gets the place-limit warning instead of a wizard whose entry could not be added;
// a clock that becomes full during the loop ends it with the same warning.
TEST(NewEntries, AFullClockGetsThePlaceLimitWarning) {
    WizardBench bench(familie::kTalaList, 4, 1);
    bench.port.script = Joined({WeeklySwitch(0)});
    bench.port.answers = {true};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 1);
    EXPECT_EQ(bench.editor->Entries().size(), 1u);
    EXPECT_EQ(bench.editorPort.beeps, 1);
    EXPECT_EQ(bench.editorPort.Messages(), std::vector<std::string>{"Uhr voll"});

    const std::size_t pages = bench.port.pages.size();
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 0);
    EXPECT_EQ(bench.port.pages.size(), pages);  // no page was shown
    EXPECT_EQ(bench.editorPort.beeps, 2);
    EXPECT_EQ(bench.editor->Entries().size(), 1u);
}

TEST(NewEntries, YesStartsAnEmptyRunAndKeepsTheEntriesBefore) {
    WizardBench bench(familie::kTalaList);
    // The first run uses up pages 0 to 5, so page 6 is the channel page of the second run.
    bench.port.script = Joined({WeeklySwitch(0), WeeklySwitch(2)});
    // One answer per finished run: yes after the first, no after the second, which ends the loop.
    bench.port.answers = {true, false};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 1);

    ASSERT_EQ(bench.editor->Entries().size(), 2u);
    EXPECT_EQ(bench.editor->Entries()[0].kanal, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(bench.editor->Entries()[1].kanal, (std::array<std::uint8_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
    ASSERT_EQ(bench.port.shown.size(), 2u);
    EXPECT_EQ(bench.port.shown[0].text, "N11");
    EXPECT_TRUE(bench.port.shown[0].question);
    // The second run starts from nothing: no channel is proposed.
    EXPECT_EQ(std::get<ChannelPage>(bench.port.pages[6].page).Channels(),
              (std::array<std::uint8_t, 4>{}));
}

// The result speaks for the last run only: it is 0 after the cancel although the entry of the
// first run stays in the table.
TEST(NewEntries, CancelInALaterRunKeepsTheEarlierEntries) {
    WizardBench bench(familie::kMero);
    bench.port.script = Joined({WeeklySwitch(1), {Channels({0}), Cancel()}});
    bench.port.answers = {true};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 0);
    EXPECT_EQ(bench.editor->Entries().size(), 1u);
}

// The clock has four channels but only two places, so an entry on all four does not fit. The run
// itself was finished, hence the result 1, and the refusal comes through the editor's port while
// the question comes through the wizard's.
TEST(NewEntries, EntryWithoutFreePlacesIsDroppedAndTheQuestionStillFollows) {
    WizardBench bench(familie::kTalaList, 4, 2);
    bench.port.script = {AllChannels(), Pick("Ferien"), Next(), Next()};
    bench.port.answers = {false};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 1);

    EXPECT_TRUE(bench.editor->Entries().empty());
    EXPECT_EQ(bench.editorPort.Messages(), (std::vector<std::string>{"Uhr voll"}));
    EXPECT_EQ(bench.editorPort.beeps, 1);
    EXPECT_EQ(bench.state.belegtePlaetze, 0);
    ASSERT_EQ(bench.port.shown.size(), 1u);
    EXPECT_EQ(bench.port.shown[0].text, "N11");
    // A period that never reached the table takes no channel.
    for (int channel = 0; channel < kChannels; ++channel)
        EXPECT_FALSE(bench.editor->PeriodChannel(channel)) << channel;
}

// On a clock of two channels all of them means {1, 1, 0, 0}, so a single period is enough to take
// every channel.
TEST(NewEntries, AddedPeriodTakesItsChannelsForTheNextRun) {
    WizardBench bench(familie::kTalaAstro, 2);
    bench.port.script = {AllChannels(), Pick("Ferien"), Next(), Next(),
                         // every channel has a period now: no kind page
                         Channels({0}), Pick("Schaltzeit"), Cancel()};
    bench.port.answers = {true};
    EXPECT_EQ(NewEntries(*bench.editor, bench.port), 0);

    ASSERT_EQ(bench.editor->Entries().size(), 1u);
    EXPECT_EQ(bench.editor->Entries()[0].kanal, (std::array<std::uint8_t, 4>{1, 1, 0, 0}));
    EXPECT_TRUE(bench.editor->AllChannelsTaken());
    // Four pages belong to the first run and three to the second, which goes from channels
    // straight to mode.
    EXPECT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "state", "dates", "channels", "mode",
                                        "state"}));
}

}  // namespace
}  // namespace vorlan
