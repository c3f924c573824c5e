// The key commands of the main window through the real transfer dialog and the simulated
// adapter: what is written comes back, and nothing is imported from a read that failed.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "datakey/adapter_factory/adapter_factory.h"
#include "datakey/adapter_reset.h"
#include "datakey/i2c_memory.h"
#include "dialogs/key_transfer.h"
#include "models/cancelling_editor_port.h"
#include "support/entry_builder.h"
#include "transfer_test_support.h"

using vorlan::DateTime;
using vorlan::m_felder;
using vorlan::test::Weekly;

namespace {

// Takes what the editor asks beyond messages as cancelled and keeps the messages.
class RecordingEditorPort : public vorlan::CancellingEditorPort {
  public:
    void ShowMessage(const std::string& text, vorlan::MessageIcon) override {
        messages << QString::fromStdString(text);
    }
    bool AskYesNo(const std::string& text, vorlan::MessageIcon icon) override {
        ShowMessage(text, icon);
        return false;
    }
    void Beep() override {}

    // Messages and questions in the order they came. This list is separate from the boxes a
    // BoxCatcher collects, so the tests check both where an import must stay silent.
    QStringList messages;
};

// An open project of a four-channel clock with its editor, transferring through the adapter the
// program made from `adapterChoice`.
struct Project {
    Project(const vorlan::test::TransferInstallation& installation, std::string adapterChoice)
        : installation(installation) {
        std::string error;
        adapter = vorlan::CreateAdapterLibrary(adapterChoice, installation.configuration.deviceName,
                                               error);
        state.StartUp(2011);
        state.modellFamilie = vorlan::familie::kQuin;
        state.kanalAnzahl = 4;
        state.maxPlaetze = 50;
        state.uhrTypCode = 0x1910;
        editor = vorlan::MakeEditor(state.modellFamilie, state, installation.texts, port,
                                    DateTime::FromDate(2011, 6, 21));
    }

    vorlan::CClockEditor& Editor() { return *editor; }
    bool Read() {
        vorlan::QtTransferDialogPort transfer(
            state, installation.texts, installation.configuration, [this] { return adapter.get(); },
            nullptr);
        return vorlan::ReadKeyCommand(editor.get(), transfer);
    }
    void Write() {
        vorlan::QtTransferDialogPort transfer(
            state, installation.texts, installation.configuration, [this] { return adapter.get(); },
            nullptr);
        vorlan::WriteKeyCommand(editor.get(), transfer);
    }

    const vorlan::test::TransferInstallation& installation;
    std::unique_ptr<vorlan::AdapterLibrary> adapter;  // the program's one adapter
    vorlan::ProjectState state;
    RecordingEditorPort port;
    std::unique_ptr<vorlan::CClockEditor> editor;
};

}  // namespace

class KeyTransferTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Vorlan Test"); }

    // Written through the dialog, read back into an empty project: the same entries.
    void writeThenReadBringsTheEntriesBack() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        // The entries differ in channels, days, time and switch state, and the first one covers
        // two channels, so a field mixed up on the way shows in the comparison.
        const std::vector<m_felder> entries = {
            Weekly(vorlan::modus::kSwitch, {0, 2}, {0, 1, 2}, 6, 30, true),
            Weekly(vorlan::modus::kSwitch, {1}, {5, 6}, 22, 15, false),
            Weekly(vorlan::modus::kSwitch, {3}, {4}, 12, 0, true)};
        Project writer(installation, installation.Choice());
        for (const m_felder& entry : entries)
            QVERIFY(writer.Editor().AddEntryRow(entry));
        // Set up before the command, because Write returns only when the transfer is over. Each
        // transfer needs its own call, so it is repeated before the read.
        vorlan::test::DriveNextTransfer();
        writer.Write();
        QVERIFY(QFile::exists(QString::fromStdString(installation.keyFile)));

        // Has a state and an editor of its own and shares only the installation with the writer,
        // so its entries can have come only from the key.
        Project reader(installation, installation.Choice());
        vorlan::test::DriveNextTransfer();
        QVERIFY(reader.Read());
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(reader.port.messages, QStringList());
        const std::vector<m_felder>& back = reader.Editor().Entries();
        // Must stay before the loop: a failing QCOMPARE leaves the test, so back[i] is not reached
        // with an index out of range.
        QCOMPARE(back.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(back[i].kanal, entries[i].kanal);
            QCOMPARE(back[i].tage, entries[i].tage);
            QCOMPARE(back[i].schaltzustand, entries[i].schaltzustand);
            // Only hour and minute are compared, so a difference in the date part of uhrzeit would
            // not fail the test.
            QCOMPARE(back[i].uhrzeit.Hour(), entries[i].uhrzeit.Hour());
            QCOMPARE(back[i].uhrzeit.Minute(), entries[i].uhrzeit.Minute());
        }
        // Three entries take four places. The number matches their channels added up: 2 + 1 + 1 =
        // 4.
        QCOMPARE(reader.state.belegtePlaetze, 4);
    }

    // A key is read only into an empty project; otherwise only the reason is shown.
    void readIntoAProjectWithEntriesOpensNoDialog() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes(true);
        Project reader(installation, installation.Choice());
        QVERIFY(reader.Editor().AddEntryRow(Weekly(vorlan::modus::kSwitch, {0}, {0}, 8, 0, true)));
        // No DriveNextTransfer goes before this call, since no transfer dialog is expected. The
        // single QMessageBox in the list below confirms it.
        QVERIFY(!reader.Read());
        QCOMPARE(boxes.seen, QStringList{"QMessageBox"});
        QCOMPARE(boxes.texts, QStringList{"DBS 11"});
        QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(reader.Editor().RowCount(), 1);
    }

    // A read that failed, a key that cannot be reached and a key without a program add nothing
    // to the project; the dialog tells why before anything reaches the import.
    void nothingIsImportedFromAFailedRead_data() {
        // Appended to the adapter choice of the reading project only; the project that writes the
        // key uses the plain choice.
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("writeFirst");
        // Whether the transfer dialog appears and has to be driven.
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("importMessages");
        // The key holds a proper program here and the dialog runs, so the failure comes from the
        // read alone.
        QTest::newRow("corrupted read")
            << ",corrupt-read=7" << true << true << QStringList{"DBS 20\n(FT_EEPROM_READ_FAILED)"}
            << QStringList();
        QTest::newRow("no key") << ",no-key" << true << false << QStringList{"DBS 7\n<00h>"}
                                << QStringList();
        // Uses the plain adapter, but nothing was written before, so the read finds no program.
        QTest::newRow("blank key") << "" << false << true << QStringList{"DBS 21"} << QStringList();
    }
    void nothingIsImportedFromAFailedRead() {
        QFETCH(QString, options);
        QFETCH(bool, writeFirst);
        QFETCH(bool, opens);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, importMessages);
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        // The writer lives only in this block and is gone before the reader is made.
        if (writeFirst) {
            Project writer(installation, installation.Choice());
            QVERIFY(
                writer.Editor().AddEntryRow(Weekly(vorlan::modus::kSwitch, {0}, {0}, 8, 0, true)));
            vorlan::test::DriveNextTransfer();
            writer.Write();
            QVERIFY(QFile::exists(QString::fromStdString(installation.keyFile)));
        }
        Project reader(installation, installation.Choice(options.toStdString()));
        // Without a key there is no transfer dialog to drive, only the message box.
        if (opens)
            vorlan::test::DriveNextTransfer();
        QVERIFY(!reader.Read());
        QCOMPARE(boxes.texts, shown);
        QCOMPARE(reader.port.messages, importMessages);
        QCOMPARE(reader.Editor().RowCount(), 0);
        // The count of used places is checked beside the rows, so an import that was begun and
        // dropped may not leave places taken.
        QCOMPARE(reader.state.belegtePlaetze, 0);
    }

    // Without an adapter (the program could make none of the choice it started with) the user
    // is told so, and nothing is transferred.
    void noAdapterIsToldAndNothingTransferred() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes(true);
        Project reader(installation, "parallel-port");
        QVERIFY(!reader.adapter);
        QVERIFY(!reader.Read());
        reader.Write();
        QCOMPARE(boxes.seen, (QStringList{"QMessageBox", "QMessageBox"}));
        const QString missing = QString::fromStdString(vorlan::AdapterMessage(
            installation.texts, installation.configuration.deviceName, vorlan::kNoAdapter));
        QCOMPARE(boxes.texts, (QStringList{missing, missing}));
        QCOMPARE(reader.Editor().RowCount(), 0);
    }
};

QTEST_MAIN(KeyTransferTest)
#include "key_transfer_test.moc"
