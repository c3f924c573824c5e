// The main window: menus, tool bar, keys, status bar and the questions on closing.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "resources/menu_labels.h"
#include "resources/window_placement.h"
#include "shell/status_bar.h"
#include "shell_fixture.h"
#include "views/calendar_strip.h"

namespace vorlan::testing {

class MainFrameTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void commandsAreEnabledByFamilyAndClockCode_data();
    void commandsAreEnabledByFamilyAndClockCode();
    void menusCarryTheTextsOfTheMenuFile();
    void toolBarHasElevenButtonsWithTooltips();
    void statusBarShowsTheReplacedPromptOrReady();
    void deleteKeyDeletesLikeTheMenuItem();
    void controlKeysChangeNothing();
    void closingAsksToSaveAChangedProject_data();
    void closingAsksToSaveAChangedProject();
    void tableOnlyToggles();
    void barsCanBeHiddenAndShown();
    void frameDialogsOpenFromTheirCommands();
};

void MainFrameTest::commandsAreEnabledByFamilyAndClockCode_data() {
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("location");
    QTest::addColumn<bool>("cycles");
    QTest::newRow("Tala astro without cycles") << "Tala A1" << true << false;
    QTest::newRow("Tala list with cycles") << "Tala L2" << false << true;
    QTest::newRow("Tala list without cycles") << "Tala L1" << false << false;
    QTest::newRow("Mero with cycles") << "Mero 2" << false << true;
    QTest::newRow("Quin with cycles") << "Quin 4" << false << true;
    QTest::newRow("Quin without cycles") << "Quin 1 Außen" << false << false;
}

void MainFrameTest::commandsAreEnabledByFamilyAndClockCode() {
    QFETCH(QString, clock);
    QFETCH(bool, location);
    QFETCH(bool, cycles);
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    frame.UpdateCommandStates();
    QCOMPARE(frame.Action(command::kLocation)->isEnabled(), location);
    QCOMPARE(frame.Action(command::kCycles)->isEnabled(), cycles);
    QVERIFY(frame.Action(command::kNewEntry)->isEnabled());
    // A disabled command does nothing, even when sent directly.
    program.dialogs.cycles = CZyklus();
    program.State().geaendert = false;
    frame.OnCommand(command::kCycles);
    QCOMPARE(program.State().geaendert, cycles);
}

void MainFrameTest::menusCarryTheTextsOfTheMenuFile() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    const std::string menues = program.app->Config().menuesPath;
    const auto line = [&](int n) {
        return QString::fromStdString(program.app->Texts().ReadLine(menues, n));
    };
    for (const MenuLabel& label : MenuLabels()) {
        if (label.target == MenuLabel::Target::Menu) {
            QCOMPARE(frame.Menu(label.id)->title(), line(label.line));
        } else if (QAction* action = frame.Action(label.id)) {
            QCOMPARE(action->text(), line(label.line));
        }
    }
    QCOMPARE(frame.Action(command::kToolbar)->text(), QStringLiteral("Toolbar"));
    for (int removed : kRemovedMenuItems)
        QVERIFY(frame.Action(removed) == nullptr);
    QCOMPARE(frame.menuBar()->actions().size(), kMenuCount);
}

void MainFrameTest::toolBarHasElevenButtonsWithTooltips() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    int buttons = 0;
    for (QAction* action : program.Frame().ToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        QVERIFY(action->toolTip().size() <= 79);
    }
    QCOMPARE(buttons, 11);
    QCOMPARE(program.Frame().Action(command::kRecalculate)->toolTip().toStdString(),
             program.app->Texts().GetTooltip("ALL", "32814"));
}

void MainFrameTest::statusBarShowsTheReplacedPromptOrReady() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    CMYStatusBar* bar = frame.StatusBar();
    QCOMPARE(bar->PaneText(), QStringLiteral("Bereit"));
    struct Case {
        int id;
        std::string key;
    };
    for (const Case& c : {Case{command::kNew, "32771"}, Case{command::kOpenLast, "32773"}}) {
        frame.Action(c.id)->showStatusText(&frame);
        QCOMPARE(bar->PaneText().toStdString(), program.app->Texts().GetTooltip("ALL", c.key));
    }
    frame.Action(command::kProjectFolder)->showStatusText(&frame);
    QCOMPARE(bar->PaneText(), QStringLiteral("Verzeichnis für Projektdateien"));
    bar->showMessage(QStringLiteral("Neu§4711"));
    QCOMPARE(bar->PaneText(), QStringLiteral("Neu§4711"));
    bar->ShowHoverText(QStringLiteral("KW 3"), Qt::red);
    QCOMPARE(bar->PaneColour(), QColor(Qt::red));
    bar->clearMessage();
    QCOMPARE(bar->PaneText(), QStringLiteral("Bereit"));
    QCOMPARE(bar->PaneColour(), QColor(Qt::black));
}

void MainFrameTest::deleteKeyDeletesLikeTheMenuItem() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    for (int i = 0; i < 3; ++i)
        program.NewEntry();
    QCOMPARE(program.Editor().RowCount(), 3);
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    program.Editor().SetSelection(0);
    program.dialogs.editor.answers = {true};
    QTest::keyClick(&frame, Qt::Key_Delete);
    QCOMPARE(program.Editor().RowCount(), 2);

    program.Editor().SetSelection(0);
    program.dialogs.editor.answers = {true};
    frame.Action(command::kDeleteEntry)->trigger();
    QCOMPARE(program.Editor().RowCount(), 1);

    program.Editor().SetSelection(0);
    program.dialogs.editor.answers = {false};
    QTest::keyClick(&frame, Qt::Key_Delete);
    QCOMPARE(program.Editor().RowCount(), 1);
    QVERIFY(program.dialogs.editor.unscripted.empty());
}

void MainFrameTest::controlKeysChangeNothing() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_P})
        QTest::keyClick(&frame, key, Qt::ControlModifier);
    QVERIFY(frame.isVisible());
    QCOMPARE(program.dialogs.clockChoices, 1);
    QVERIFY(program.dialogs.editor.unscripted.empty());
    QVERIFY(program.State().geaendert);
    QCOMPARE(program.Editor().RowCount(), 1);
}

void MainFrameTest::closingAsksToSaveAChangedProject_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes saves") << true;
    QTest::newRow("No drops the changes") << false;
}

void MainFrameTest::closingAsksToSaveAChangedProject() {
    QFETCH(bool, yes);
    Program program("Mero 2");
    QVERIFY(program.Start());
    program.NewEntry();
    QVERIFY(program.State().geaendert);
    program.dialogs.user.answers = {yes};
    program.dialogs.editor.names = {std::string("abend")};
    program.Frame().close();
    QCOMPARE(program.dialogs.user.Questions(), 1);
    const std::string question = program.dialogs.user.shown.back().text;
    QCOMPARE(question, program.sandbox.projects + ".cld " + program.Text("SLD", "8") + "\n" +
                           program.Text("SLD", "9"));
    QCOMPARE(std::filesystem::exists(program.sandbox.projects + "abend.cld"), yes);
    QVERIFY(!program.State().geaendert);
    QVERIFY(LoadWindowPlacement(WindowPlacementPath()).has_value());
}

// "Tabelle Schaltzeiten" is a checked command that toggles; a new entry keeps the layout, and
// "Listen neu berechnen" shows the strips again.
void MainFrameTest::tableOnlyToggles() {
    Program program("Tala A2");
    QVERIFY(program.Start());
    CVorlanView& view = program.View();
    QWidget* year = view.Form()->findChild<QWidget*>(QStringLiteral("yearStrip"));
    QAction* tableOnly = program.Frame().findChild<QAction*>(QStringLiteral("command") +
                                                             QString::number(command::kTableOnly));
    QVERIFY(year != nullptr && tableOnly != nullptr);
    QVERIFY(tableOnly->isCheckable());
    QVERIFY(!tableOnly->isChecked());
    QVERIFY(year->isVisibleTo(view.Form()));
    QCOMPARE(view.TableRect().top(), 50);
    QCOMPARE(view.TableRect().bottom() + 1, 260);

    program.Frame().OnCommand(command::kTableOnly);
    QVERIFY(tableOnly->isChecked());
    QVERIFY(!year->isVisibleTo(view.Form()));
    QVERIFY(view.TableRect().bottom() + 1 >= view.viewport()->height());
    program.NewEntry();
    QVERIFY(!year->isVisibleTo(view.Form()));

    program.Frame().OnCommand(command::kTableOnly);
    QVERIFY(!tableOnly->isChecked());
    QVERIFY(year->isVisibleTo(view.Form()));
    QCOMPARE(view.TableRect().bottom() + 1, 260);

    program.Frame().OnCommand(command::kTableOnly);
    program.Frame().OnCommand(command::kRecalculate);
    QVERIFY(year->isVisibleTo(view.Form()));
    QVERIFY(!tableOnly->isChecked());
    QCOMPARE(view.TableRect().bottom() + 1, 260);
    QCOMPARE(year->geometry().top(), 320);
    QCOMPARE(static_cast<CalendarStrip*>(year)->Chart().mapTo(view.Form(), QPoint()).x(), 68);
    QVERIFY(view.Commands().SelectionAllowed());
}

void MainFrameTest::barsCanBeHiddenAndShown() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    for (const int id : {command::kToolbar, command::kStatusBar}) {
        QWidget* bar =
            id == command::kToolbar ? static_cast<QWidget*>(frame.ToolBar()) : frame.StatusBar();
        frame.Action(id)->trigger();
        QVERIFY(!bar->isVisible());
        QVERIFY(!frame.Action(id)->isChecked());
        frame.Action(id)->trigger();
        QVERIFY(bar->isVisible());
        QVERIFY(frame.Action(id)->isChecked());
    }
}

void MainFrameTest::frameDialogsOpenFromTheirCommands() {
    Program program("Tala A1");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    frame.OnCommand(command::kAbout);
    QCOMPARE(program.dialogs.abouts, 1);
    frame.OnCommand(command::kManual);
    QCOMPARE(program.dialogs.openedDocuments.size(), std::size_t(1));
    QVERIFY(program.dialogs.openedDocuments[0].ends_with("hlp/Benutzerhandbuch.pdf"));

    // The location: the note about existing astro entries only when the table has rows.
    frame.OnCommand(command::kLocation);
    QVERIFY(!program.dialogs.user.Showed(program.Text("PROMPTS", "7")));
    program.NewEntry();
    frame.OnCommand(command::kLocation);
    QVERIFY(program.dialogs.user.Showed(program.Text("PROMPTS", "7")));

    // The CSV export writes the file chosen.
    program.dialogs.csvFile = program.sandbox.home / "liste.csv";
    frame.OnCommand(command::kCsvExport);
    QVERIFY(std::filesystem::file_size(*program.dialogs.csvFile) > 0);
}

}  // namespace vorlan::testing

QTEST_MAIN(vorlan::testing::MainFrameTest)
#include "main_frame_test.moc"
