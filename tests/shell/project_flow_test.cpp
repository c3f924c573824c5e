// Whole user flows through the main window's commands, with scripted dialogs.

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "../dialogs/transfer_test_support.h"
#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "dialogs/key_transfer.h"
#include "models/view_grid.h"
#include "shell_fixture.h"
#include "support/entry_builder.h"
#include "views/day_strip.h"
#include "views/year_strip.h"

namespace vorlan::test {

class ProjectFlowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void entriesSurviveSaveCloseAndOpenLast_data();
    void entriesSurviveSaveCloseAndOpenLast();
    void entriesSurviveTheDataKey_data();
    void entriesSurviveTheDataKey();
    void keyCommandsTransferOverTheAdapterTheProgramStartedWith();
    void noCommandOpensADialogBehindTheTransferDialog();
    void newWithAnotherClockRebuildsTheEditor();
    void newCancelledKeepsTheProject();
    void saveAsCancelledKeepsTheName();
    void anExampleOfAnotherClockTypeOpensAfterSwitching_data();
    void anExampleOfAnotherClockTypeOpensAfterSwitching();
    void aTableEditRedrawsTheDayStripAtOnce();
};

namespace {

// The names must exist in the clock catalogue: ChooseClockType treats an unknown one like a
// cancelled choice.
void AddFamilies() {
    QTest::addColumn<QString>("clock");
    QTest::newRow("Tala astro") << "Tala A2";
    QTest::newRow("Tala list") << "Tala L2";
    QTest::newRow("Mero") << "Mero 4 Profi";
    QTest::newRow("Quin") << "Quin 4";
}

// The program's key commands go through the real transfer dialog, over the program's own
// adapter object.
std::unique_ptr<QtTransferDialogPort> UseRealTransferDialog(Program& program) {
    auto transfer = std::make_unique<QtTransferDialogPort>(
        program.State(), program.app->Texts(), program.app->Config(),
        [&program] { return program.app->Adapter(); }, nullptr);
    program.dialogs.transferPort = transfer.get();
    return transfer;
}

}  // namespace

void ProjectFlowTest::entriesSurviveSaveCloseAndOpenLast_data() {
    AddFamilies();
}

void ProjectFlowTest::entriesSurviveSaveCloseAndOpenLast() {
    // QFETCH looks the column up by this name and type, so both must match AddFamilies.
    QFETCH(QString, clock);
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    QCOMPARE(program.Editor().RowCount(), 1);
    QVERIFY(program.State().belegtePlaetze > 0);

    frame.OnCommand(command::kRecalculate);
    QVERIFY(MinuteGridsExist(program.State()));
    // The entry switches channel 1 somewhere in the year.
    const auto& grid = program.State().Minutenraster[0];
    QVERIFY(std::any_of(grid.begin(), grid.end(), [](std::uint32_t cell) { return cell != 0; }));
    // The year strip shows it: a week of channel 1 in the colour its cell was given, until the
    // channel is switched off.
    auto* year = static_cast<YearStrip*>(program.View().Strip(0));
    QVERIFY(year != nullptr && year->isVisible());
    // Index 10 here and in the probe's CellRect must stay the same, or the colour is compared with
    // another week's cell.
    const std::int32_t packed = year->Grid()[0].farbe[10];
    QVERIFY(packed != 0);
    const Colour colour = UnpackColour(packed);
    // Every call grabs the chart anew, so it sees the current painting. It samples the middle of
    // the cell, away from the edges: left 20 and right 29 give x = 24.
    const auto probe = [&] {
        const PixelRect cell = year->Chart().Geometry().CellRect(0, 10);
        return year->Chart().grab().toImage().pixelColor((cell.left + cell.right) / 2,
                                                         (cell.top + cell.bottom) / 2);
    };
    QCOMPARE(probe(), QColor(colour.r, colour.g, colour.b));
    year->ChannelSwitch(0).click();
    QVERIFY(probe() != QColor(colour.r, colour.g, colour.b));
    // A second click toggles the channel back on, so the flow continues from the state before the
    // probe.
    year->ChannelSwitch(0).click();

    // One name for one question: if a later command asked again, the queue would be empty and the
    // request would be noted as unscripted, which the last check catches.
    program.dialogs.editor.names = {std::string("flow")};
    frame.OnCommand(command::kSave);
    QVERIFY(!program.State().geaendert);
    QVERIFY(frame.windowTitle().contains(QStringLiteral("<flow>")));
    // A copy, because closing empties the editor before the comparison.
    const std::vector<m_felder> saved = program.Editor().Entries();

    // No save answer is queued, since the project was just saved; a save question here would show
    // up in the unscripted list.
    frame.OnCommand(command::kClose);
    QCOMPARE(program.Editor().RowCount(), 0);
    QVERIFY(!frame.windowTitle().contains(QStringLiteral("<flow>")));

    frame.OnCommand(command::kOpenLast);
    QCOMPARE(program.Editor().Entries(), saved);
    QCOMPARE(program.State().projektName, std::string("flow"));
    QVERIFY(!program.State().geaendert);
    QVERIFY(program.dialogs.user.unscripted.empty());
    QVERIFY(program.dialogs.editor.unscripted.empty());
}

void ProjectFlowTest::entriesSurviveTheDataKey_data() {
    AddFamilies();
}

void ProjectFlowTest::entriesSurviveTheDataKey() {
    QFETCH(QString, clock);
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    const std::vector<m_felder> written = program.Editor().Entries();
    frame.OnCommand(command::kWriteKey);
    // An empty list alone doesn't prove a write, as RunTransferDialog also returns without
    // messages when the sequence fails to start. Reading the entries back below does.
    QVERIFY(program.dialogs.transfer.messages.empty());

    // "Neu" with the same clock type; the changed project is not saved.
    program.dialogs.editor.saveAnswers = {SaveAnswer::Discard};
    frame.OnCommand(command::kNew);
    // One choice at the start and one for this command.
    QCOMPARE(program.dialogs.clockChoices, 2);
    QVERIFY(frame.isVisible());
    // With the editor empty, the rows found after the read can only come from the key.
    QCOMPARE(program.Editor().RowCount(), 0);

    frame.OnCommand(command::kReadKey);
    // The count comes first because a failed QCOMPARE leaves the test, which keeps the indexing
    // below within range.
    QCOMPARE(program.Editor().RowCount(), int(written.size()));
    for (std::size_t i = 0; i < written.size(); ++i) {
        QCOMPARE(program.Editor().Entries()[i].kanal, written[i].kanal);
        // The key keeps the minute of a switching time.
        QCOMPARE(program.Editor().Entries()[i].uhrzeit.Format("%H:%M"),
                 written[i].uhrzeit.Format("%H:%M"));
        QCOMPARE(program.Editor().Entries()[i].tage, written[i].tage);
        QCOMPARE(program.Editor().Entries()[i].schaltzustand, written[i].schaltzustand);
    }

    // A second read into the project that now has entries is refused.
    frame.OnCommand(command::kReadKey);
    QCOMPARE(program.Editor().RowCount(), int(written.size()));
    QVERIFY(program.dialogs.transfer.Showed(program.Text("DBS", "11")));
}

// The transfer dialog itself, given the adapter the program was started with (the environment
// names none, which would be the USB adapter): what is written comes back.
void ProjectFlowTest::keyCommandsTransferOverTheAdapterTheProgramStartedWith() {
    qunsetenv("VORLAN_ADAPTER");
    Program program("Quin 4");
    const auto transfer = UseRealTransferDialog(program);
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    const std::vector<m_felder> written = program.Editor().Entries();
    test::BoxCatcher boxes;
    test::DriveNextTransfer();
    frame.OnCommand(command::kWriteKey);
    QVERIFY(std::filesystem::exists(program.sandbox.keyFile));

    program.dialogs.editor.saveAnswers = {SaveAnswer::Discard};
    frame.OnCommand(command::kCloseAndRestart);
    QCOMPARE(program.Editor().RowCount(), 0);
    test::DriveNextTransfer();
    frame.OnCommand(command::kReadKey);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(program.Editor().RowCount(), int(written.size()));
    QCOMPARE(program.Editor().Entries()[0].kanal, written[0].kanal);
    QCOMPARE(program.Editor().Entries()[0].tage, written[0].tage);
}

// An accessibility action can press a tool-bar button behind the modal transfer dialog: no
// second transfer, file or project dialog may open then.
void ProjectFlowTest::noCommandOpensADialogBehindTheTransferDialog() {
    qunsetenv("VORLAN_ADAPTER");
    Program program("Quin 4");
    const auto transfer = UseRealTransferDialog(program);
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    const int clockChoices = program.dialogs.clockChoices;

    QPointer<QWidget> first;
    int otherDialogs = 0;
    // Closes whatever modal dialog comes up over the transfer dialog, so that a failing guard
    // shows as a count instead of a test that waits forever.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (first && modal && modal != first && modal->isVisible()) {
            ++otherDialogs;
            QMetaObject::invokeMethod(modal, "reject");
        }
    });
    watch.start(5);
    bool pressed = false;
    AnswerNextModal([&](QWidget* modal) {
        first = modal;
        for (const int id :
             {command::kWriteKey, command::kReadKey, command::kOpen, command::kOpenLast,
              command::kNew, command::kSaveAs, command::kDescription, command::kExit})
            frame.Action(id)->trigger();
        pressed = true;
        QMetaObject::invokeMethod(modal, "reject");
    });
    frame.OnCommand(command::kWriteKey);
    QVERIFY(pressed);
    QCOMPARE(otherDialogs, 0);
    QCOMPARE(program.dialogs.clockChoices, clockChoices);
    QVERIFY(frame.isVisible());
    QVERIFY(!program.State().transferDialogOffen);
    QVERIFY(frame.Action(command::kWriteKey)->isEnabled());
}

void ProjectFlowTest::newWithAnotherClockRebuildsTheEditor() {
    Program program("Tala A1");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    // Checked first so that the disabled state below shows a change made by the new clock type.
    QVERIFY(frame.Action(command::kLocation)->isEnabled());
    program.dialogs.clockName = "Quin 4";
    frame.OnCommand(command::kNew);
    QCOMPARE(program.Editor().Family().familie, familie::kQuin);
    QVERIFY(!frame.Action(command::kLocation)->isEnabled());
    QVERIFY(frame.windowTitle().contains(QStringLiteral("Quin 4<>")));
    QVERIFY(frame.windowState() & Qt::WindowMaximized);
}

void ProjectFlowTest::newCancelledKeepsTheProject() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    program.NewEntry();
    const std::vector<m_felder> entries = program.Editor().Entries();
    const int choices = program.dialogs.clockChoices;
    // An empty name cancels the choice, but ChooseClockType counts the call first: 1 after the
    // start becomes 2 here and stays 2 after the second attempt.
    program.dialogs.clockName.clear();
    program.dialogs.editor.saveAnswers = {SaveAnswer::Discard};
    program.Frame().OnCommand(command::kNew);
    QCOMPARE(program.dialogs.clockChoices, choices + 1);
    QVERIFY(program.Frame().isVisible());
    QCOMPARE(program.Editor().Entries(), entries);
    QVERIFY(program.State().geaendert);

    // Abbrechen on the save question: not even the clock type choice appears.
    program.dialogs.editor.saveAnswers = {SaveAnswer::Cancel};
    program.Frame().OnCommand(command::kNew);
    QCOMPARE(program.dialogs.clockChoices, choices + 1);
    QCOMPARE(program.Editor().Entries(), entries);
}

void ProjectFlowTest::saveAsCancelledKeepsTheName() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    program.dialogs.editor.names = {std::string("erster")};
    frame.OnCommand(command::kSave);
    program.dialogs.editor.savePaths = {std::nullopt};
    frame.OnCommand(command::kSaveAs);
    QCOMPARE(program.State().projektName, std::string("erster"));
    // Any folder will do; the project then belongs to that file and Speichern writes it.
    const std::string customer = program.sandbox.projects + "../Kunde/";
    std::filesystem::create_directories(customer);
    program.dialogs.editor.savePaths = {customer + "zweiter.cld"};
    frame.OnCommand(command::kSaveAs);
    QCOMPARE(program.State().projektName, std::string("zweiter"));
    QCOMPARE(program.State().projektPfad, customer + "zweiter.cld");
    QVERIFY(std::filesystem::exists(program.sandbox.projects + "erster.cld"));
    program.NewEntry();
    frame.OnCommand(command::kSave);
    QVERIFY(!program.State().geaendert);
    QVERIFY(!std::filesystem::exists(program.sandbox.projects + "zweiter.cld"));
    QCOMPARE(program.dialogs.editor.unscripted, std::vector<std::string>{});
}

void ProjectFlowTest::anExampleOfAnotherClockTypeOpensAfterSwitching_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("clock");
    QTest::newRow("Tala A2") << "Tala_A2_Beleuchtung"
                             << "Tala A2";
    QTest::newRow("Tala L2") << "Tala_L2_Schule"
                             << "Tala L2";
    QTest::newRow("Quin 4") << "Quin_4_Buero"
                            << "Quin 4";
}

// "Andere Datei…" with a shipped example of another clock type names that type and offers to
// switch to it: No keeps everything, Ja asks about the changed project first, then opens it.
void ProjectFlowTest::anExampleOfAnotherClockTypeOpensAfterSwitching() {
    QFETCH(QString, example);
    QFETCH(QString, clock);
    const std::string path = VORLAN_DATA_DIR "/examples/" + example.toStdString() + ".cld";
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    ScriptedEditor& editor = program.dialogs.editor;

    editor.fileChoices = {path};
    editor.answers = {false};
    frame.OnCommand(command::kOpen);
    QCOMPARE(program.State().uhrTypName, std::string("Mero 2"));
    QCOMPARE(program.Editor().RowCount(), 1);
    QVERIFY(editor.shown.back().text.find(clock.toStdString()) != std::string::npos);
    QVERIFY(editor.shown.back().text.find(path) != std::string::npos);

    editor.fileChoices = {path};
    editor.answers = {true};
    editor.saveAnswers = {SaveAnswer::Discard};
    frame.OnCommand(command::kOpen);
    QCOMPARE(program.State().uhrTypName, clock.toStdString());
    QCOMPARE(program.State().projektPfad, path);
    QVERIFY(program.Editor().RowCount() > 0);
    QVERIFY(!program.State().geaendert);
    QVERIFY(frame.windowTitle().contains(clock + "<" + example + ">"));
    QCOMPARE(editor.unscripted, std::vector<std::string>{});
}

// Unticking Monday in the table takes channel 1's ON time (06:00 to 18:00) out of the day strip
// (Monday 3 January 2011) at once: no "Listen neu berechnen" between the edit and the pixels.
void ProjectFlowTest::aTableEditRedrawsTheDayStripAtOnce() {
    Program program("Quin 4");
    QVERIFY(program.Start());
    // An entry keeps at least one day: Tuesday stays ticked.
    QVERIFY(program.Editor().AddEntryRow(Switch(true, 6, 0, "1100000")));
    QVERIFY(program.Editor().AddEntryRow(Switch(false, 18, 0)));
    // The rows went straight into the editor, past the frame's commands, so the view has to be
    // told.
    program.View().EditorRowsChanged();
    program.Frame().OnCommand(command::kRecalculate);

    auto* day = static_cast<DayStrip*>(program.View().Strip(2));
    QVERIFY(day != nullptr);
    QCOMPARE(day->Day().Format("%Y-%m-%d"), std::string("2011-01-03"));
    const Colour& signal = program.State().farben[ColourKey::SIGNAL];
    // Hour 12 lies between the ON and OFF times; two pixels in from the corner avoids the cell's
    // edge.
    const auto noon = [&] {
        const PixelRect hour = day->Chart().Geometry().CellRect(0, 12);
        return day->Chart().grab().toImage().pixelColor(hour.left + 2, hour.top + 2);
    };
    // Without this check the final inequality could pass on a strip that never showed the signal.
    QCOMPARE(noon(), QColor(signal.r, signal.g, signal.b));

    const int monday = 8;  // the column of the first weekday
    QVERIFY(program.Editor().InMask(0, monday));
    // Emits the table's own signal as a click would. No event loop runs before the next grab, so
    // the redraw can't rely on a later timer or queued call.
    Q_EMIT program.View().Panel()->Table()->checkBoxClicked(0, monday, false);
    QCOMPARE(program.Editor().Entries()[0].tage[0], std::uint8_t{0});
    QVERIFY(noon() != QColor(signal.r, signal.g, signal.b));
}

}  // namespace vorlan::test

// Creates the QApplication the widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(vorlan::test::ProjectFlowTest)
#include "project_flow_test.moc"
