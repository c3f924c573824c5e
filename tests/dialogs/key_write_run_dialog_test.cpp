// The transfer dialog writing one key after another: "Nächsten Datenschlüssel schreiben" after
// a verified write, the key taken out and another put in on the simulated adapter, the count in
// the status line and the write log beside the project.

#include <QLabel>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "resources/file_io.h"
#include "resources/ini_file.h"
#include "transfer_test_support.h"

using vorlan::CDubser;
using vorlan::TransferMode;

// Takes the transfer dialog through two keys and into the wait for a third. The dialog is shown
// without blocking, so the test clicks its buttons directly and lets the event loop run in the
// QTRY checks until the dialog has caught up. The simulated key is a file: renaming it takes the
// key out, and creating an empty one puts a blank key in. Lamp, status line and buttons show the
// progress, and the log is read back from disk after each write.
class KeyWriteRunDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void writesCountsAndLogsKeyAfterKey() {
        vorlan::test::TransferInstallation installation;
        const std::string strings = installation.Path("INI/STRINGS.TXT");
        for (const auto& [section, key, value] : {std::tuple{"SERIE", "1", "Naechster"},
                                                  {"SERIE", "2", "%d geprueft"},
                                                  {"SERIE", "3", "Schluessel %d einstecken"},
                                                  {"PROTOKOLL", "1", "Kopf"},
                                                  {"PROTOKOLL", "2", "geprueft"}})
            vorlan::WriteIniValue(strings, section, key, value);
        // The strings are on disk before the texts are pointed at their folder, so reading them
        // from here on finds the new sections.
        installation.texts.SetIniFolder(installation.Path("INI/"));
        std::ofstream(installation.keyFile, std::ios::binary).close();  // a blank key
        auto sim = installation.Sim(",removable");
        vorlan::test::BoxCatcher boxes;

        vorlan::ProjectState state;
        state.StartUp(2011);
        state.uhrTypCode = 0x1910;
        state.uhrTypName = "Quin 4";
        vorlan::_SCData entry;
        entry.uhrzeit = vorlan::DateTime::TimeOnDayZero(6, 30, 0);
        entry.tage[0] = 1;
        state.kanalListen[0].AddEntry(entry);
        const std::string projects = installation.Path("projects");
        std::filesystem::create_directories(projects);
        state.projektPfad = projects + "/halle.cld";
        // Differs from the folder of the project file, so a log written here instead of beside the
        // project would be missed below.
        state.projektOrdner = installation.Path("other/");

        // Declared after the adapter, the state and the box catcher, so it is destroyed before
        // them.
        CDubser dialog({TransferMode::Write, {true, true, true, true}}, state, installation.texts,
                       installation.configuration, *sim);
        QVERIFY(dialog.Initialise());
        dialog.show();
        auto* next = dialog.findChild<QPushButton*>("nextKeyButton");
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        auto* status = dialog.findChild<QLabel*>("statusLine");
        QVERIFY(next && ok && status);
        QVERIFY(!next->isVisible());

        dialog.findChild<QPushButton*>("startButton")->click();
        QTRY_VERIFY(ok->isEnabled());
        QVERIFY(next->isVisible());
        QVERIFY(next->isEnabled());
        QCOMPARE(next->text(), QString("Naechster"));
        const std::string log = projects + "/Schreibprotokoll.csv";
        std::string written;
        QCOMPARE(vorlan::ReadFileBytes(log, written), vorlan::ReadStatus::Ok);
        QVERIFY(written.starts_with("Kopf\r\n"));

        // One key is verified, so the dialog asks for number 2 and blocks a further click while it
        // waits.
        next->click();
        QCOMPARE(status->text(), QString("Schluessel 2 einstecken"));
        QVERIFY(!next->isEnabled());
        std::filesystem::rename(installation.keyFile, installation.keyFile + ".1");
        auto* red = dialog.findChild<vorlan::CLed*>("redLamp");
        // The dialog has to notice the empty slot before the new file appears. Without this wait
        // the exchange could pass unseen, as no events run between the two file operations.
        QTRY_COMPARE(red->CellColumn(), int(vorlan::kLampGrey));
        std::ofstream(installation.keyFile, std::ios::binary).close();
        // Nothing is clicked here: the second write starts when the new key is found.
        QTRY_COMPARE(status->text(), QString("2 geprueft"));
        QTRY_VERIFY(ok->isEnabled());
        QCOMPARE(vorlan::ReadFileBytes(log, written), vorlan::ReadStatus::Ok);
        // One heading and one row for each of the two keys; the heading is not repeated.
        QCOMPARE(std::count(written.begin(), written.end(), '\n'), 3);
        QVERIFY(written.find(";" + state.projektPfad + ";Quin 4;2;geprueft;") != std::string::npos);

        // Left while it waits for a third key: the wait ends with the dialog.
        next->click();
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.texts, QStringList());
    }
};

QTEST_MAIN(KeyWriteRunDialogTest)
#include "key_write_run_dialog_test.moc"
