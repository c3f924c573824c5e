/*
 * Runs the editor's dialogs as real widgets and checks what they hand back. Some tests build a
 * dialog directly and end it with accept or reject. Others go through QtEditorPort, whose calls
 * block in a modal dialog, so the answer is armed beforehand and runs while the call waits. The
 * project file tests enter one level higher, at OpenProject of an editor made by MakeEditor, and
 * so cover the file list, the file dialog and the refusal message together. Rows come from the
 * _data methods, and the texts from one shared table that is loaded once.
 */
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "dialogs/cycle_dialog.h"
#include "dialogs/cycle_time_edit.h"
#include "dialogs/date_time_offset_dialog.h"
#include "dialogs/qt_editor_port.h"
#include "dialogs/time_picker_dialog.h"
#include "find_child.h"
#include "models/clock_editor.h"
#include "project/clock_catalogue.h"
#include "resources/texts.h"
#include "support/modal_answer.h"

using namespace vorlan;
using vorlan::test::AnswerNextModal;
using vorlan::test::AnswerNextModalOf;

// Lets PickerMode travel in a QVariant, which QTest::addColumn and QFETCH need for the mode
// column. The macro specialises a Qt template, so it stands outside every namespace and names the
// type in full.
Q_DECLARE_METATYPE(vorlan::PickerMode)

namespace {

// The static local is built at the first call and lives until the program ends, so dialogs may
// keep references into it. Both the _data methods and the tests call it.
const CVermischtes& ShippedTexts() {
    static const CVermischtes texts(VORLAN_DATA_DIR "/INI/");
    return texts;
}

// A project file as the load list reads it: the clock type name in its first 100 bytes.
void WriteProjectFile(const QString& path, const QByteArray& clockType) {
    // QVERIFY leaves the function it stands in with a plain return, so this helper has to return
    // void, and a failure here does not by itself stop the calling test.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray head = clockType;
    // Pads the name with spaces to exactly 100 bytes: "Tala A2" has 7 characters and gets 93
    // spaces. A longer name would be cut.
    head.resize(100, ' ');
    // The 400 zero bytes bring the file to 500 bytes, so that it holds more than the name field.
    file.write(head + QByteArray(400, '\0'));
}

}  // namespace

// QtTest runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows. The order of the << values in a row has to follow the order of the addColumn
// calls.
class EditorDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The time picker shows each mode in its format and keeps to its range.
    void timePickerModes_data() {
        QTest::addColumn<PickerMode>("mode");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QTime>("lowest");  // invalid: no range
        QTest::addColumn<QTime>("highest");
        // The date that the pure times below carry. It lies outside 1970, so the minutes and
        // seconds row can show that the picker moves the date.
        const QDate dayZero(1899, 12, 30);
        QTest::newRow("time") << PickerMode::Time << QDateTime(dayZero, QTime(6, 30)) << "HH:mm"
                              << "06:30" << QTime() << QTime();
        QTest::newRow("day and month")
            << PickerMode::DayMonth << QDateTime(QDate(2011, 7, 1), QTime(0, 0)) << "dd.MM"
            << "01.07" << QTime() << QTime();
        // 0:02:05 shows as "02:05" because the format leaves out the hour. The range starts at one
        // second, so a length of zero cannot be picked.
        QTest::newRow("minutes and seconds moved to 1970")
            << PickerMode::MinuteSecond << QDateTime(dayZero, QTime(0, 2, 5)) << "mm:ss"
            << "02:05" << QTime(0, 0, 1) << QTime(0, 59, 59);
        // Midnight is allowed here, unlike in the row above, and the upper end is one and a half
        // hours.
        QTest::newRow("short time")
            << PickerMode::ShortTime << QDateTime(dayZero, QTime(1, 0)) << "HH:mm"
            << "01:00" << QTime(0, 0) << QTime(1, 30);
    }
    void timePickerModes() {
        QFETCH(PickerMode, mode);
        QFETCH(QDateTime, start);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QTime, lowest);
        QFETCH(QTime, highest);
        DateTimeRequest request;
        request.mode = mode;
        // The request takes the program's own DateTime, so the Qt value of the row is carried over
        // component by component.
        request.start = DateTime::FromComponents(start.date().year(), start.date().month(),
                                                 start.date().day(), start.time().hour(),
                                                 start.time().minute(), start.time().second());
        request.text = "Erster Tag";
        TimePickerDialog dialog(request);
        auto* picker = Child<QDateTimeEdit>(&dialog, "picker");
        QCOMPARE(picker->displayFormat(), format);
        QCOMPARE(picker->text(), shown);
        QCOMPARE(Child<QLabel>(&dialog, "textLabel")->text(), QString("Erster Tag"));
        if (mode == PickerMode::MinuteSecond)
            QCOMPARE(picker->date(), QDate(1970, 1, 1));
        // A default QTime is invalid, so the rows without a range end here, after the format and
        // text checks.
        if (!lowest.isValid())
            return;
        // Midnight lies at or below both lower ends: the minutes and seconds picker moves it up to
        // 0:00:01, the short time picker keeps it.
        picker->setTime(QTime(0, 0, 0));
        QCOMPARE(picker->time(), lowest);
        // One second before midnight is above both upper ends and comes back as 0:59:59 or 1:30.
        picker->setTime(QTime(23, 59, 59));
        QCOMPARE(picker->time(), highest);
    }

    // OK gives the picked value; Cancel (Escape) gives nothing through the port and the
    // dialog's own null value.
    void timePickerOkAndCancel() {
        QtEditorPort port(ShippedTexts());
        DateTimeRequest request;
        request.mode = PickerMode::MinuteSecond;
        request.start = DateTime::TimeOn1970(0, 0, 5);
        // Armed before AskDateTime, because that call does not return until the dialog is closed.
        // The lambda then acts on the open dialog from inside the call.
        AnswerNextModal([](QWidget* w) {
            Child<QDateTimeEdit>(w, "picker")->setTime(QTime(0, 3, 7));
            Child<QPushButton>(w, "okButton")->click();
        });
        const std::optional<DateTime> picked = port.AskDateTime(request);
        // Checked first, since the lines below dereference the optional.
        QVERIFY(picked);
        QCOMPARE(picked->Year(), 1970);
        QCOMPARE(picked->Minute(), 3);
        QCOMPARE(picked->Second(), 7);

        AnswerNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!port.AskDateTime(request));
        // This dialog is built without the port and is never shown; reject alone has to bring its
        // value to null.
        TimePickerDialog dialog(request);
        dialog.reject();
        // The null value differs from the start of 0:00:05 and lies below the mode's lowest time
        // of 0:00:01, so it cannot be mistaken for the start or for a picked time.
        QCOMPARE(dialog.Value(), DateTime::TimeOn1970(0, 0, 0));
    }

    // Typed values above a field's limit are written back clamped; the arrows stop one lower in
    // time mode.
    void offsetClamps_data() {
        // The last two columns hold what the fields must come to. In time mode the limits are 24
        // and 60, so 25 and 75 become 24 and 60; in date mode they are 31 and 12, so 40 and 13
        // become 31 and 12.
        QTest::addColumn<bool>("timeMode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("time within") << true << "24"
                                     << "60" << 24 << 60;
        QTest::newRow("time clamped") << true << "25"
                                      << "75" << 24 << 60;
        QTest::newRow("date clamped") << false << "40"
                                      << "13" << 31 << 12;
        QTest::newRow("date within") << false << "31"
                                     << "12" << 31 << 12;
    }
    void offsetClamps() {
        QFETCH(bool, timeMode);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        RepeatOffsetRequest request;
        DateTimeOffsetDialog dialog(request, timeMode);
        dialog.show();
        auto* firstEdit = Child<QLineEdit>(&dialog, "firstEdit");
        auto* secondEdit = Child<QLineEdit>(&dialog, "secondEdit");
        // Emptied first, so that the typed digits are the whole text and are not added to the
        // value the dialog opened with.
        firstEdit->clear();
        QTest::keyClicks(firstEdit, first);
        secondEdit->clear();
        QTest::keyClicks(secondEdit, second);
        // The clamped number must stand in the field itself, not just in the result.
        QCOMPARE(firstEdit->text(), QString::number(hours));
        // Value() uses the same two members in both modes: in date mode, hours carries the first
        // field (31) and minutes the second (12).
        QCOMPARE(dialog.Value().hours, hours);
        QCOMPARE(dialog.Value().minutes, minutes);
        // The field is at its typed limit here. In time mode, stepping up from 24 lands on 23, the
        // highest value the arrows reach; in date mode 31 stays 31.
        Child<QToolButton>(&dialog, "firstUpButton")->click();
        QCOMPARE(firstEdit->text(), QString::number(timeMode ? 23 : 31));
        // The arrow keys step the field as its buttons do.
        QTest::keyClick(firstEdit, Qt::Key_Down);
        // Two steps down lead from 23 to 21, or from 31 to 29, and the step up below gives 22 or
        // 30.
        QTest::keyClick(firstEdit, Qt::Key_Down);
        QCOMPARE(firstEdit->text(), QString::number(timeMode ? 21 : 29));
        QTest::keyClick(firstEdit, Qt::Key_Up);
        QCOMPARE(firstEdit->text(), QString::number(timeMode ? 22 : 30));
    }

    // The repeat request through the port: its texts, caption form and the check box state.
    void repeatOffsetThroughThePort() {
        QtEditorPort port(ShippedTexts());
        RepeatOffsetRequest request;
        request.captionApp = "Vorlan";
        request.captionMode = "Wiederholen";
        request.heading = "Versatz";
        request.firstLabel = "Stunden";
        request.secondLabel = "Minuten";
        request.checkText = "Umkehren";
        // Starts checked, so that the false expected below can come from nothing but the box being
        // cleared in the dialog.
        request.checked = true;
        // Filled inside the answer, while the dialog is open; the port returns just the offset, so
        // the caption has to be copied out there.
        QString caption;
        AnswerNextModal([&](QWidget* w) {
            caption = w->windowTitle();
            Child<QLineEdit>(w, "firstEdit")->setText("2");
            Child<QLineEdit>(w, "secondEdit")->setText("30");
            Child<QCheckBox>(w, "optionBox")->setChecked(false);
            Child<QPushButton>(w, "okButton")->click();
        });
        const std::optional<RepeatOffset> offset = port.AskRepeatOffset(request);
        // The caption puts the mode in angle brackets after the application name.
        QCOMPARE(caption, QString("Vorlan <Wiederholen>"));
        QVERIFY(offset);
        QCOMPARE(offset->hours, 2);
        QCOMPARE(offset->minutes, 30);
        QCOMPARE(offset->checked, false);
        // The same request again, now cancelled: the port must return an empty optional and not
        // the values the request came with.
        AnswerNextModal([](QWidget* w) { Child<QPushButton>(w, "cancelButton")->click(); });
        QVERIFY(!port.AskRepeatOffset(request));
    }

    // The project name takes at most 64 characters; Cancel gives nothing.
    void projectNameLength() {
        QtEditorPort port(ShippedTexts());
        QString caption;
        AnswerNextModal([&](QWidget* w) {
            caption = w->windowTitle();
            auto* edit = Child<QLineEdit>(w, "nameEdit");
            // The name field has the focus as soon as the dialog opens, so a user can type at
            // once.
            QVERIFY(edit->hasFocus());
            // 70 keys are sent, 6 more than fit; the field drops the surplus, and 64 characters
            // come back.
            QTest::keyClicks(edit, QString(70, 'a'));
            Child<QPushButton>(w, "okButton")->click();
        });
        const std::optional<std::string> name = port.AskProjectName({});
        QCOMPARE(caption, QString::fromStdString(ShippedTexts().GetString("SLD", "1")));
        QVERIFY(name);
        QCOMPARE(name->size(), std::size_t(64));
        AnswerNextModal([](QWidget* w) { Child<QPushButton>(w, "cancelButton")->click(); });
        // The old name given to the dialog must not come back as an answer when the user cancels.
        QVERIFY(!port.AskProjectName("Alt"));
    }

    // The load dialog lists the project files the clock type may open and counts the others;
    // OK waits for a choice and a double click chooses.
    void loadListOfCompatibleFiles_data() {
        QTest::addColumn<QStringList>("files");  // name=clock type; a name alone: an empty file
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("note");
        // The running type is Tala A2. Files of A2 and A1 are listed and the L1 file is counted,
        // which gives the singular note. The expected names are in sorted order because the test
        // sorts what it read.
        QTest::newRow("own, compatible and foreign")
            << QStringList{"eigen=Tala A2", "alt=Tala A1", "fremd=Tala L1"}
            << QStringList{"alt", "eigen"} << "1 Datei eines anderen Uhrentyps oder beschädigt";
        // "leer" has no clock type and becomes an empty file. It counts as damaged next to the
        // foreign one, so the note says 2 and uses the plural.
        QTest::newRow("foreign and damaged")
            << QStringList{"eigen=Tala A2", "fremd=Tala L1", "leer"} << QStringList{"eigen"}
            << "2 Dateien anderer Uhrentypen oder beschädigt";
        // With nothing listed and nothing left out, the note falls back to a text of the table.
        QTest::newRow("empty folder")
            << QStringList{} << QStringList{}
            << QString::fromStdString(ShippedTexts().GetString("DATEI", "32"));
    }
    void loadListOfCompatibleFiles() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QFETCH(QString, note);
        QTemporaryDir folder;
        for (const QString& file : files) {
            const QStringList parts = file.split('=');
            // A name without "=" splits into one part. Opening the file for writing is enough to
            // create it with zero bytes.
            if (parts.size() == 1)
                QFile(folder.filePath(parts[0] + ".cld")).open(QIODevice::WriteOnly);
            else
                WriteProjectFile(folder.filePath(parts[0] + ".cld"), parts[1].toUtf8());
        }
        ProjectState state;
        state.StartUp(2011);
        state.modellFamilie = familie::kTalaList;
        state.uhrTypName = "Tala A2";
        state.kanalAnzahl = 2;
        state.maxPlaetze = 20;
        // The project folder is kept with a trailing slash, which QTemporaryDir leaves out; the
        // expected note below contains that slash too.
        state.projektOrdner = (folder.path() + "/").toStdString();
        QtEditorPort port(ShippedTexts());
        auto editor = MakeEditor(familie::kTalaList, state, ShippedTexts(), port,
                                 DateTime::FromDate(2011, 6, 1));
        QStringList shown;
        // Starts true, so that the check for a disabled OK button fails if the answer never ran.
        bool okEnabledFirst = true;
        QString shownNote;
        AnswerNextModal([&](QWidget* w) {
            auto* list = Child<QListWidget>(w, "fileList");
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            okEnabledFirst = Child<QPushButton>(w, "okButton")->isEnabled();
            auto* label = Child<QLabel>(w, "leftOutLabel");
            // Asks whether the label would show within the dialog. A label hidden on purpose is
            // recorded as an empty note, whatever text it still holds.
            shownNote = label->isVisibleTo(w) ? label->text() : QString();
            Child<QPushButton>(w, "cancelButton")->click();
        });
        YearGrid grid;
        // The dialog was cancelled, so the editor must report that no project was opened.
        QVERIFY(!editor->OpenProject(grid, ""));
        // Puts the names in a fixed order; the order within the list is not what this test checks.
        shown.sort();
        QCOMPARE(shown, listed);
        QCOMPARE(okEnabledFirst, false);
        // The note names the folder listed first.
        QCOMPARE(shownNote, QStringLiteral("Projekte im Ordner ") + folder.path() + "/\n" + note);
    }

    // "Andere Datei…" opens a project file from anywhere: an example of the running clock type
    // opens, one of an unrelated clock type is refused with the reason.
    void otherFileOpensAnExampleOrSaysWhy_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same clock type") << "Mero_2_Bewaesserung.cld" << true;
        QTest::newRow("another clock type") << "Quin_4_Buero.cld" << false;
    }
    void otherFileOpensAnExampleOrSaysWhy() {
        QFETCH(QString, example);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        const CUhrenList catalogue = ReadClockCatalogue(VORLAN_DATA_DIR "/CKG");
        ProjectState state;
        state.StartUp(2011);
        // The running type is Mero 2 in both rows, so the Mero 2 example matches it and the Quin 4
        // example does not.
        state.SetClockType(*catalogue.Find("Mero 2"), "Vorlan Standard");
        // The project folder is empty, so the list has no file to offer and the example can be
        // reached through the other button alone.
        state.projektOrdner = (folder.path() + "/").toStdString();
        state.programmOrdner = VORLAN_DATA_DIR "/";
        QtEditorPort port(ShippedTexts());
        auto editor = MakeEditor(state.modellFamilie, state, ShippedTexts(), port,
                                 DateTime::FromDate(2011, 6, 1));
        const QString examples = VORLAN_DATA_DIR "/examples";
        QString startFolder;
        bool examplesAtHand = false;
        bool nameTaken = false;
        QString message;
        AnswerNextModal([&](QWidget* load) {
            // A file dialog that never gives the file leaves the list open: the test then fails
            // instead of waiting for ever. The timer goes with the list.
            QTimer::singleShot(20000, load, [load] { load->close(); });
            // Armed before the button is clicked below, since that click stays inside the file
            // dialog until the dialog closes.
            AnswerNextModalOf<QFileDialog>([&](QFileDialog* files) {
                startFolder = files->directory().absolutePath();
                examplesAtHand = files->sidebarUrls().contains(QUrl::fromLocalFile(examples));
                if (!opens) {
                    // The refusal appears once the file has been handed over, so its answer has to
                    // be ready before then. It is armed just for the row that expects a refusal.
                    AnswerNextModalOf<QMessageBox>(
                        [&](QMessageBox* box) { message = vorlan::test::TakeMessage(box); });
                }
                const QString path = examples + "/" + example;
                // Typed as a user would: the name field takes an absolute path without waiting
                // for the folder's model, which fills from a thread of its own.
                Child<QLineEdit>(files, "fileNameEdit")->setText(path);
                // Waits up to 10 seconds for the dialog to take the typed path as its one selected
                // file. Comparing QFileInfo objects lets two spellings of the same file count as
                // equal.
                nameTaken = QTest::qWaitFor(
                    [&] {
                        const QStringList chosen = files->selectedFiles();
                        return chosen.size() == 1 && QFileInfo(chosen.front()) == QFileInfo(path);
                    },
                    10000);
                // QFileDialog declares done as protected, so it is called by name through the meta
                // object.
                QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
            });
            Child<QPushButton>(load, "otherButton")->click();
        });
        YearGrid grid;
        const bool opened = editor->OpenProject(grid, "");
        // The dialog starts in the project folder, while the examples are offered in its side bar.
        QCOMPARE(startFolder, folder.path());
        QVERIFY(examplesAtHand);
        QVERIFY(nameTaken);
        QCOMPARE(opened, opens);
        if (opens) {
            QVERIFY(!editor->Entries().empty());
        } else {
            // The reason names the file and both clock types.
            QVERIFY(
                message.startsWith(QString::fromStdString(ShippedTexts().GetString("SLD", "10"))));
            QVERIFY(message.contains(examples + "/" + example));
            QVERIFY(message.contains(QStringLiteral("Quin 4")));
            QVERIFY(message.contains(QStringLiteral("Mero 2")));
        }
    }

    // The list is answered without OK: the double click itself must close the dialog and return
    // the item.
    void loadDialogChoosesOnDoubleClick() {
        QtEditorPort port(ShippedTexts());
        const std::vector<ProjectFileItem> files = {{"eins", "/p/eins.cld"},
                                                    {"zwei", "/p/zwei.cld"}};
        bool okAfterSelection = false;
        AnswerNextModal([&](QWidget* w) {
            auto* list = Child<QListWidget>(w, "fileList");
            // Selecting a row is what enables OK, which is disabled while nothing is chosen.
            list->setCurrentRow(1);
            okAfterSelection = Child<QPushButton>(w, "okButton")->isEnabled();
            QApplication::processEvents();
            const QRect item = list->visualItemRect(list->item(1));
            // An item view receives its mouse events on the viewport, and visualItemRect gives
            // coordinates of that viewport, so the centre can be used as it is.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        });
        const std::optional<ProjectFileItem> chosen =
            port.ChooseProjectFile({"Laden", "Abbrechen", files, {}, "/p/", {}});
        QVERIFY(okAfterSelection);
        QVERIFY(chosen);
        QCOMPARE(chosen->path, std::string("/p/zwei.cld"));
    }

    // The cycle dialog reports a change only when something differs; Cancel changes nothing.
    void cycleDialogChangeDetection_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged OK") << "" << true << false;
        QTest::newRow("cycle 2 switched on") << "box2" << true << true;
        QTest::newRow("pause of cycle 1") << "pause1" << true << true;
        // Cycle 3 is switched off, yet a new time in it still counts as a change.
        QTest::newRow("time of a cleared cycle") << "pulse3" << true << true;
        // The box is switched on before the dialog is rejected, so there is an edit that has to be
        // thrown away.
        QTest::newRow("cancel") << "box2" << false << false;
    }
    void cycleDialogChangeDetection() {
        QFETCH(QString, action);
        QFETCH(bool, accepted);
        QFETCH(bool, changed);
        CZyklus table;
        // The table counts cycles from 0 and the controls count from 1: cycle 0 is shown by
        // pulsePicker1 and pausePicker1.
        table.SetActive(0, true);
        table.SetPulse(0, DateTime::TimeOn1980(0, 0, 30));
        table.SetPause(0, DateTime::TimeOn1980(0, 1, 30));
        // The dialog writes into the table it was given, so a copy is kept to compare with
        // afterwards.
        const CZyklus before = table;
        CycleDialog dialog(table, ShippedTexts());
        QVERIFY(Child<CycleTimeEdit>(&dialog, "pulsePicker1")->isEnabled());
        // The time fields follow their check box: cycle 2 is off, so its fields are disabled until
        // the box is set.
        QVERIFY(!Child<CycleTimeEdit>(&dialog, "pulsePicker2")->isEnabled());
        QCOMPARE(Child<CycleTimeEdit>(&dialog, "pausePicker1")->text(), QString("00:01:30"));
        if (action == "box2") {
            Child<QCheckBox>(&dialog, "cycleBox2")->setChecked(true);
            QVERIFY(Child<CycleTimeEdit>(&dialog, "pausePicker2")->isEnabled());
        } else if (action == "pause1") {
            Child<CycleTimeEdit>(&dialog, "pausePicker1")->setText("00:02:00");
        } else if (action == "pulse3") {
            Child<CycleTimeEdit>(&dialog, "pulsePicker3")->setText("12:00:00");  // beyond range
            // 12:00:00 is held at the upper end of 9:59:59, which is 32400 + 3599 = 35999 seconds.
            QCOMPARE(Child<CycleTimeEdit>(&dialog, "pulsePicker3")->Seconds(), 9 * 3600 + 3599);
        }
        if (accepted)
            dialog.accept();
        else
            dialog.reject();
        QCOMPARE(dialog.Changed(), changed);
        // Compares the table itself, so Changed() cannot report something other than what was
        // written.
        QCOMPARE(!(table == before), changed);
    }

    // A cycle time takes typed digits over the whole field, Backspace and a digit mend one digit,
    // Tab moves on to the next field, the arrows step the section under the cursor; Return ends
    // the dialog with OK and Escape cancels it.
    void cycleDialogTakesTypedTimes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void cycleDialogTakesTypedTimes() {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        CZyklus table;
        table.SetActive(0, true);
        table.SetPulse(0, DateTime::TimeOn1980(0, 0, 30));
        table.SetPause(0, DateTime::TimeOn1980(0, 1, 30));
        CycleDialog dialog(table, ShippedTexts());
        dialog.show();
        // Keyboard focus, and with it the Tab step below, depends on the window being active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* pulse = Child<CycleTimeEdit>(&dialog, "pulsePicker1");
        auto* pause = Child<CycleTimeEdit>(&dialog, "pausePicker1");
        pulse->setFocus(Qt::TabFocusReason);
        // The six digits fill hours, minutes and seconds in turn and step over the colons, which
        // stay in place.
        QTest::keyClicks(pulse, "012345");
        QCOMPARE(pulse->text(), QString("01:23:45"));
        // Backspace takes back the last digit, the 5, and the 7 fills the gap; the other digits
        // stay.
        QTest::keyClick(pulse, Qt::Key_Backspace);
        QTest::keyClick(pulse, Qt::Key_7);
        QCOMPARE(pulse->text(), QString("01:23:47"));
        QTest::keyClick(pulse, Qt::Key_Tab);
        QVERIFY(pause->hasFocus());
        QTest::keyClicks(pause, "0002");  // over 00:01:30 from the start
        QCOMPARE(pause->text(), QString("00:02:30"));
        // In "00:02:30" the minutes are characters 3 and 4, so position 4 lies between their two
        // digits.
        pause->setCursorPosition(4);  // in the minutes
        // One step up and two down: 2, 3, 2, 1 minutes. The pause is back at 00:01:30, where it
        // started.
        QTest::keyClick(pause, Qt::Key_Up);
        QTest::keyClick(pause, Qt::Key_Down);
        QTest::keyClick(pause, Qt::Key_Down);
        QCOMPARE(pause->text(), QString("00:01:30"));
        // Sent to the field and not to the dialog, so the field has to let Return and Escape
        // through.
        QTest::keyClick(pause, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        // OK stores the typed 01:23:47; Escape leaves the first 00:00:30.
        QCOMPARE(table.Pulse(0)->Hour(), accepted ? 1 : 0);
        QCOMPARE(table.Pulse(0)->Second(), accepted ? 47 : 30);
        // Holds for both keys, since the pause was stepped back to its old value.
        QCOMPARE(table.Pause(0)->Minute(), 1);
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(EditorDialogsTest)
#include "editor_dialogs_test.moc"
