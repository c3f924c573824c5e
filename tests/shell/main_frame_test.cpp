// The main window: menus, tool bar, keys, status bar and the questions on closing.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>

#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "models/view_grid.h"
#include "resources/menu_labels.h"
#include "resources/window_placement.h"
#include "shell/command_keys.h"
#include "shell/status_bar.h"
#include "shell_fixture.h"
#include "views/calendar_strip.h"

namespace vorlan::test {

// Each private slot is run by Qt Test as a test of its own, and a slot ending in _data supplies
// the rows for the slot of the same name. Each test starts a fresh Program for a named clock, so
// no project, history or dialog script carries over. The answers of dialogs are set in
// program.dialogs before the command that asks for them, and what the dialogs showed is read back
// from there.
class MainFrameTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void commandsAreEnabledByFamilyAndClockCode_data();
    void commandsAreEnabledByFamilyAndClockCode();
    void menusCarryTheTextsOfTheMenuFile();
    void toolBarHasFifteenButtonsWithTooltips();
    void statusBarShowsTheReplacedPromptOrReady();
    void deleteKeyDeletesLikeTheMenuItem();
    void undoAndRedoFollowTheHistoryInMenuKeysAndToolBar();
    void keysReachTheirCommands();
    void menusShowTheKeysAndNoTwoCommandsShareOne();
    void menuMnemonicsAreUniqueInBothLanguages();
    void screenReadersHearTheProgramsTexts();
    void closingAsksToSaveAChangedProject_data();
    void closingAsksToSaveAChangedProject();
    void tableOnlyToggles();
    void viewFitsTheWindowSideways_data();
    void viewFitsTheWindowSideways();
    void barsCanBeHiddenAndShown();
    void frameDialogsOpenFromTheirCommands();
    void reportIsPrintedAndExported();
};

// The two flags vary independently: Tala A1 has a location and no cycles, Tala L2 the reverse, and
// Tala L1 neither. The list therefore shows that the family alone does not decide.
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
    // The scripted result of the cycles dialog has an active cycle, so the command changes the
    // project if it runs at all.
    program.dialogs.cycles->SetActive(0, true);
    // Cleared so that the flag afterwards can only come from the command below.
    program.State().geaendert = false;
    frame.OnCommand(command::kCycles);
    // For Mero 2 the command runs and sets the flag; for Tala A1 it is disabled and the flag stays
    // false. One comparison covers both.
    QCOMPARE(program.State().geaendert, cycles);
}

void MainFrameTest::menusCarryTheTextsOfTheMenuFile() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    const auto line = [&](int n) {
        return QString::fromStdString(program.app->Texts().ReadLine("MENUES.TXT", n));
    };
    // Walks the label table rather than the menus, so each line of the table is compared where it
    // has a target. An item id without an action is passed over here; the loop over
    // kRemovedMenuItems below makes sure that those ids really have none.
    for (const MenuLabel& label : MenuLabels()) {
        if (label.target == MenuLabel::Target::Menu) {
            QCOMPARE(frame.Menu(label.id)->title(), line(label.line));
        } else if (QAction* action = frame.Action(label.id)) {
            QCOMPARE(action->text(), line(label.line));
        }
    }
    // The tool-bar toggle too speaks the language of the menus.
    QCOMPARE(frame.Action(command::kToolbar)->text(), QStringLiteral("Sym&bolleiste"));
    for (int removed : kRemovedMenuItems)
        QVERIFY(frame.Action(removed) == nullptr);
    // A menu counts as one action of the menu bar, so this also rules out a menu beyond those of
    // the table.
    QCOMPARE(frame.menuBar()->actions().size(), kMenuCount);
}

void MainFrameTest::toolBarHasFifteenButtonsWithTooltips() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    int buttons = 0;
    // Separators are actions of the tool bar too and have to be left out of the count.
    for (QAction* action : program.Frame().ToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        // The limit of 79 counts UTF-16 units, so an umlaut counts as one.
        QVERIFY(action->toolTip().size() <= 79);
    }
    QCOMPARE(buttons, 15);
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
    for (const Case& c :
         {Case{command::kNew, "32771"}, Case{command::kOpenLast, "32773"},
          Case{command::kProjectFolder, "32821"}, Case{command::kHolidays, "32799"}}) {
        // showStatusText sends the window the same status tip event that hovering over the menu
        // item would, so no mouse or open menu is needed.
        frame.Action(c.id)->showStatusText(&frame);
        QCOMPARE(bar->PaneText().toStdString(), program.app->Texts().GetTooltip("ALL", c.key));
    }
    // The section sign and the digits after it must appear as they are, not be taken for a
    // separator or a key.
    bar->showMessage(QStringLiteral("Neu§4711"));
    QCOMPARE(bar->PaneText(), QStringLiteral("Neu§4711"));
    bar->ShowHoverText(QStringLiteral("KW 3"), Qt::red);
    QCOMPARE(bar->PaneColour(), QColor(Qt::red));
    // One call takes back both the message and the coloured hover text: the pane returns to the
    // ready text and to black.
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
    // Shortcuts work only in the active window, so the key presses below would be lost if sent
    // earlier.
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    program.Editor().SetSelection(0);
    // One queued answer for the one question of the deletion. It is set anew before each attempt,
    // as is the selection, because the row selected before is gone.
    program.dialogs.editor.answers = {true};
    QTest::keyClick(&frame, Qt::Key_Delete);
    QCOMPARE(program.Editor().RowCount(), 2);

    program.Editor().SetSelection(0);
    program.dialogs.editor.answers = {true};
    frame.Action(command::kDeleteEntry)->trigger();
    QCOMPARE(program.Editor().RowCount(), 1);

    program.Editor().SetSelection(0);
    // Refusing the question must leave the row, so the count stays at 1.
    program.dialogs.editor.answers = {false};
    QTest::keyClick(&frame, Qt::Key_Delete);
    QCOMPARE(program.Editor().RowCount(), 1);
    // Empty only if no question came up without a scripted answer, which shows that none of the
    // three deletions asked more than once.
    QVERIFY(program.dialogs.editor.unscripted.empty());
}

void MainFrameTest::undoAndRedoFollowTheHistoryInMenuKeysAndToolBar() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    QAction* undo = frame.Action(command::kUndo);
    QAction* redo = frame.Action(command::kRedo);
    QVERIFY(frame.ToolBar()->actions().contains(undo));
    QVERIFY(frame.ToolBar()->actions().contains(redo));
    // Starting the program must leave no step in the history, or the first undo would take back
    // something the user never did.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Rückgän&gig"));

    program.NewEntry();
    QCOMPARE(program.Editor().RowCount(), 1);
    QVERIFY(program.State().geaendert);
    QVERIFY(undo->isEnabled());
    // The menu text carries the name of the step it would take back; with an empty history it is
    // the bare text checked above.
    QCOMPARE(undo->text(), QStringLiteral("Rückgän&gig: Neue Schaltzeit"));
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    // The keys of QKeySequence::Undo and QKeySequence::Redo on the Linux desktops.
    QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(program.Editor().RowCount(), 0);
    // Undoing the only change brings the project back to its unchanged state, so closing would not
    // ask to save it.
    QVERIFY(!program.State().geaendert);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Wieder&herstellen: Neue Schaltzeit"));
    for (const char* key : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
        QTest::keySequence(&frame, QKeySequence(QString::fromLatin1(key)));
        QCOMPARE(program.Editor().RowCount(), 1);
        QVERIFY(program.State().geaendert);
        // There was a single step to redo, so redo is disabled again once it has been applied.
        QVERIFY(!redo->isEnabled());
        // Taken back by command so that the second key finds the same step to redo; without this
        // Ctrl+Y would meet a disabled action.
        program.Frame().OnCommand(command::kUndo);
    }
}

// Every key of the command table, pressed on the window, runs its command and no other; the
// commands that end or replace the project come last.
void MainFrameTest::keysReachTheirCommands() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    // Every question is refused, so a command that asks something ends without effect and the next
    // key meets the same window. The three decide functions stand in for scripted answers, whose
    // number would depend on the order of the commands.
    program.dialogs.user.decide = [] { return false; };
    program.dialogs.editor.decide = [] { return false; };
    program.dialogs.wizard.decide = [] { return false; };
    std::vector<int> ran;
    std::vector<int> ids;
    for (const CommandEntry& entry : Commands()) {
        // Only commands that can respond take part: those with an action, enabled for this clock,
        // and with at least one key.
        if (QAction* action = frame.Action(entry.id);
            action && action->isEnabled() && !action->shortcuts().isEmpty()) {
            // The id is captured by value because entry changes with each round of the loop, while
            // ran is shared by reference so that all actions record into one list.
            connect(action, &QAction::triggered, [&ran, id = entry.id] { ran.push_back(id); });
            ids.push_back(entry.id);
        }
    }
    // Guards against a loop that passes because it tests nothing. The number holds for the
    // commands enabled on a Mero 2; a disabled command with a key is not counted.
    QCOMPARE(ids.size(), std::size_t(14));
    // Moves New, Close and Exit behind the others and keeps the order otherwise. Run earlier, they
    // would leave the remaining keys with another project or without a window.
    std::stable_partition(ids.begin(), ids.end(), [](int id) {
        return id != command::kNew && id != command::kClose && id != command::kExit;
    });
    for (int id : ids) {
        // Repeated for each key, since the command before may have taken the activation away from
        // the window.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        ran.clear();
        // This is the first key of the action only; further keys such as Ctrl+Y for redo are
        // checked in the undo test.
        const QKeySequence key = frame.Action(id)->shortcut();
        QTest::keySequence(&frame, key);
        // Commands that open a dialog are posted: they run once the key has been handled.
        QCoreApplication::processEvents();
        // Comparing the whole list catches a key that runs nothing, a key that runs twice and a
        // key that runs a second command as well.
        QCOMPARE(ran, std::vector<int>{id});
    }
    QCOMPARE(program.dialogs.clockChoices, 2);  // at the start and for New
    QCOMPARE(program.dialogs.openedDocuments.size(), std::size_t(1));
    QVERIFY(!frame.isVisible());
}

void MainFrameTest::menusShowTheKeysAndNoTwoCommandsShareOne() {
    Program program("Tala A1");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    QSet<QKeySequence> seen;
    int keyed = 0;
    // Goes through all menus with one shared set, because a shortcut works in the whole window and
    // two commands in different menus would still collide. Disabled actions are included.
    for (int position = 0; position < kMenuCount; ++position) {
        for (QAction* action : frame.Menu(position)->actions()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen.insert(key);
            }
            // Counts commands, not keys: redo has at least two keys and adds 1.
            keyed += action->shortcuts().isEmpty() ? 0 : 1;
        }
    }
    QCOMPARE(keyed, 16);
    QCOMPARE(frame.Action(command::kNewEntry)->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(frame.Action(command::kDeleteEntry)->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(frame.Action(command::kRepeat)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(frame.Action(command::kReadKey)->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    QCOMPARE(frame.Action(command::kWriteKey)->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    // The desktop's own binding first, then the program's keys it lacks: no command is left
    // without a key, and Wiederherstellen takes Ctrl+Y as well as Ctrl+Shift+Z.
    QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    // The desktop's bindings differ between platforms, so the expected list is built from them. If
    // they are empty, Ctrl+Shift+S is the only key; if they already contain it, it must not appear
    // twice.
    if (!saveAs.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))
        saveAs.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(frame.Action(command::kSaveAs)->shortcuts(), saveAs);
    const QList<QKeySequence> redo = frame.Action(command::kRedo)->shortcuts();
    QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // Without a standard key the list comes from the text alone: it is split at the semicolon, and
    // the order is kept, so the first one becomes the key shown in the menu.
    QCOMPARE(CommandKeySequences({StandardKey::None, "Ctrl+Shift+Z; Ctrl+Y"}),
             (QList{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                    QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QVERIFY(!frame.Action(command::kExit)->shortcuts().isEmpty());
}

// Alt and a letter reach one item of an open menu, and one menu of the menu bar.
void MainFrameTest::menuMnemonicsAreUniqueInBothLanguages() {
    Program program("Tala A1");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    // Gives back the first text that has no mnemonic or repeats a letter already used, so a
    // failure can name it. An empty result means that the list is in order.
    const auto unique = [](const QStringList& texts) {
        QSet<QKeySequence> letters;
        for (const QString& text : texts) {
            const QKeySequence letter = QKeySequence::mnemonic(text);
            // The mnemonic of "Sym&bolleiste" is Alt+B; a text without an ampersand has an empty
            // one and is reported as well.
            if (letter.isEmpty() || letters.contains(letter))
                return text;
            letters.insert(letter);
        }
        return QString();
    };
    for (const char* language : {"Deutsch", "English"}) {
        // The language is switched in the running window, so the second round also shows that the
        // menus, tool tips and button names are replaced and not only set at the start.
        program.dialogs.chosenLanguage = language;
        frame.OnCommand(command::kLanguage);
        QStringList titles;
        for (int position = 0; position < kMenuCount; ++position) {
            titles << frame.Menu(position)->title();
            // Collected afresh for each menu: the same letter may serve in two menus, since only
            // one is open at a time.
            QStringList items;
            for (QAction* action : frame.Menu(position)->actions()) {
                if (!action->isSeparator())
                    items << action->text();
            }
            QVERIFY2(unique(items).isEmpty(), qPrintable(language + (": " + unique(items))));
        }
        // The titles share the menu bar and are therefore compared with one another, apart from
        // the items.
        QVERIFY2(unique(titles).isEmpty(), qPrintable(language + (": " + unique(titles))));
        // The tool-bar buttons are named after the menu items of the language.
        QAction* save = frame.Action(command::kSave);
        QWidget* button = frame.ToolBar()->widgetForAction(save);
        // The ampersand only marks the mnemonic and would otherwise become part of the name a
        // screen reader speaks.
        QCOMPARE(button->accessibleName(), QString(save->text()).remove('&'));
        QCOMPARE(button->accessibleDescription(), save->toolTip());
    }
}

void MainFrameTest::screenReadersHearTheProgramsTexts() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CVorlanView& view = program.View();
    const auto text = [&](const char* key) {
        return QString::fromStdString(program.Text("ZUGANG", key));
    };
    // If the section were absent, expected and actual texts could both be empty and the
    // comparisons below would pass without any name being set.
    QVERIFY(!text("1").isEmpty());
    QCOMPARE(view.Panel()->Table()->accessibleName(), text("1"));
    QCOMPARE(view.Panel()->Table()->accessibleDescription(), text("2"));
    for (int strip = 0; strip < 3; ++strip) {
        CalendarStrip* calendar = view.Strip(strip);
        // Keys 3, 4 and 5 name the year, week and day chart in the order of Strip(0) to Strip(2);
        // the description in key 6 is the same for all three.
        QCOMPARE(calendar->Chart().accessibleName(), text(std::to_string(3 + strip).c_str()));
        QCOMPARE(calendar->Chart().accessibleDescription(), text("6"));
        QAccessibleInterface* channel =
            QAccessible::queryAccessibleInterface(&calendar->ChannelSwitch(0));
        // The channel switch is named after its channel, with a text from another section than the
        // other names.
        QCOMPARE(channel->text(QAccessible::Name),
                 QString::fromStdString(program.Text("JAHR", "1")));
        QCOMPARE(channel->text(QAccessible::Description), text("7"));
    }
    // A cell with a box is named by its column and tells whether the box is checked.
    program.NewEntry();
    const QAbstractItemModel* model = view.Panel()->Table()->model();
    CClockEditor& editor = program.Editor();
    for (int column = 0; column < editor.ColumnCount(); ++column) {
        const QModelIndex cell = model->index(0, column);
        // A header broken into two lines is read out as one, so the line break turns into a space.
        const QString header = QString::fromStdString(editor.HeaderText(column)).replace('\n', ' ');
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), header);
        // A cell with a box has no text that would tell what it stands for, so its column's header
        // is used; other cells give their own text.
        if (editor.Cell(0, column).checkBoxShown)
            QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), header);
        else
            QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(),
                     QString::fromStdString(editor.Cell(0, column).text));
    }
}

// Closing and saving are separate results: only Ja does both, Nein closes without a file, and
// Abbrechen does neither.
void MainFrameTest::closingAsksToSaveAChangedProject_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ja saves") << int(SaveAnswer::Save) << true << true;
    QTest::newRow("Nein drops the changes") << int(SaveAnswer::Discard) << true << false;
    QTest::newRow("Abbrechen keeps the window") << int(SaveAnswer::Cancel) << false << false;
}

void MainFrameTest::closingAsksToSaveAChangedProject() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    Program program("Mero 2");
    QVERIFY(program.Start());
    program.NewEntry();
    QVERIFY(program.State().geaendert);
    program.dialogs.editor.saveAnswers = {SaveAnswer(answer)};
    // Only saving goes on to ask for a file name, as the new project has none yet.
    if (saved)
        program.dialogs.editor.names = {std::string("abend")};
    // close() returns whether the window accepted to close, so a cancelled question has to come
    // back as false.
    QCOMPARE(program.Frame().close(), closes);
    QCOMPARE(program.Frame().isVisible(), !closes);
    QCOMPARE(program.dialogs.editor.Questions(), 1);
    const std::string question = program.dialogs.editor.shown.back().text;
    QCOMPARE(question, program.Text("SLD", "11") + " " + program.Text("SLD", "8") + "\n" +
                           program.Text("SLD", "9"));
    QCOMPARE(std::filesystem::exists(program.sandbox.projects + "abend.cld"), saved);
    // Dropping the changes does not reset the flag: after Nein the window is closed and geaendert
    // is still true. Only a written file clears it.
    QCOMPARE(program.State().geaendert, !saved);
    QCOMPARE(program.Editor().RowCount(), 1);
    // The placement can be loaded in all three cases, the cancelled one included.
    QVERIFY(LoadWindowPlacement(WindowPlacementPath()).has_value());
}

// "Tabelle Schaltzeiten" is a checked command that toggles; a new entry keeps the layout, and
// "Listen neu berechnen" shows the strips again.
void MainFrameTest::viewFitsTheWindowSideways_data() {
    // squeezed concerns the three strips and tableFits the table above them. The two are
    // independent: at 1024 pixels a Tala A2 has squeezed strips and a table that fits, while a
    // Quin 4 has squeezed strips and a table that scrolls.
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("squeezed");
    QTest::addColumn<bool>("tableFits");
    // Wide enough for the strips' own layout: they keep it.
    QTest::newRow("1366, two channels") << "Tala A2"
                                        << "Deutsch" << 1366 << false << true;
    // The 25 columns of a Quin with four channels fit once headers break into two lines.
    QTest::newRow("1366, four channels") << "Quin 4"
                                         << "Deutsch" << 1366 << false << true;
    QTest::newRow("1366, four channels, English") << "Quin 4"
                                                  << "English" << 1366 << false << true;
    // The week strip alone needs 68 + 1008 + 20 pixels: narrower screens squeeze it.
    QTest::newRow("1024, two channels") << "Tala A2"
                                        << "Deutsch" << 1024 << true << true;
    // The English headers are wider ("Channel 2").
    QTest::newRow("1024, two channels, English") << "Tala A2"
                                                 << "English" << 1024 << true << true;
    // Even with broken headers the texts of 25 columns need more: the table scrolls.
    QTest::newRow("1024, four channels") << "Quin 4"
                                         << "Deutsch" << 1024 << true << false;
}

// The main window needs no horizontal scroll bar, neither of the view nor of the table, and no
// header is cut; where the strips are squeezed, a click still chooses the column under the
// pointer.
void MainFrameTest::viewFitsTheWindowSideways() {
    QFETCH(QString, clock);
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(bool, squeezed);
    QFETCH(bool, tableFits);
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    // The language comes before the size, because the header texts decide how wide the columns
    // have to be.
    program.dialogs.chosenLanguage = language.toStdString();
    frame.OnCommand(command::kLanguage);
    // A maximised window would not take the width set below.
    frame.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.resize(width, 768);
    // Lets the pending resize and layout events run; the geometry read below would otherwise be
    // that of the old size.
    QCoreApplication::processEvents();
    CVorlanView& view = program.View();
    // A scroll bar with the maximum 0 has nowhere to scroll, which holds whether or not the bar is
    // drawn.
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    auto* table = view.findChild<ComboListCtrl*>();
    QVERIFY(table != nullptr);
    // Works in both directions: where tableFits is false, a table without a scroll range would
    // fail too, since its columns would have to be cut.
    QCOMPARE(table->horizontalScrollBar()->maximum() == 0, tableFits);
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics headerMetrics(header->font());
    for (int column = 0; column < header->count(); ++column) {
        const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
        // A header may break once, so two lines are the most it can have.
        QVERIFY2(text.count('\n') < 2, qPrintable(text));
        // Each line is measured by itself, as the longer of the two decides the width; 4 pixels
        // are kept for the margin.
        for (const QString& line : text.split('\n'))
            QVERIFY2(headerMetrics.horizontalAdvance(line) + 4 <= header->sectionSize(column),
                     qPrintable(line));
    }
    for (const char* name : {"yearStrip", "weekStrip", "dayStrip"}) {
        auto* strip = view.Form()->findChild<CalendarStrip*>(QString::fromLatin1(name));
        QVERIFY2(strip != nullptr, name);
        // QRect::right() is the last column inside the rectangle, so it has to be less than the
        // width, not equal to it.
        QVERIFY2(strip->geometry().right() < view.viewport()->width(), name);
    }
    auto* week = view.Form()->findChild<CalendarStrip*>(QStringLiteral("weekStrip"));
    StripChart& chart = week->Chart();
    QCOMPARE(chart.Scale().Squeezed(), squeezed);
    // Holds both ways: an unsqueezed chart has exactly the width of its geometry, and a squeezed
    // one must differ from it.
    QCOMPARE(chart.width() == chart.Geometry().Width(), !squeezed);

    program.Frame().OnCommand(command::kRecalculate);
    // Last, middle and first day of the week. Starting with 6 and moving down makes each day
    // differ from the one selected before.
    for (const int day : {6, 3, 0}) {
        const QRect cell = chart.ShownCellRect(0, day);
        // The outermost pixels of the cell are where a rounding error in the squeezed scale would
        // choose the neighbouring day.
        for (const int x : {cell.left(), cell.right()}) {
            // The release alone makes the selection, so no press has to come before it.
            QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(x, cell.center().y()));
            QCOMPARE(view.Selection().day, day);
        }
    }
}

void MainFrameTest::tableOnlyToggles() {
    Program program("Tala A2");
    QVERIFY(program.Start());
    CVorlanView& view = program.View();
    QWidget* year = view.Form()->findChild<QWidget*>(QStringLiteral("yearStrip"));
    // Found by its object name, which is the word command followed by the command's number; a
    // change of that naming breaks this search.
    QAction* tableOnly = program.Frame().findChild<QAction*>(QStringLiteral("command") +
                                                             QString::number(command::kTableOnly));
    QVERIFY(year != nullptr && tableOnly != nullptr);
    QVERIFY(tableOnly->isCheckable());
    QVERIFY(!tableOnly->isChecked());
    // isVisibleTo asks whether the strip would show if the form did, so the result does not depend
    // on the state of the window.
    QVERIFY(year->isVisibleTo(view.Form()));
    QCOMPARE(view.TableRect().top(), 50);
    // QRect::bottom() is the last row inside, hence the + 1: the table covers the rows 50 to 259
    // and is 210 pixels high.
    QCOMPARE(view.TableRect().bottom() + 1, 260);

    program.Frame().OnCommand(command::kTableOnly);
    QVERIFY(tableOnly->isChecked());
    QVERIFY(!year->isVisibleTo(view.Form()));
    // With the strips hidden the table takes their room, down to at least the lower edge of the
    // visible area.
    QVERIFY(view.TableRect().bottom() + 1 >= view.viewport()->height());
    program.NewEntry();
    QVERIFY(!year->isVisibleTo(view.Form()));

    program.Frame().OnCommand(command::kTableOnly);
    QVERIFY(!tableOnly->isChecked());
    QVERIFY(year->isVisibleTo(view.Form()));
    QCOMPARE(view.TableRect().bottom() + 1, 260);

    // Switched on a second time so that recalculating has something to reset: it must show the
    // strips and also remove the check mark.
    program.Frame().OnCommand(command::kTableOnly);
    program.Frame().OnCommand(command::kRecalculate);
    QVERIFY(year->isVisibleTo(view.Form()));
    QVERIFY(!tableOnly->isChecked());
    QCOMPARE(view.TableRect().bottom() + 1, 260);
    QCOMPARE(year->geometry().top(), 320);
    // The chart starts 68 pixels from the left, the same 68 that opens the sum of widths for the
    // week strip. It is mapped to the form because its own position is relative to the strip.
    QCOMPARE(static_cast<CalendarStrip*>(year)->Chart().mapTo(view.Form(), QPoint()).x(), 68);
    QVERIFY(MinuteGridsExist(program.State()));
}

void MainFrameTest::barsCanBeHiddenAndShown() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    for (const int id : {command::kToolbar, command::kStatusBar}) {
        // The two bars have different pointer types, and the conditional operator needs one of
        // them cast to the common base.
        QWidget* bar =
            id == command::kToolbar ? static_cast<QWidget*>(frame.ToolBar()) : frame.StatusBar();
        // Hidden and shown again through the same action, with the check mark following each time,
        // so that mark and bar cannot drift apart.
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
    // Sent directly, the command opens its dialog before it returns, so the count can be compared
    // at once.
    frame.OnCommand(command::kAbout);
    QCOMPARE(program.dialogs.abouts, 1);
    // Pressed from the menu, the tool bar or a screen reader, a command with a modal dialog
    // returns at once and opens its dialog afterwards; one without a dialog runs at once.
    frame.Action(command::kAbout)->trigger();
    // Still 1, as the dialog has only been posted; the next line runs the event loop until it has
    // opened.
    QCOMPARE(program.dialogs.abouts, 1);
    QTRY_COMPARE(program.dialogs.abouts, 2);
    frame.Action(command::kManual)->trigger();
    QCOMPARE(program.dialogs.openedDocuments.size(), std::size_t(1));
    // Emptied so that the entry read below belongs to the command sent directly.
    program.dialogs.openedDocuments.clear();
    const std::size_t messages = program.dialogs.user.shown.size();
    frame.OnCommand(command::kManual);
    QCOMPARE(program.dialogs.openedDocuments.size(), std::size_t(1));
    const std::string manual = program.dialogs.openedDocuments[0];
    QVERIFY(manual.ends_with("hlp/Benutzerhandbuch.pdf"));
    // A manual that opens must not bring up a message, so the number shown is the same as before.
    QCOMPARE(program.dialogs.user.shown.size(), messages);
    // No viewer or no file: a message names the file.
    program.dialogs.documentsOpen = false;
    frame.OnCommand(command::kManual);
    QVERIFY(program.dialogs.user.Showed(program.Text("MAIN", "4") + "\n" + manual));

    // The location: the note about existing astro entries only when the table has rows.
    frame.OnCommand(command::kLocation);
    // The table is still empty here, so the note must be absent; after a new entry the same
    // command shows it.
    QVERIFY(!program.dialogs.user.Showed(program.Text("PROMPTS", "7")));
    program.NewEntry();
    frame.OnCommand(command::kLocation);
    QVERIFY(program.dialogs.user.Showed(program.Text("PROMPTS", "7")));

    // The CSV export writes the file chosen.
    program.dialogs.csvFile = program.sandbox.home / "liste.csv";
    frame.OnCommand(command::kCsvExport);
    // file_size throws if the file does not exist, so a missing export fails the test as well as
    // an empty one.
    QVERIFY(std::filesystem::file_size(*program.dialogs.csvFile) > 0);
}

// Ctrl+P opens the preview of the report; the PDF export proposes the project's name in the
// project folder, writes the file chosen and reports a file it cannot write.
void MainFrameTest::reportIsPrintedAndExported() {
    Program program("Quin 4");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    program.NewEntry();
    // The name serves as the title of the printed report and, with .pdf added, as the file name
    // proposed for the export.
    program.State().projektName = "Halle";
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier);
    // Printing is posted like the other commands with a dialog, so the title appears only after
    // the event loop has run.
    QTRY_COMPARE(program.dialogs.printedTitles, std::vector<std::string>{"Halle"});
    QVERIFY(program.dialogs.printed.startsWith("%PDF"));
    // The report shows the recalculated program.
    QVERIFY(MinuteGridsExist(program.State()));

    // No report file has been chosen yet, so this call ends after the proposal; the calls below
    // set one first.
    frame.OnCommand(command::kPdfExport);
    QCOMPARE(program.dialogs.proposedReportFiles,
             std::vector<std::string>{program.State().projektOrdner + "Halle.pdf"});
    // A reference, so it follows the messages as they are added, while before keeps the number
    // from this moment.
    const auto& shown = program.dialogs.user.shown;
    const std::size_t before = shown.size();
    program.dialogs.reportFile = program.sandbox.home / "Halle.pdf";
    frame.OnCommand(command::kPdfExport);
    // A successful export is reported in the status bar alone and must not open a message.
    QCOMPARE(shown.size(), before);
    QVERIFY(TempFolder::Read(*program.dialogs.reportFile).starts_with("%PDF"));
    // The status bar says what was written, as after saving.
    QCOMPARE(frame.StatusBar()->PaneText().toStdString(),
             program.Text("STATUS", "4") + " " + *program.dialogs.reportFile);

    // The folder named missing does not exist, so the file cannot be created and the export has to
    // fail.
    program.dialogs.reportFile = program.sandbox.home / "missing/Halle.pdf";
    frame.OnCommand(command::kPdfExport);
    QCOMPARE(shown.size(), before + 1);
    // The reason in the program's language.
    QCOMPARE(shown.back().text, program.Text("REP", "7") + "\n" + *program.dialogs.reportFile +
                                    "\n" + program.Text("DATEI", "26"));
}

}  // namespace vorlan::test

// Supplies main with a QApplication and runs the slots of the class. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(vorlan::test::MainFrameTest)
#include "main_frame_test.moc"
