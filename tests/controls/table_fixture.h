#pragma once

// A realistic project of one family opened into the real entry table: the shipped texts and
// colours, the Qt editor port and the editor panel at the main view's size.

#include <QPoint>
#include <QTest>

#include <memory>
#include <vector>

#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "controls/entry_table_model.h"
#include "dialogs/qt_editor_port.h"
#include "models/clock_editor.h"
#include "resources/colour_file.h"
#include "support/entry_builder.h"
#include "support/helper_failure.h"

namespace vorlan::test {

inline constexpr int kPanelWidth = 1240;
inline constexpr int kPanelHeight = EditorPanel::kLabelSpace + 210;

// An entry of the table tests: dates in July, a five-second impulse.
inline EntryBuilder Entry(int art, int modus, const std::vector<int>& channels,
                          const std::vector<int>& days, int hour, int minute, bool on) {
    return EntryBuilder(art, modus)
        .ChannelIndexes(channels)
        .DayIndexes(days)
        .At(hour, minute)
        .On(on)
        .From({1, 7}, 2011)
        .Until({31, 7}, 2011)
        .Length(0, 5);
}

inline const std::vector<int> kWorkDays = {0, 1, 2, 3, 4};

// Rows 0 and 1 are the same in every family: a weekly switch on channel 1 (Monday to Friday,
// 06:30 on) and one on channel 2 (every day, 22:00 off). The others show the family's kinds.
inline std::vector<m_felder> FamilyEntries(int familie) {
    std::vector<m_felder> entries = {
        Entry(art::kWeekly, modus::kSwitch, {0}, kWorkDays, 6, 30, true),
        Entry(art::kWeekly, modus::kSwitch, {1}, kAllDays, 22, 0, false),
    };
    m_felder cycle = Entry(art::kWeekly, modus::kCycle, {1}, kWorkDays, 8, 0, true);
    cycle.zyklusNr = 0;
    switch (familie) {
        case familie::kTalaAstro: {
            m_felder astro = Entry(art::kWeekly, modus::kAstro, {0}, kAllDays, 0, 0, true);
            astro.astroOffset = 15;
            entries.push_back(astro);
            entries.push_back(Entry(art::kWeekly, modus::kNight, {1}, {5, 6}, 23, 0, false));
            entries.push_back(Entry(art::kPeriod, modus::kSwitch, {2}, {}, 0, 0, true));
            break;
        }
        case familie::kTalaList:
            entries.push_back(Entry(art::kWeekly, modus::kImpulse, {0}, {0}, 7, 0, true));
            entries.push_back(cycle);
            entries.push_back(Entry(art::kPeriod, modus::kSwitch, {2}, {}, 0, 0, true));
            break;
        case familie::kMero: {
            entries.push_back(Entry(art::kWeekly, modus::kImpulse, {0}, {0}, 7, 0, true));
            entries.push_back(cycle);
            m_felder period = Entry(art::kPeriod, modus::kSwitch, {2}, {}, 18, 0, true);
            period.zusatz[0] = 1;
            entries.push_back(period);
            break;
        }
        case familie::kQuin:
            entries.push_back(Entry(art::kWeekly, modus::kImpulse, {0}, {0}, 7, 0, true));
            entries.push_back(cycle);
            entries.push_back(Entry(4, modus::kSpecialDayRange, {2}, {}, 12, 0, true));
            entries.push_back(Entry(art::kDate, modus::kSwitch, {3}, {}, 18, 0, true));
            break;
    }
    return entries;
}

struct TableBench {
    explicit TableBench(int familie, int kanalAnzahl = 4, int maxPlaetze = 50)
        : texts(VORLAN_DATA_DIR "/INI/"), port(texts) {
        state.StartUp(2011);
        state.modellFamilie = familie;
        state.uhrTypName = "Testuhr";
        state.kanalAnzahl = kanalAnzahl;
        state.maxPlaetze = maxPlaetze;
        state.uhrTypCode = 0x10;  // with cycles
        state.location = {50, 0, 'N', 8, 0, 'E', 1};
        state.farben = ReadColourTable(texts);
        state.zyklen.SetActive(0, true);
        state.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 0, 30));
        state.zyklen.SetPause(0, DateTime::TimeOn1980(0, 1, 30));
        editor = MakeEditor(familie, state, texts, port, DateTime::FromDate(2011, 6, 21));
        for (m_felder entry : FamilyEntries(familie)) {
            if (entry.modus == modus::kAstro)
                editor->ComputeAstroTimes(entry);
            editor->AddEntryRow(entry);
        }
        changes.Follow([this](const ProjectChange& change) { told.push_back(change); });
        editor->NotifyChangesTo(&changes);
        port.SetTable(panel.Table());
        panel.resize(kPanelWidth, kPanelHeight);
        panel.SetEditor(editor.get());
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            FailFromHelper("the table was not shown");
    }

    ComboListCtrl& Table() { return *panel.Table(); }
    QPoint CellCentre(int row, int column) { return Table().CellRect(row, column).center(); }
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, modifiers, CellCentre(row, column));
    }
    // The first click into a row that is not current: it only makes the row current.
    void Focus(int row) { Click(row, 1); }
    // A key pressed with the focus in the table and the cell current.
    void KeyAt(int row, int column, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Table().setFocus(Qt::OtherFocusReason);
        Table().setCurrentIndex(Table().model()->index(row, column));
        QTest::keyClick(&Table(), key, modifiers);
    }
    // The first column of `kind`, -1 when the family has none.
    int ColumnOf(ColumnKind kind) const {
        for (int column = 0; column < editor->ColumnCount(); ++column) {
            if (editor->Column(column).kind == kind)
                return column;
        }
        return -1;
    }
    QColor Paint(ColourKey key) const {
        const vorlan::Colour& c = state.farben[key];
        return QColor(c.r, c.g, c.b);
    }

    ProjectState state;
    CVermischtes texts;
    QtEditorPort port;
    // What the editor told, one change after another.
    ProjectChanges changes;
    std::vector<ProjectChange> told;
    std::unique_ptr<CClockEditor> editor;
    EditorPanel panel;
};

}  // namespace vorlan::test
