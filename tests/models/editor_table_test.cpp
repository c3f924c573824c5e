// What the table shows and what a click does, for the rules shared by the families.

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::test {
namespace {

TEST(EditorTableTest, CellsOfAnImpulseRow) {
    EditorBench bench(familie::kTalaList, 2);
    m_felder entry = Weekly(modus::kImpulse, {1}, {0, 4}, 7, 5);
    entry.impulsDauer = DateTime::TimeOn1980(0, 0, 0);
    CClockEditor& editor = bench.With({entry});

    // An impulse of no length becomes one second when the row is shown.
    EXPECT_EQ(editor.Entries()[0].impulsDauer.Format("%M:%S"), "00:01");
    EXPECT_EQ(editor.Cell(0, 15).text, "00:01");
    EXPECT_EQ(editor.Cell(0, 1).text, "Wöchentlich");
    EXPECT_EQ(editor.Cell(0, 2).text, "Impuls");
    EXPECT_EQ(editor.Cell(0, 4).text, "07:05");
    // The state and date columns are outside an impulse row: empty, in the marked colour.
    EXPECT_EQ(editor.Cell(0, 3).text, "");
    EXPECT_EQ(editor.Cell(0, 3).colour, ColourKey::DELMARK);
    EXPECT_EQ(editor.Cell(0, 4).colour, ColourKey::IMPULS);
    EXPECT_EQ(editor.Cell(0, 0).colour, ColourKey::IMPULS);
    // Day boxes: shown and set from the entry; the all-days box is clear.
    EXPECT_TRUE(editor.Cell(0, 8).checkBoxShown);
    EXPECT_TRUE(editor.Cell(0, 8).checked);
    EXPECT_FALSE(editor.Cell(0, 9).checked);
    EXPECT_TRUE(editor.Cell(0, 12).checked);
    EXPECT_FALSE(editor.Cell(0, 7).checked);
    EXPECT_FALSE(editor.Cell(0, 18).checked);
    EXPECT_TRUE(editor.Cell(0, 19).checked);
    EXPECT_TRUE(editor.Cell(0, 19).enabled);
    // No cycle: the cycle columns are empty.
    EXPECT_EQ(editor.Cell(0, 16).text, "");
    EXPECT_EQ(editor.PlacesLabelText(), "Frei: 49 von 50");
}

// Marked and inactive rows are greyed in every cell; the delete question paints the row to be
// deleted, and only that row, in the error colour.
TEST(EditorTableTest, MarkedInactiveAndToBeDeletedRowsPaintEveryCell) {
    EditorBench bench(familie::kQuin, 1);
    m_felder marked = Weekly(modus::kCycle, {0}, {0});
    marked.geloescht = 1;
    m_felder inactive = Weekly(modus::kImpulse, {0}, {2});
    inactive.belegt = 0;
    CClockEditor& editor = bench.With({marked, Weekly(modus::kSwitch, {0}, {1}), inactive});
    EXPECT_EQ(editor.Cell(0, 5).colour, ColourKey::AKTIV);
    EXPECT_FALSE(editor.Cell(0, 8).enabled);
    // A disabled box ignores clicks.
    editor.OnCheckBox(0, 9, true);
    EXPECT_EQ(editor.Entries()[0].tage[1], 0);
    for (const int column : {0, 4, 10})
        EXPECT_EQ(editor.Cell(2, column).colour, ColourKey::INAKTIV) << column;
    EXPECT_EQ(editor.Cell(2, 5).colour, ColourKey::DELMARK);  // outside the row's columns
    EXPECT_TRUE(editor.Cell(2, 0).enabled);                   // it can be switched on again

    editor.SetSelection(1);
    bench.state.loeschenAktiv = true;
    EXPECT_EQ(editor.Cell(1, 3).colour, ColourKey::FEHLER);
    EXPECT_EQ(editor.Cell(1, 20).colour, ColourKey::FEHLER);
    EXPECT_EQ(editor.Cell(0, 5).colour, ColourKey::AKTIV);
    EXPECT_EQ(editor.Cell(2, 4).colour, ColourKey::INAKTIV);
}

TEST(EditorTableTest, AstroColumnsAndLabels) {
    EditorBench bench(familie::kTalaAstro, 2);
    m_felder entry = Weekly(modus::kAstro, {0}, kAllDays);
    entry.astroOffset = -5;
    CClockEditor& editor = bench.With({entry});
    EXPECT_EQ(editor.Cell(0, 15).text, "-05");
    EXPECT_EQ(editor.Cell(0, 2).text, "Astro");
    EXPECT_EQ(editor.Cell(0, 0).colour, ColourKey::ASTRO);

    const std::vector<TableLabel> labels = editor.Labels();
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].text, "Frei: 49 von 50");
    EXPECT_EQ(labels[3].text, "Astrozeit");
    EXPECT_EQ(labels[3].firstColumn, 16);
    EXPECT_EQ(labels[3].raise, 20);
    EXPECT_EQ(labels[4].controlId, 1112);
    EXPECT_EQ(labels[4].firstColumn, 17);
    EXPECT_EQ(labels[4].lastColumn, 18);
}

TEST(EditorTableTest, WeeklyEntryKeepsOneDayAndAllDaysFollowsColumn7) {
    EditorBench bench(familie::kTalaList);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {2})});
    const std::vector<m_felder> before = editor.Entries();
    editor.OnCheckBox(0, 10, false);  // the only day, Wednesday
    EXPECT_EQ(editor.Entries(), before);

    editor.OnCheckBox(0, 7, true);
    EXPECT_EQ(editor.Entries()[0].alleTage, 1);
    EXPECT_EQ(editor.Entries()[0].tage, (std::array<std::uint8_t, 7>{1, 1, 1, 1, 1, 1, 1}));

    // Clearing the all-days box clears the days too, all but Monday.
    editor.OnCheckBox(0, 7, false);
    EXPECT_EQ(editor.Entries()[0].alleTage, 0);
    EXPECT_EQ(editor.Entries()[0].tage, (std::array<std::uint8_t, 7>{1, 0, 0, 0, 0, 0, 0}));
    editor.OnCheckBox(0, 7, true);

    editor.OnCheckBox(0, 14, false);  // Sunday
    EXPECT_EQ(editor.Entries()[0].alleTage, 0);
    EXPECT_EQ(editor.Entries()[0].tage[6], 0);
    EXPECT_FALSE(editor.Cell(0, 7).checked);
}

TEST(EditorTableTest, ChannelBoxesCountPlaces) {
    EditorBench bench(familie::kMero, 4, 3);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    editor.OnCheckBox(0, 22, true);  // channel 2
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
    editor.OnCheckBox(0, 23, true);  // channel 3: the last free place
    EXPECT_EQ(bench.state.belegtePlaetze, 3);
    EXPECT_EQ(editor.PlacesLabelText(), "Frei: 0 von 3");
    editor.OnCheckBox(0, 24, true);  // channel 4: no place left
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Uhr voll"});
    EXPECT_EQ(editor.Entries()[0].kanal[3], 0);
    EXPECT_FALSE(editor.Cell(0, 24).checked);

    editor.OnCheckBox(0, 21, false);
    editor.OnCheckBox(0, 22, false);
    EXPECT_EQ(bench.state.belegtePlaetze, 1);
    editor.OnCheckBox(0, 23, false);  // the last channel stays
    EXPECT_EQ(editor.Entries()[0].kanal[2], 1);
    EXPECT_EQ(bench.state.belegtePlaetze, 1);
}

TEST(EditorTableTest, ChannelsWithoutWriteBoxTakeNoPlace) {
    EditorBench bench(familie::kTalaList, 2, 10);
    CClockEditor& editor =
        bench.With({Weekly(modus::kSwitch, {0, 1}, {0}), Weekly(modus::kSwitch, {1}, {1})});
    EXPECT_EQ(bench.state.belegtePlaetze, 3);
    editor.SetWriteBox(1, false);
    EXPECT_EQ(bench.state.belegtePlaetze, 1);
    EXPECT_EQ(editor.WriteBoxes(), (WriteChannels{true, false, false, false}));
    editor.OnCheckBox(1, 18, true);
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
    editor.SetWriteBox(1, true);
    EXPECT_EQ(bench.state.belegtePlaetze, 4);
}

// A write box whose channel's places no longer fit is refused with the place-limit warning; the
// places stay as they were. Clearing a box, or checking it when the places fit, is never refused.
TEST(EditorTableTest, WriteBoxRefusedWhenItsPlacesNoLongerFit) {
    EditorBench bench(familie::kTalaList, 2, 3);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0, 1}, {0})});
    EXPECT_TRUE(editor.SetWriteBox(1, false));
    EXPECT_TRUE(editor.AddEntryRow(Weekly(modus::kSwitch, {0, 1}, {1})));
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
    EXPECT_TRUE(editor.AddEntryRow(Weekly(modus::kSwitch, {0}, {2})));
    EXPECT_EQ(bench.state.belegtePlaetze, 3);

    EXPECT_FALSE(editor.SetWriteBox(1, true));  // would need 5 places of 3
    EXPECT_FALSE(editor.WriteBox(1));
    EXPECT_EQ(bench.state.belegtePlaetze, 3);
    EXPECT_EQ(bench.port.beeps, 1);
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Uhr voll"});

    EXPECT_TRUE(editor.SetWriteBox(0, false));
    EXPECT_EQ(bench.state.belegtePlaetze, 0);
    EXPECT_TRUE(editor.SetWriteBox(1, true));  // 2 places fit
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
    EXPECT_EQ(bench.port.beeps, 1);
}

TEST(EditorTableTest, PeriodChannelsStayTakenUntilTheirEntryLeaves) {
    EditorBench bench(familie::kTalaList, 3);
    CClockEditor& editor = bench.With({Period({0}, 3, 1, 3, 5), Weekly(modus::kSwitch, {1}, {0}),
                                       Weekly(modus::kSwitch, {0}, {1})});
    editor.OnComboSelect(1, 1, art::kPeriod);
    EXPECT_EQ(editor.Entries()[1].art, art::kPeriod);
    EXPECT_TRUE(editor.PeriodChannel(0));
    EXPECT_TRUE(editor.PeriodChannel(1));
    editor.OnComboSelect(2, 1, art::kPeriod);
    EXPECT_EQ(editor.Entries()[2].art, art::kWeekly);
    // A period entry cannot take a channel that has one.
    editor.OnCheckBox(1, 18, true);
    EXPECT_EQ(editor.Entries()[1].kanal[0], 0);
    editor.OnCheckBox(1, 20, true);
    EXPECT_TRUE(editor.AllChannelsTaken());
    EXPECT_EQ(editor.OnCellClick(2, 1), ClickResult::Nothing);

    // Back to weekly frees its channels.
    editor.OnComboSelect(1, 2, 0);
    EXPECT_EQ(editor.Entries()[1].art, art::kWeekly);
    EXPECT_FALSE(editor.PeriodChannel(1));
    EXPECT_FALSE(editor.PeriodChannel(2));
    EXPECT_TRUE(editor.PeriodChannel(0));
    EXPECT_EQ(editor.OnCellClick(2, 1), ClickResult::OpenCombo);
}

TEST(EditorTableTest, KindChangeDropsTheCycleAndTheMark) {
    EditorBench bench(familie::kQuin);
    m_felder entry = Weekly(modus::kCycle, {0}, {0});
    entry.zyklusNr = 2;
    entry.geloescht = 1;
    CClockEditor& editor = bench.With({entry});
    editor.OnComboSelect(0, 1, 5);
    EXPECT_EQ(editor.Entries()[0].art, 5);
    EXPECT_EQ(editor.Entries()[0].zyklusNr, -1);
    EXPECT_EQ(editor.Entries()[0].geloescht, 0);
    EXPECT_EQ(editor.RowMask(0), Family(4)->RowMask(5, modus::kCycle, 4));
}

TEST(EditorTableTest, AstroConflictsRefuseDaysChannelsStatesAndModes) {
    EditorBench bench(familie::kTalaAstro, 2);
    CClockEditor& editor = bench.With(
        {Weekly(modus::kAstro, {0}, {0}, 6, 0, false), Weekly(modus::kAstro, {0}, {1}, 6, 0, false),
         Weekly(modus::kAstro, {1}, {0}, 6, 0, false), Weekly(modus::kSwitch, {0}, {0})});
    editor.OnCheckBox(1, 7, true);  // all days would meet Monday of row 0
    EXPECT_EQ(editor.Entries()[1].alleTage, 0);
    EXPECT_EQ(editor.Entries()[1].tage[0], 0);
    editor.OnCheckBox(1, 10, true);  // Wednesday meets nobody
    EXPECT_EQ(editor.Entries()[1].tage[2], 1);
    editor.OnCheckBox(2, 17, true);  // channel 1 on Monday, off: as row 0
    EXPECT_EQ(editor.Entries()[2].kanal[0], 0);
    // Switching on no longer meets row 0; the times follow the new state.
    EXPECT_EQ(editor.OnCellClick(0, 3), ClickResult::Edited);
    EXPECT_EQ(editor.Entries()[0].schaltzustand, 1);
    EXPECT_EQ(editor.Entries()[0].astroZeit.Format("%H:%M"), "21:40");
    // A switching entry never conflicts.
    editor.OnCheckBox(3, 7, true);
    EXPECT_EQ(editor.Entries()[3].alleTage, 1);
    // Row 3 becoming astro (on, Monday, channel 1) would meet row 0 now.
    editor.OnComboSelect(3, 2, 0);
    EXPECT_EQ(editor.Entries()[3].modus, modus::kSwitch);
    editor.OnComboSelect(3, 2, 1);
    EXPECT_EQ(editor.Entries()[3].modus, modus::kNight);
}

TEST(EditorTableTest, AstroTimesFollowReferenceDateStateAndOffset) {
    EditorBench bench(familie::kTalaAstro, 1);
    m_felder entry = Weekly(modus::kAstro, {0}, kAllDays, 0, 0, false);
    CClockEditor& editor = bench.With({entry, Period({0}, 3, 1, 3, 2)});
    editor.OnReferenceDateChosen(DateTime::FromDate(2011, 6, 21));
    EXPECT_EQ(editor.Cell(0, 16).text, "05:18");
    EXPECT_EQ(editor.Cell(0, 4).text, "05:18");

    editor.OnReferenceDateChosen(DateTime::FromDate(2011, 12, 21));
    editor.OnCellClick(0, 3);
    bench.port.offsets = {30, 30};
    EXPECT_EQ(editor.OnCellClick(0, 15), ClickResult::Edited);
    EXPECT_EQ(editor.Entries()[0].astroZeit.Format("%H:%M"), "16:28");
    EXPECT_EQ(editor.Cell(0, 4).text, "16:58");
    EXPECT_EQ(editor.Cell(0, 15).text, "30");
    // The same value again changes nothing.
    const std::vector<m_felder> before = editor.Entries();
    EXPECT_EQ(editor.OnCellClick(0, 15), ClickResult::Nothing);
    EXPECT_EQ(editor.Entries(), before);

    const AstroOffsetRequest& request = bench.port.offsetRequests.front();
    EXPECT_EQ(request.start, 0);
    EXPECT_EQ(request.caption, "Astroversatz");
    EXPECT_EQ(request.line, "Versatz in Minuten");
    EXPECT_EQ(request.okText, "OK");
    EXPECT_EQ(request.cancelText, "Abbrechen");
    EXPECT_FALSE(request.showBack);
    // An astro entry's time is computed; its time cell opens nothing.
    EXPECT_EQ(editor.OnCellClick(0, 4), ClickResult::Nothing);
    EXPECT_TRUE(bench.port.dateRequests.empty());
}

TEST(EditorTableTest, TimeDateAndImpulseDialogs) {
    EditorBench bench(familie::kMero, 1);
    CClockEditor& editor =
        bench.With({Weekly(modus::kImpulse, {0}, {0}, 6, 30), Period({0}, 3, 1, 3, 5),
                    OnDate({24, 12}, true, 8, 0).ChannelIndexes({0})});
    bench.port.dates = {DateTime::TimeOn1970(21, 15, 0), std::nullopt,
                        DateTime::FromDate(2011, 7, 4), DateTime::TimeOn1970(0, 2, 30),
                        std::nullopt};
    EXPECT_EQ(editor.OnCellClick(0, 4), ClickResult::Edited);
    EXPECT_EQ(editor.Cell(0, 4).text, "21:15");
    EXPECT_EQ(editor.Entries()[0].uhrzeit, DateTime::TimeOnDayZero(21, 15, 0));
    EXPECT_EQ(editor.OnCellClick(1, 5), ClickResult::Nothing);  // cancelled
    EXPECT_EQ(editor.OnCellClick(1, 6), ClickResult::Edited);
    EXPECT_EQ(editor.Cell(1, 6).text, "04.07");
    EXPECT_EQ(editor.OnCellClick(0, 15), ClickResult::Edited);
    EXPECT_EQ(editor.Cell(0, 15).text, "02:30");

    const auto& requests = bench.port.dateRequests;
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].mode, PickerMode::Time);
    EXPECT_EQ(requests[0].start, DateTime::TimeOnDayZero(6, 30, 0));
    EXPECT_EQ(requests[1].mode, PickerMode::DayMonth);
    EXPECT_EQ(requests[1].text, "Erster Tag");
    EXPECT_EQ(requests[2].text, "Letzter Tag");
    EXPECT_EQ(requests[2].cell.row, 1);
    EXPECT_EQ(requests[2].cell.column, 6);
    EXPECT_EQ(requests[3].mode, PickerMode::MinuteSecond);
    // Outside the row mask nothing opens.
    EXPECT_EQ(editor.OnCellClick(0, 5), ClickResult::Nothing);
    EXPECT_EQ(requests.size(), 4u);
    // A date entry's one date is no first day.
    EXPECT_EQ(editor.OnCellClick(2, 5), ClickResult::Nothing);
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[4].text, "Datum");
}

// A weekly or special-day row changed to a period gets 1 January of the reference year and a
// hint, never the empty day 30.12.1899 (which would switch on 30 December).
TEST(EditorTableTest, KindsThatNeedDatesGetValidOnesAndAHint) {
    struct Case {
        const char* name;
        int familie, from, to;
    };
    const Case cases[] = {
        {"weekly to period, Mero", familie::kMero, art::kWeekly, art::kPeriod},
        {"special day to period, Quin", familie::kQuin, art::kFirstSpecialDay, art::kPeriod},
        {"weekly to date, Quin", familie::kQuin, art::kWeekly, art::kDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench(c.familie, 1);
        m_felder entry = Weekly(modus::kSwitch, {0}, {0});
        entry.art = c.from;
        CClockEditor& editor = bench.With({entry});
        bench.state.bezugsJahr = 2026;
        editor.OnComboSelect(0, 1, c.to);
        ASSERT_EQ(editor.Entries()[0].art, c.to);
        EXPECT_EQ(editor.Entries()[0].datumVon, DateTime::FromDate(2026, 1, 1));
        EXPECT_EQ(editor.Cell(0, 5).text, "01.01");
        EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Datum gegeben"});
    }
}

// Bis before Von is refused with a message and the cell keeps its date; an impossible typed day
// (the picker answers an invalid value) is refused with a message too.
TEST(EditorTableTest, PeriodEndBeforeStartAndImpossibleDaysAreRefused) {
    EditorBench bench(familie::kMero, 1);
    CClockEditor& editor = bench.With({Period({0}, 3, 10, 3, 20)});
    bench.port.dates = {DateTime::FromDate(2011, 3, 9), DateTime::FromDate(2011, 3, 21),
                        DateTime::Invalid(), DateTime::FromDate(2011, 3, 20)};
    EXPECT_EQ(editor.OnCellClick(0, 6), ClickResult::Nothing);  // Bis 09.03 before Von 10.03
    EXPECT_EQ(editor.Cell(0, 6).text, "20.03");
    EXPECT_EQ(editor.OnCellClick(0, 5), ClickResult::Nothing);  // Von 21.03 after Bis 20.03
    EXPECT_EQ(editor.Cell(0, 5).text, "10.03");
    EXPECT_EQ(editor.OnCellClick(0, 5), ClickResult::Nothing);  // 31.02 typed
    EXPECT_EQ(editor.OnCellClick(0, 5), ClickResult::Edited);   // one day: 20.03 - 20.03
    EXPECT_EQ(editor.Cell(0, 5).text, "20.03");
    EXPECT_EQ(bench.port.Messages(),
              (std::vector<std::string>{"Ende vor Anfang", "Ende vor Anfang", "Kein Tag"}));
}

TEST(EditorTableTest, CyclesLeavingAndComingBack) {
    EditorBench bench(familie::kTalaList, 1);
    bench.state.zyklen.SetActive(1, true);
    bench.editor->RebuildCycleItems();
    m_felder entry = Weekly(modus::kCycle, {0}, {0});
    entry.zyklusNr = 1;
    CClockEditor& editor = bench.With({entry});
    EXPECT_EQ(editor.Cell(0, 2).text, "Zyklus 2");
    EXPECT_EQ(editor.Cell(0, 16).text, "00:00:01");

    bench.state.zyklen.SetActive(1, false);
    editor.CyclesChanged();
    editor.RebuildCycleItems();
    EXPECT_EQ(editor.Entries()[0].geloescht, 1);
    EXPECT_EQ(editor.Entries()[0].belegt, 0);
    EXPECT_FALSE(editor.InMask(0, 0));
    EXPECT_EQ(editor.Cell(0, 5).colour, ColourKey::INAKTIV);
    EXPECT_EQ(editor.ModeItems().size(), 2u);

    bench.state.zyklen.SetActive(1, true);
    bench.state.zyklen.SetPulse(1, DateTime::TimeOn1980(0, 1, 30));
    editor.CyclesChanged();
    editor.CycleTimesChanged();
    EXPECT_EQ(editor.Entries()[0].geloescht, 0);
    EXPECT_EQ(editor.Entries()[0].belegt, 1);  // its Aktiv box as before the cycle was off
    EXPECT_TRUE(editor.InMask(0, 0));
    EXPECT_EQ(editor.Cell(0, 16).text, "00:01:30");
}

// Off and on again gives every greyed entry its own Aktiv box back, also after a row above it
// was deleted while the cycle was off; an entry that was not active stays so.
TEST(EditorTableTest, CycleOffAndOnRestoresAktiv) {
    EditorBench bench(familie::kTalaList, 1);
    bench.state.zyklen.SetActive(1, true);
    bench.editor->RebuildCycleItems();
    m_felder active = Weekly(modus::kCycle, {0}, {0});
    active.zyklusNr = 1;
    m_felder inactive = active;
    inactive.belegt = 0;
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {1}), active, inactive, active});
    bench.state.zyklen.SetActive(1, false);
    editor.CyclesChanged();
    editor.CyclesChanged();  // a second run while off keeps what it remembered
    for (int row : {1, 2, 3})
        EXPECT_EQ(editor.Entries()[static_cast<std::size_t>(row)].belegt, 0) << row;
    editor.SetSelection(0);
    bench.port.answers = {true};
    ASSERT_TRUE(editor.DeleteEntry());

    bench.state.zyklen.SetActive(1, true);
    editor.CyclesChanged();
    struct Expected {
        int geloescht, belegt;
    };
    const Expected expected[] = {{0, 1}, {0, 0}, {0, 1}};
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(editor.Entries()[row].geloescht, expected[row].geloescht);
        EXPECT_EQ(editor.Entries()[row].belegt, expected[row].belegt);
    }
}

TEST(EditorTableTest, AddingPastThePlaceLimitIsRefused) {
    EditorBench bench(familie::kTalaList, 2, 2);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    EXPECT_FALSE(editor.AddEntryRow(Weekly(modus::kSwitch, {0, 1}, {0})));
    EXPECT_EQ(bench.port.beeps, 1);
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Uhr voll"});
    EXPECT_EQ(editor.RowCount(), 1);
    EXPECT_TRUE(editor.AddEntryRow(Weekly(modus::kSwitch, {1}, {0})));
    EXPECT_EQ(bench.state.belegtePlaetze, 2);
}

}  // namespace
}  // namespace vorlan::test
