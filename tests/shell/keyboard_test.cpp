// The whole program by keyboard alone, on the real main window with the program's own wizard
// pages, pickers and name dialog: every step is a key pressed where the focus is.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

#include "../dialogs/quiet_offscreen.h"
#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "controls/strip_chart.h"
#include "dialogs/qt_editor_port.h"
#include "dialogs/qt_wizard_port.h"
#include "models/view_grid.h"
#include "models/year_weeks.h"
#include "project/project_file.h"
#include "resources/file_io.h"
#include "shell_fixture.h"
#include "views/day_strip.h"
#include "views/hour_dialog.h"

namespace vorlan::test {

namespace {

// The window manager's part: a new dialog, and the main window after a dialog or an open list,
// becomes the active window. The offscreen platform has no window manager, so the test does it.
bool BackToTheWindow(QWidget& window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
}

// Where a key goes: the open list of a combo, else the focus widget, else the active window.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* target = KeyTarget();
        QVERIFY2(target != nullptr, "no widget has the focus");
        QTest::keyClick(target, key, modifiers);
    }
}

void Type(const QString& text) {
    QWidget* target = KeyTarget();
    QVERIFY2(target != nullptr, "no widget has the focus");
    QTest::keyClicks(target, text);
}

// Presses Tab until the focus widget is the one wanted; false when a whole round of the window's
// focus chain does not reach it.
bool TabTo(const std::function<bool(const QWidget*)>& wanted) {
    for (int tabs = 0; tabs < 300; ++tabs) {
        if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
            return true;
        if (KeyTarget() == nullptr)
            return false;
        QTest::keyClick(KeyTarget(), Qt::Key_Tab);
    }
    return false;
}

bool TabToName(const char* name) {
    return TabTo([name](const QWidget* w) { return w->objectName() == QLatin1String(name); });
}

// The chart of strip 0 (year), 1 (week) or 2 (day).
bool TabToChart(CVorlanView& view, int strip) {
    StripChart* chart = &view.Strip(strip)->Chart();
    return TabTo([chart](const QWidget* w) { return w == chart; });
}

// Keys for the modal dialogs to come: each step runs once on the next dialog that shows, as the
// dialog's exec() blocks the test until a key closes it.
class ModalKeys {
  public:
    ModalKeys() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start(10);
    }
    void Then(std::function<void(QWidget*)> step) { m_steps.push_back(std::move(step)); }
    bool Done() const { return m_steps.empty(); }
    // The class names of the dialogs the steps ran on, in order.
    QStringList seen;

  private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() ||
            (!m_current.isNull() && m_current->isVisible()))
            return;
        if (m_steps.empty()) {
            // A dialog nobody expected: noted and closed, so that the test fails, not hangs.
            seen << QStringLiteral("unexpected ") + modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        m_current = modal;
        seen << modal->metaObject()->className();
        const auto step = std::move(m_steps.front());
        m_steps.pop_front();
        if (BackToTheWindow(*modal))
            step(modal);
        // A step that failed leaves its dialog open; closing it ends the test instead of
        // hanging it.
        if (!m_current.isNull() && m_current->isVisible()) {
            seen << QStringLiteral("(left open)");
            if (auto* dialog = qobject_cast<QDialog*>(m_current.data()))
                dialog->reject();
        }
    }

    QTimer m_timer;
    std::deque<std::function<void(QWidget*)>> m_steps;
    QPointer<QWidget> m_current;
};

int ColumnOf(const CClockEditor& editor, ColumnKind kind, int index = 0) {
    for (int column = 0; column < editor.ColumnCount(); ++column) {
        if (editor.Column(column).kind == kind && editor.Column(column).index == index)
            return column;
    }
    return -1;
}

// Moves the table's current cell to `column` of the first row, by keys.
void GoToCell(int column) {
    Press(Qt::Key_Home, Qt::ControlModifier);
    Press(Qt::Key_Right, Qt::NoModifier, column);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }
    void aProjectIsBuiltViewedAndSavedWithKeysAlone();
};

void KeyboardTest::aProjectIsBuiltViewedAndSavedWithKeysAlone() {
    Program program("Mero 2");
    QtWizardPort wizard;
    QtEditorPort editorPort(program.app->Texts());
    program.dialogs.wizardPort = &wizard;
    program.dialogs.editorPort = &editorPort;
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    wizard.setParentWidget(&frame);
    editorPort.setParentWidget(&frame);
    editorPort.SetTable(program.View().Panel()->Table());
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    // A switching entry through the wizard: channel 1, a weekly switching time, ON, Monday,
    // 06:30; then No to another one.
    ModalKeys modals;
    modals.Then([](QWidget*) {
        QVERIFY(TabToName("channelBox1"));
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    });
    for (int list = 0; list < 2; ++list) {
        modals.Then([](QWidget*) {
            QVERIFY(TabToName("listBox"));
            Press(Qt::Key_Home);
            Press(Qt::Key_Return);
        });
    }
    // OFF and ON are radio buttons: Tab reaches the chosen one, an arrow key moves the choice.
    modals.Then([](QWidget* page) {
        QVERIFY(TabToName("firstBox"));
        Press(Qt::Key_Down);
        QVERIFY(page->findChild<QAbstractButton*>("secondBox")->isChecked());
        Press(Qt::Key_Return);
    });
    modals.Then([](QWidget*) {
        QVERIFY(TabToName("dayBox1"));
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    });
    modals.Then([](QWidget*) {
        QVERIFY(TabToName("firstPicker"));
        Type(QStringLiteral("0630"));
        Press(Qt::Key_Return);
    });
    modals.Then([](QWidget*) { Press(Qt::Key_Escape); });
    Press(Qt::Key_Insert);
    // The wizard is posted: it runs once the key has been handled.
    QTRY_VERIFY2(modals.Done(), qPrintable(modals.seen.join(' ')));
    CClockEditor& editor = program.Editor();
    QCOMPARE(editor.RowCount(), 1);
    m_felder entry = editor.Entries()[0];
    QCOMPARE(entry.kanal, (std::array<std::uint8_t, kChannels>{1, 0, 0, 0}));
    QCOMPARE(entry.tage[0], std::uint8_t(1));
    QCOMPARE(entry.uhrzeit.Hour(), 6);
    QCOMPARE(entry.uhrzeit.Minute(), 30);

    // Tuesday by Space in its cell.
    QVERIFY(BackToTheWindow(frame));
    ComboListCtrl* table = program.View().Panel()->Table();
    QVERIFY(TabTo([table](const QWidget* w) { return w == table; }));
    GoToCell(ColumnOf(editor, ColumnKind::Day, 1));
    Press(Qt::Key_Space);
    QCOMPARE(editor.Entries()[0].tage[1], std::uint8_t(1));

    // The next function of the list by F2, an arrow and Return.
    const int mode = ColumnOf(editor, ColumnKind::Mode);
    GoToCell(mode);
    Press(Qt::Key_F2);
    QVERIFY(table->OpenComboBox() != nullptr);
    const std::vector<ModeItem> modes = editor.ModeItems();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QTRY_VERIFY(table->OpenComboBox() == nullptr);
    QCOMPARE(editor.Entries()[0].modus, modes.at(1).modus);

    // The year, minute by minute.
    QVERIFY(BackToTheWindow(frame));
    Press(Qt::Key_F5);
    QVERIFY(MinuteGridsExist(program.State()));

    // The week of column 24, its Wednesday (day 3) and that day's 18 o'clock.
    CVorlanView& view = program.View();
    QVERIFY(TabToChart(view, 0));
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::NoModifier, 24);
    Press(Qt::Key_Return);
    QCOMPARE(program.View().Selection().week, FirstViewWeek(program.State().bezugsJahr) + 24);
    QVERIFY(TabToChart(view, 1));
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::NoModifier, 2);
    Press(Qt::Key_Return);
    QCOMPARE(program.View().Selection().day, 2);
    QVERIFY(TabToChart(view, 2));
    QSignalSpy hours(static_cast<DayStrip*>(view.Strip(2)), &DayStrip::hourSelected);
    modals.Then([](QWidget* dialog) {
        QVERIFY(qobject_cast<HourDialog*>(dialog) != nullptr);
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::NoModifier, 18);
    Press(Qt::Key_Return);
    QVERIFY2(modals.Done(), qPrintable(modals.seen.join(' ')));
    QCOMPARE(hours.count(), 1);
    QCOMPARE(hours.at(0).at(0).toInt(), 18);

    // Saved under a typed name.
    QVERIFY(BackToTheWindow(frame));
    modals.Then([](QWidget*) {
        QVERIFY(TabToName("nameEdit"));
        Type(QStringLiteral("abend"));
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(modals.Done(), qPrintable(modals.seen.join(' ')));
    QVERIFY(!program.State().geaendert);
    std::string bytes;
    QCOMPARE(ReadFileBytes(program.sandbox.projects + "abend.cld", bytes), ReadStatus::Ok);
    const auto saved = DecodeProjectFile(bytes, familie::kMero);
    QVERIFY(saved.has_value());
    QCOMPARE(saved->entries.size(), std::size_t(1));
    QVERIFY(saved->entries[0] == editor.Entries()[0]);
    QCOMPARE(saved->entries[0].tage[1], std::uint8_t(1));
    QCOMPARE(saved->entries[0].modus, modes.at(1).modus);
}

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::KeyboardTest)
#include "keyboard_test.moc"
