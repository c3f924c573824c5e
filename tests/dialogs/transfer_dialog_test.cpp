// The transfer dialog on the simulated adapter: its states, the faults it reports and what it
// refuses while a transfer runs.

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>

#include "../datakey/gated_library.h"
#include "controls/led.h"
#include "dialogs/transfer_dialog.h"
#include "transfer_test_support.h"

using vorlan::CDubser;
using vorlan::TransferMode;
using vorlan::TransferRequest;

namespace {

constexpr vorlan::WriteChannels kAllChannels = {true, true, true, true};

// The simulated adapter behind a gate, counting the opens of its I2C side; its pin-state
// sequences fail while `failPins` is set.
class ObservedLibrary : public vorlan::test::GatedLibrary {
  public:
    using GatedLibrary::GatedLibrary;
    vorlan::FtStatus OpenDevice(const std::string& name, std::uint32_t location,
                                vorlan::AdapterHandle& handle) override {
        ++opens;
        return GatedLibrary::OpenDevice(name, location, handle);
    }
    vorlan::FtStatus PinOpen(std::uint32_t index, vorlan::AdapterHandle& handle) override {
        if (failPins)
            return vorlan::FT_DEVICE_NOT_FOUND;
        return GatedLibrary::PinOpen(index, handle);
    }
    std::atomic<int> opens = 0;
    std::atomic<bool> failPins = false;
};

// What the dialog shows: each lamp's cell and column, OK, the status line.
struct Shown {
    int redTop, redColumn, greenTop, greenColumn;
    bool okEnabled;
    QString status;
};

Shown Look(CDubser& dialog) {
    auto* red = dialog.findChild<vorlan::CLed*>("redLamp");
    auto* green = dialog.findChild<vorlan::CLed*>("greenLamp");
    return {red->CellTop(),
            red->CellColumn(),
            green->CellTop(),
            green->CellColumn(),
            dialog.findChild<QPushButton*>("okButton")->isEnabled(),
            dialog.findChild<QLabel*>("statusLine")->text()};
}

// The red lamp is the large red cell (row 4), the green one the large green cell (row 5).
void CompareLamps(const Shown& shown, int redColumn, int greenColumn) {
    QCOMPARE(shown.redTop, 64);
    QCOMPARE(shown.greenTop, 80);
    QCOMPARE(shown.redColumn, redColumn);
    QCOMPARE(shown.greenColumn, greenColumn);
}

QPushButton* Button(CDubser& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

QProgressBar* Bar(CDubser& dialog) {
    return dialog.findChild<QProgressBar*>("progressBar");
}

// The project's image on the key, with block 3 damaged when `damaged` is set.
void WriteKey(const std::string& keyFile, bool damaged) {
    vorlan::ProjectState state = vorlan::test::SmallProject();
    vorlan::DataKeyImage image = vorlan::BuildImage(state, kAllChannels).image;
    if (damaged)
        image[vorlan::kRecordBlocks[3].offset] ^= 0x10;
    QFile file(QString::fromStdString(keyFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(image.data()), vorlan::kTransferBytes);
}

}  // namespace

class TransferDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Vorlan Test"); }

    // Idle with a key, running, finished: lamps, OK, status line and progress follow the
    // transfer; while it runs OK, Cancel, the close box, Escape and a second start change
    // nothing. After success OK is the default button with the focus: Return leaves.
    void writeGoesThroughItsStatesAndRefusesToBeLeftWhileRunning() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto sim = installation.Sim();
        ObservedLibrary library(*sim);
        vorlan::ProjectState state = vorlan::test::SmallProject();
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        // A failing check must not leave the worker held at the gate while the dialog waits
        // for it.
        const auto openGate = qScopeGuard([&library] { library.Open(); });
        QVERIFY(dialog.Initialise());
        QCOMPARE(library.opens.load(), 1);  // the key was probed
        dialog.show();
        // The title says what the dialog does, as its start button does.
        QCOMPARE(dialog.windowTitle(), QString("DBS 2"));
        QCOMPARE(Button(dialog, "startButton")->text(), QString("DBS 2"));
        QCOMPARE(Button(dialog, "okButton")->text(), QString("ALL 1"));
        QCOMPARE(Button(dialog, "cancelButton")->text(), QString("ALL 2"));
        QVERIFY(!dialog.findChild<QCheckBox*>("verifyBox")->isVisible());
        Shown idle = Look(dialog);
        CompareLamps(idle, vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!idle.okEnabled);
        QCOMPARE(idle.status, QString());

        library.Close();
        Button(dialog, "startButton")->click();
        Shown running = Look(dialog);
        CompareLamps(running, vorlan::kLampGrey, vorlan::kLampBright);
        QVERIFY(!running.okEnabled);
        QCOMPARE(running.status, QString("DBS 13"));
        QCOMPARE(Bar(dialog)->value(), 0);
        // Start and Cancel, which do nothing now, look it.
        QVERIFY(!Button(dialog, "startButton")->isEnabled());
        QVERIFY(!Button(dialog, "cancelButton")->isEnabled());

        state.astroListeFlag = 1;
        Button(dialog, "startButton")->click();
        Button(dialog, "okButton")->setEnabled(true);  // even an enabled OK must not leave
        Button(dialog, "okButton")->click();
        Button(dialog, "okButton")->setEnabled(false);
        Button(dialog, "cancelButton")->click();
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(state.astroListeFlag, 1);
        QCOMPARE(Look(dialog).status, QString("DBS 13"));

        library.Open();
        QTRY_VERIFY(Look(dialog).okEnabled);
        Shown finished = Look(dialog);
        CompareLamps(finished, vorlan::kLampBright, vorlan::kLampGrey);
        QCOMPARE(finished.status, QString("DBS 9"));
        QCOMPARE(Bar(dialog)->value(), 100);
        QVERIFY(Button(dialog, "startButton")->isEnabled());
        QVERIFY(Button(dialog, "cancelButton")->isEnabled());
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(library.opens.load(), 2);  // one transfer
        QVERIFY(Button(dialog, "okButton")->isDefault());
        QCOMPARE(dialog.focusWidget(), Button(dialog, "okButton"));

        // Another transfer from the finished state: OK waits for its outcome again.
        library.Close();
        Button(dialog, "startButton")->click();
        CompareLamps(Look(dialog), vorlan::kLampGrey, vorlan::kLampBright);
        QVERIFY(!Look(dialog).okEnabled);
        QVERIFY(Button(dialog, "startButton")->isDefault());
        library.Open();
        QTRY_VERIFY(Look(dialog).okEnabled);
        QCOMPARE(library.opens.load(), 3);

        state.astroListeFlag = 1;  // OK leaves it, unlike Cancel
        QTest::keyClick(Button(dialog, "okButton"), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state.astroListeFlag, 1);
    }

    // The second adapter sets its lines from the worker; when that fails, the worker's message
    // is shown on the user-interface thread (a box made on the worker would abort the test)
    // and the worker waits for it to be answered before it ends.
    void workerMessagesAreShownOnTheUserInterfaceThread() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto sim = installation.Sim();
        ObservedLibrary library(*sim);
        vorlan::ProjectState state = vorlan::test::SmallProject();
        state.adapterVariante = 1;
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        library.failPins = true;
        Button(dialog, "startButton")->click();
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.value(0), QString("Fehler FT_Open (FT_DEVICE_NOT_FOUND)"));
        QCOMPARE(boxes.texts.value(1), QString("Fehler FT_Open (FT_DEVICE_NOT_FOUND)"));
        QTRY_VERIFY(Button(dialog, "okButton")->isEnabled());
        library.failPins = false;
        Button(dialog, "okButton")->click();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Every fault ends in a message and never in the success text: a missing or doubled
    // adapter and a missing key close the dialog at once; a refused page (also half-way
    // through a write that takes bus time), a corrupted write, a corrupted read, a blank key
    // and a damaged one end the transfer with the failure, the red lamp, the bar at 0 and OK
    // disabled. Adapter codes stand on a second line, out of the status line.
    void faultsEndInAClearMessage_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        const int read = int(TransferMode::Read);
        const int write = int(TransferMode::Write);
        const QString name = QString::fromStdString(vorlan::test::kDeviceName);
        QTest::newRow("no adapter")
            << ",no-adapter" << read << "" << false << "DBS 3 <" + name + ">\nDBS 4";
        QTest::newRow("two adapters")
            << ",two-adapters" << write << "" << false << "DBS 5 <" + name + ">\nDBS 6";
        QTest::newRow("no key") << ",no-key" << read << "" << false << "DBS 7\n<00h>";
        QTest::newRow("refused page")
            << ",nack-page=3" << write << "" << true << "DBS 18\n(FT_EEPROM_WRITE_FAILED)";
        QTest::newRow("refused page with bus time") << ",nack-page=20,bus-khz=400" << write << ""
                                                    << true << "DBS 18\n(FT_EEPROM_WRITE_FAILED)";
        QTest::newRow("corrupted write")
            << ",corrupt-write=1600" << write << "" << true << "DBS 19";
        QTest::newRow("corrupted read")
            << ",corrupt-read=7" << read << "written" << true << "DBS 20\n(FT_EEPROM_READ_FAILED)";
        QTest::newRow("blank key") << "" << read << "" << true << "DBS 21";
        QTest::newRow("damaged key") << "" << read << "damaged" << true << "DBS 15 3";
    }
    void faultsEndInAClearMessage() {
        QFETCH(QString, options);
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        if (!key.isEmpty())
            WriteKey(installation.keyFile, key == "damaged");
        auto library = installation.Sim(options.toStdString());
        vorlan::ProjectState state = vorlan::test::SmallProject();
        CDubser dialog({TransferMode(mode), kAllChannels}, state, installation.texts,
                       installation.configuration, *library);
        if (!opens) {
            QCOMPARE(dialog.Run(), int(QDialog::Rejected));
            QCOMPARE(boxes.texts, QStringList{message});
            QVERIFY(!dialog.isVisible());
            return;
        }
        QVERIFY(dialog.Initialise());
        dialog.show();
        Button(dialog, "startButton")->click();
        QTRY_COMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QTRY_COMPARE(Look(dialog).redColumn, int(vorlan::kLampBright));
        const Shown failed = Look(dialog);
        CompareLamps(failed, vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!failed.okEnabled);
        QCOMPARE(failed.status, message.section('\n', 0, 0));
        QCOMPARE(Bar(dialog)->value(), 0);
        if (TransferMode(mode) == TransferMode::Read)
            QCOMPARE(dialog.Image(), vorlan::EmptyImage());  // nothing read to import
        Button(dialog, "cancelButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // With bus time the bar rises step by step to 100 while the worker writes and reads back;
    // the end is announced only after the last byte, and a read follows the same way.
    void progressFollowsTheTransfer() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim(",bus-khz=400");
        vorlan::ProjectState state = vorlan::test::SmallProject();
        for (const TransferMode mode : {TransferMode::Write, TransferMode::Read}) {
            CDubser dialog({mode, kAllChannels}, state, installation.texts,
                           installation.configuration, *library);
            QVERIFY(dialog.Initialise());
            dialog.show();
            QList<int> values;
            QStringList statusAtValue;
            connect(Bar(dialog), &QProgressBar::valueChanged, this, [&](int value) {
                values << value;
                statusAtValue << Look(dialog).status;
            });
            Button(dialog, "startButton")->click();
            QTRY_VERIFY_WITH_TIMEOUT(Look(dialog).okEnabled, 20000);
            QVERIFY(std::is_sorted(values.begin(), values.end()));
            QCOMPARE(values.back(), 100);
            QVERIFY(values.size() >= (mode == TransferMode::Write ? 20 : 2));
            // Still the running text when the bar reached its end.
            QCOMPARE(statusAtValue.back(),
                     QString(mode == TransferMode::Write ? "DBS 13" : "DBS 12"));
            QCOMPARE(Look(dialog).status,
                     QString(mode == TransferMode::Write ? "DBS 9" : "DBS 10"));
            QCOMPARE(boxes.texts, QStringList());
            Button(dialog, "okButton")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    // Leaving a successful read without OK asks whether to take the program read: the
    // catcher's answer is No, so the dialog ends with cancel.
    void leavingAReadWithoutOkAsks() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        WriteKey(installation.keyFile, false);
        auto library = installation.Sim();
        vorlan::ProjectState state = vorlan::test::SmallProject();
        CDubser dialog({TransferMode::Read, {}}, state, installation.texts,
                       installation.configuration, *library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        Button(dialog, "startButton")->click();
        QTRY_VERIFY(Look(dialog).okEnabled);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_COMPARE(boxes.texts, QStringList{"DBS 23"});
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A write whose records do not all fit asks first; No writes nothing and the dialog stays
    // idle.
    void writeLeavingRecordsOutAsksFirst() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim();
        vorlan::ProjectState state = vorlan::test::SmallProject();
        for (int i = 0; i < vorlan::SlotCapacity(false); ++i)
            state.kanalListen[0].AddEntry(vorlan::_SCData{});
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, *library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        Button(dialog, "startButton")->click();
        QCOMPARE(boxes.texts, QStringList{"DBS 17 4"});  // four records over the capacity
        QCOMPARE(boxes.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
        CompareLamps(Look(dialog), vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!QFile::exists(QString::fromStdString(installation.keyFile)));
    }

    // A write of no records at all asks first: it would erase the key's program. No writes
    // nothing.
    void writeOfNoRecordsAsksFirst() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim();
        vorlan::ProjectState state = vorlan::test::SmallProject();
        CDubser dialog({TransferMode::Write, {}}, state, installation.texts,
                       installation.configuration, *library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        Button(dialog, "startButton")->click();
        QCOMPARE(boxes.texts, QStringList{"DBS 22"});
        QCOMPARE(boxes.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
        CompareLamps(Look(dialog), vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!QFile::exists(QString::fromStdString(installation.keyFile)));
    }

    // Cancel and the close box reset the adapter and clear the astro list flag; Escape only
    // leaves.
    void leavingAnIdleDialog_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("astroListeFlag");
        QTest::newRow("cancel") << "cancel" << 0;
        QTest::newRow("close box") << "close" << 0;
        QTest::newRow("escape") << "escape" << 1;
    }
    void leavingAnIdleDialog() {
        QFETCH(QString, how);
        QFETCH(int, astroListeFlag);
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim();
        vorlan::ProjectState state = vorlan::test::SmallProject();
        state.astroListeFlag = 1;
        CDubser dialog({TransferMode::Read, {}}, state, installation.texts,
                       installation.configuration, *library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        QCOMPARE(Button(dialog, "startButton")->text(), QString("DBS 1"));
        if (how == "cancel")
            Button(dialog, "cancelButton")->click();
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(int(state.astroListeFlag), astroListeFlag);
        QCOMPARE(boxes.texts, QStringList());
    }

    // The picture of the mode and adapter kind is shown when the installation has it; without
    // it the dialog shows none and still works.
    void pictureOnlyWhenInstalled_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("adapterVariante");
        QTest::addColumn<bool>("shown");
        QTest::newRow("standard write") << int(TransferMode::Write) << false << true;
        QTest::newRow("second adapter read") << int(TransferMode::Read) << true << true;
        QTest::newRow("standard read, no file") << int(TransferMode::Read) << false << false;
    }
    void pictureOnlyWhenInstalled() {
        QFETCH(int, mode);
        QFETCH(bool, adapterVariante);
        QFETCH(bool, shown);
        vorlan::test::TransferInstallation installation;
        QDir().mkpath(QString::fromStdString(installation.Path("PIC")));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const char* name : {"Splash5.bmp", "Splash2.bmp"})
            QVERIFY(picture.save(QString::fromStdString(installation.Path("PIC/") + name)));
        auto library = installation.Sim();
        vorlan::ProjectState state = vorlan::test::SmallProject();
        state.adapterVariante = adapterVariante ? 1 : 0;
        CDubser dialog({TransferMode(mode), kAllChannels}, state, installation.texts,
                       installation.configuration, *library);
        auto* label = dialog.findChild<QLabel*>("pictureLabel");
        QCOMPARE(!label->pixmap().isNull(), shown);
        if (shown)
            QCOMPARE(label->pixmap().toImage().pixelColor(20, 15), QColor(Qt::darkCyan));
    }
};

QTEST_MAIN(TransferDialogTest)
#include "transfer_dialog_test.moc"
