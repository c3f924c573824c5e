// A seeded monkey on the real main window: random clicks into the table, combo choices, check
// boxes, write boxes, channel boxes and the project commands, every dialog answered by chance.
// After every action the program must still agree with itself, and Qt must not have warned.
// A second run undoes and redoes every step the monkey made.
//   VORLAN_MONKEY_SEED=n  another seed;   VORLAN_MONKEY_ACTIONS=n  another length

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <random>

#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "controls/in_place_combo.h"
#include "models/undo_history.h"
#include "shell_fixture.h"
#include "views/calendar_strip.h"

namespace vorlan::test {

namespace {

// Kept at file scope because a Qt message handler is a plain function pointer and cannot carry an
// object with it.
std::vector<QString> g_warnings;

// Messages are stored and not passed on, so nothing reaches the previous handler while this one is
// installed. Debug and info messages are dropped; warnings and worse are kept.
void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // What the offscreen platform cannot do (raise a pop-up, resize to hints) is no fault of
    // the program.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QStringLiteral("This plugin does not support")))
        g_warnings.push_back(message);
}

// The fallback is used when the variable is unset or not a number. An explicit 0 parses and is
// taken as 0.
int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

// Qt Test pairs each test slot with the slot of the same name plus _data and runs it once per row.
// Both tests build a new Program for each row, so no project state passes from clock to clock.
class MonkeyTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void randomActionsKeepTheProgramConsistent_data();
    void randomActionsKeepTheProgramConsistent();
    void undoAllGoesBackToTheStartAndRedoAllToTheEnd_data();
    void undoAllGoesBackToTheStartAndRedoAllToTheEnd();
};

// Draws every decision, dialog answers included, from one generator, so a seed repeats a whole
// run. One draw added or removed anywhere shifts all that follow. The dialog callbacks hold this
// object's address, so it must not be moved or destroyed while the program can still ask them.
class Monkey {
  public:
    Monkey(Program& program, std::uint32_t seed) : m_program(program), m_random(seed) {
        ScriptedDialogs& dialogs = program.dialogs;
        const auto coin = [this] { return Chance(50); };
        dialogs.user.decide = coin;
        dialogs.editor.decide = coin;
        dialogs.wizard.decide = [this] { return Chance(20); };  // another entry?
        dialogs.transfer.decide = coin;
        dialogs.editor.dateAnswer = [this](const DateTimeRequest& request) {
            std::optional<DateTime> answer;
            // In 70 of 100 cases the answer lies 0 to 2000 minutes after the requested start;
            // dividing by 1440 turns minutes into days, so a draw of 720 adds 0.5. Otherwise the
            // answer stays empty.
            if (Chance(70))
                answer = DateTime(request.start.Value() + Pick(0, 2000) / 1440.0, 0);
            return answer;
        };
        dialogs.editor.offsetAnswer = [this]() -> std::optional<int> {
            if (Chance(30))
                return std::nullopt;
            return Pick(-90, 90);
        };
        dialogs.editor.repeatAnswer = [this]() -> std::optional<RepeatOffset> {
            if (Chance(60))
                return std::nullopt;
            // The braces fix the order of the three draws from left to right; a plain function
            // call would leave it to the compiler.
            return RepeatOffset{Pick(0, 3), Pick(0, 59), Chance(50)};
        };
        dialogs.editor.names = {};
    }

    // One random action; its name for the failure message.
    QString Act() {
        ComboListCtrl* table = m_program.View().Panel()->Table();
        // An open combo is dealt with before the dice are thrown, so no other kind of action
        // starts while one is open.
        if (InPlaceCombo* combo = table->OpenComboBox(); combo && combo->IsOpen()) {
            // An empty combo would ask Pick for the range 0 to -1, which the distribution does not
            // allow. The key is still sent.
            if (combo->count() > 0)
                combo->setCurrentIndex(Pick(0, combo->count() - 1));
            QTest::keyClick(combo, Chance(80) ? Qt::Key_Return : Qt::Key_Escape);
            return QStringLiteral("combo choice");
        }
        // The thresholds share out 100 values: 45 for cells, 7 for write boxes, 6 for channel
        // boxes, 6 for strips and the remaining 36 for commands.
        const int kind = Pick(0, 99);
        if (kind < 45)
            return ClickCell(*table);
        if (kind < 52)
            return ClickBox(m_program.View().Panel()->findChildren<QAbstractButton*>(
                                QRegularExpression(QStringLiteral("^writeBox"))),
                            "write box");
        if (kind < 58) {
            QList<QAbstractButton*> boxes;
            for (int strip = 0; strip < 3; ++strip) {
                for (int k = 0; k < kChannels; ++k) {
                    // ChannelBox may yield null for a strip and channel pair, so only real boxes
                    // are collected.
                    if (QAbstractButton* box = m_program.View().ChannelBox(strip, k))
                        boxes.push_back(box);
                }
            }
            return ClickBox(boxes, "channel box");
        }
        if (kind < 64)
            return ClickStrip();
        // Repeats in the list are weights: of ten places, kNewEntry holds three and kRepeat two,
        // the other commands one each. With 36 commands in 100 actions, about 11 in 100 ask for a
        // new entry.
        static constexpr int kCommands[] = {
            command::kNewEntry, command::kNewEntry,    command::kDeleteKey, command::kDeleteEntry,
            command::kRepeat,   command::kRecalculate, command::kTableOnly, command::kCycles,
            command::kRepeat,   command::kNewEntry};
        const int id = kCommands[Pick(0, static_cast<int>(std::size(kCommands)) - 1)];
        // The answer must be in place before OnCommand runs. The reset in the other branch keeps
        // the choice of an earlier command from lingering.
        if (id == command::kCycles && Chance(50)) {
            CZyklus zyklen;
            for (int slot = 0; slot < CZyklus::kSlots; ++slot)
                zyklen.SetActive(slot, Chance(50));
            m_program.dialogs.cycles = zyklen;
        } else {
            m_program.dialogs.cycles.reset();
        }
        // One command in five gets a limit of 1 to 6 pages, the others -1. The page count restarts
        // at 0 so that pages of the previous command do not count towards it.
        m_program.dialogs.wizard.cancelAfterPages = Chance(20) ? Pick(1, 6) : -1;
        m_program.dialogs.wizard.pages = 0;
        m_program.Frame().OnCommand(id);
        return QStringLiteral("command %1").arg(id);
    }

  private:
    QString ClickCell(ComboListCtrl& table) {
        const int rows = table.model()->rowCount();
        const int columns = table.model()->columnCount();
        if (rows == 0 || columns == 0)
            return QStringLiteral("no cell");
        const int row = Pick(0, rows - 1);
        const int column = Pick(0, columns - 1);
        // Scrolling comes before CellRect, because it moves the cell within the viewport that
        // receives the click.
        table.scrollTo(table.model()->index(row, column));
        const QPoint centre = table.CellRect(row, column).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        // The second click is a separate one at the same point, not a double click. The point is
        // not worked out again, even if the first click changed the table.
        if (Chance(70))
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        return QStringLiteral("cell %1,%2").arg(row).arg(column);
    }

    // A click into the year or the week strip; the day strip's hour view is left alone.
    QString ClickStrip() {
        const int strip = Pick(0, 1);
        CalendarStrip* calendar = m_program.View().Strip(strip);
        if (calendar == nullptr || !calendar->isVisible())
            return QStringLiteral("no strip");
        QWidget& chart = calendar->Chart();
        const QPoint point(Pick(0, chart.width() - 1), Pick(0, chart.height() - 1));
        QTest::mouseClick(&chart, Qt::LeftButton, {}, point);
        return QStringLiteral("strip %1 at %2,%3").arg(strip).arg(point.x()).arg(point.y());
    }

    QString ClickBox(const QList<QAbstractButton*>& boxes, const char* what) {
        std::vector<QAbstractButton*> shown;
        for (QAbstractButton* box : boxes) {
            // QAbstractButton::click() also works on a hidden button, so visibility is tested here
            // to keep to what a user could reach.
            if (box->isVisible() && box->isEnabled())
                shown.push_back(box);
        }
        if (shown.empty())
            return QStringLiteral("no %1").arg(QLatin1String(what));
        QAbstractButton* box = shown[static_cast<std::size_t>(Pick(0, int(shown.size()) - 1))];
        box->click();
        return QLatin1String(what) + QStringLiteral(" ") + box->objectName();
    }

    bool Chance(int percent) { return Pick(0, 99) < percent; }
    // Both ends are included, and low must not exceed high; callers check for empty lists first.
    // Chance(20) is true for the draws 0 to 19.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    Program& m_program;
    std::mt19937 m_random;
};

// What must hold after every action; empty when it does, else what is wrong.
QString Broken(Program& program) {
    const CClockEditor& editor = program.Editor();
    EditorPanel* panel = program.View().Panel();
    if (int(editor.Entries().size()) != editor.RowCount() ||
        panel->Table()->model()->rowCount() != editor.RowCount())
        return QStringLiteral("entries and rows disagree");
    // The stored number of places is held against a fresh count over the entries, which shows up a
    // change that forgot to update it.
    if (program.State().belegtePlaetze != editor.CountAllPlaces())
        return QStringLiteral("places %1, recount %2")
            .arg(program.State().belegtePlaetze)
            .arg(editor.CountAllPlaces());
    // Starts false so that a missing label fails as well as a wrong text. A label without the
    // property reads as 0 and is passed over.
    bool labelShown = false;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->property("controlId").toInt() == 1013)
            labelShown = label->text().toStdString() == editor.PlacesLabelText();
    }
    if (!labelShown)
        return QStringLiteral("the places label does not show the count");
    for (const m_felder& entry : editor.Entries()) {
        // Slots with belegt 0 are exempt from the channel and weekday rules.
        if (entry.belegt == 0)
            continue;
        if (std::none_of(entry.kanal.begin(), entry.kanal.end(), [](auto k) { return k != 0; }))
            return QStringLiteral("an entry without a channel");
        if (entry.art == art::kWeekly &&
            std::none_of(entry.tage.begin(), entry.tage.end(), [](auto d) { return d != 0; }))
            return QStringLiteral("a weekly entry without a weekday");
    }
    return {};
}

void MonkeyTest::randomActionsKeepTheProgramConsistent_data() {
    QTest::addColumn<QString>("clock");
    QTest::newRow("Tala astro") << "Tala A2";
    QTest::newRow("Tala list") << "Tala L2";
    QTest::newRow("Mero") << "Mero 4 Profi";
    QTest::newRow("Quin") << "Quin 4";
}

void MonkeyTest::randomActionsKeepTheProgramConsistent() {
    QFETCH(QString, clock);
    const int seed = EnvironmentNumber("VORLAN_MONKEY_SEED", 16);
    // The total is shared among the four clocks: 2000 gives 500 actions each.
    const int actions = EnvironmentNumber("VORLAN_MONKEY_ACTIONS", 2000) / 4;
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    program.Frame().showNormal();
    program.Frame().resize(1280, 1024);
    // The hash of the clock name gives each row its own sequence from the same seed.
    Monkey monkey(program, static_cast<std::uint32_t>(seed) + qHash(clock));
    // Cleared and installed only after the start, so warnings from an earlier row or from starting
    // up are not blamed on an action.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordWarnings);
    QString failure;
    // The peak is kept, not the final number, since deletions may have emptied the table again by
    // the end.
    int mostRows = 0;
    for (int i = 0; i < actions && failure.isEmpty(); ++i) {
        const QString action = monkey.Act();
        mostRows = std::max(mostRows, program.Editor().RowCount());
        // The first failure ends the loop, so the message names the action that caused it. Passing
        // both texts in one arg call keeps a percent sign in the first from being taken for a
        // placeholder.
        if (const QString broken = Broken(program); !broken.isEmpty())
            failure = QStringLiteral("after action %1 (%2): %3").arg(i).arg(action, broken);
        else if (!g_warnings.empty())
            failure = QStringLiteral("after action %1 (%2): Qt warned: %3")
                          .arg(i)
                          .arg(action, g_warnings.front());
    }
    // Must come before the checks: a failing QVERIFY returns at once and would leave the handler
    // installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The monkey got somewhere: it built a table of several entries.
    QVERIFY(mostRows >= 3);
}

void MonkeyTest::undoAllGoesBackToTheStartAndRedoAllToTheEnd_data() {
    randomActionsKeepTheProgramConsistent_data();
}

// The project as the undo history sees it, and the places it takes.
struct ProjectPicture {
    // Held by value, so the picture stays as it was while the program goes on changing.
    std::vector<m_felder> entries;
    ProjectData data;
    int places = 0;

    explicit ProjectPicture(Program& program)
        : entries(program.Editor().Entries()),
          data(program.State().Data()),
          places(program.State().belegtePlaetze) {}
    // Compares member by member, so a field added here joins the test without further work.
    bool operator==(const ProjectPicture&) const = default;
};

void MonkeyTest::undoAllGoesBackToTheStartAndRedoAllToTheEnd() {
    QFETCH(QString, clock);
    const int seed = EnvironmentNumber("VORLAN_MONKEY_SEED", 16) + 1;
    // 2000 gives 250 actions per clock. At least 10 undo steps are demanded below, so a total
    // under 80 cannot pass.
    const int actions = EnvironmentNumber("VORLAN_MONKEY_ACTIONS", 2000) / 8;
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    program.Frame().resize(1280, 1024);
    const ProjectPicture start(program);
    QVERIFY(!program.State().geaendert);
    Monkey monkey(program, static_cast<std::uint32_t>(seed) + qHash(clock));
    for (int i = 0; i < actions; ++i)
        monkey.Act();
    // A combo left open by the last action is closed first, so that the end picture is not taken
    // in the middle of an edit.
    if (InPlaceCombo* combo = program.View().Panel()->Table()->OpenComboBox())
        QTest::keyClick(combo, Qt::Key_Escape);
    const ProjectPicture end(program);
    const bool changed = program.State().geaendert;

    QAction* undo = program.Frame().Action(command::kUndo);
    QAction* redo = program.Frame().Action(command::kRedo);
    int steps = 0;
    // The bound keeps an undo that never runs out from looping for ever: with 250 actions the loop
    // stops at 251 steps and the next check fails. It also holds the monkey to at most one undo
    // step per action on average.
    for (; undo->isEnabled() && steps <= actions; ++steps)
        undo->trigger();
    QVERIFY(steps <= actions);
    QVERIFY(steps >= 10);  // the monkey changed the project again and again
    QVERIFY(ProjectPicture(program) == start);
    QVERIFY(!program.State().geaendert);
    QVERIFY(redo->isEnabled() == (steps > 0));
    // Exactly as many redos as undos must use up the history; a redo still enabled afterwards
    // means the two disagree.
    for (int i = 0; i < steps; ++i)
        redo->trigger();
    QVERIFY(!redo->isEnabled());
    QVERIFY(ProjectPicture(program) == end);
    // Compared with the flag noted before the undos, so redoing must restore the changed mark
    // along with the data.
    QCOMPARE(program.State().geaendert, changed);
}

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::MonkeyTest)
#include "monkey_test.moc"
