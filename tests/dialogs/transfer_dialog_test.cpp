// The transfer dialog on the simulated adapter: its states, the faults it reports and what it
// refuses while a transfer runs.

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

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

// A project with one compiled weekly record on each channel.
vorlan::ProjectState SmallProject() {
    vorlan::ProjectState state;
    state.StartUp(2011);
    state.uhrTypCode = 0x1910;
    for (std::size_t k = 0; k < vorlan::kChannels; ++k) {
        vorlan::_SCData entry;
        entry.uhrzeit = vorlan::DateTime::TimeOnDayZero(6 + static_cast<int>(k), 30, 0);
        entry.tage[k] = 1;
        state.kanalListen[k].AddEntry(entry);
    }
    return state;
}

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

QTimer* ProgressTimer(CDubser& dialog) {
    return dialog.findChild<QTimer*>("progressTimer");
}

}  // namespace

class TransferDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Vorlan Test"); }

    // Idle with a key, running, finished: lamps, OK, status line and progress follow the
    // transfer; while it runs OK, Cancel, the close box, Escape and a second start change
    // nothing.
    void writeGoesThroughItsStatesAndRefusesToBeLeftWhileRunning() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto sim = installation.Sim();
        ObservedLibrary library(*sim);
        vorlan::ProjectState state = SmallProject();
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        QVERIFY(dialog.Initialise());
        QCOMPARE(library.opens.load(), 1);  // the key was probed
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Vorlan Test"));
        QCOMPARE(Button(dialog, "startButton")->text(), QString("DBS 2"));
        QCOMPARE(Button(dialog, "okButton")->text(), QString("ALL 1"));
        QCOMPARE(Button(dialog, "cancelButton")->text(), QString("ALL 2"));
        QVERIFY(!dialog.findChild<QCheckBox*>("verifyBox")->isVisible());
        Shown idle = Look(dialog);
        CompareLamps(idle, vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!idle.okEnabled);
        QCOMPARE(idle.status, QString());

        library.Close();
        ProgressTimer(dialog)->setInterval(1);
        Button(dialog, "startButton")->click();
        Shown running = Look(dialog);
        CompareLamps(running, vorlan::kLampGrey, vorlan::kLampBright);
        QVERIFY(!running.okEnabled);
        QCOMPARE(running.status, QString("DBS 13"));
        auto* bar = dialog.findChild<QProgressBar*>("progressBar");
        QTRY_VERIFY(bar->value() > 5);

        state.astroListeFlag = 1;
        const int before = bar->value();
        Button(dialog, "startButton")->click();
        QVERIFY(bar->value() >= before);  // a second start would have set the bar back to 0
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
        QTRY_VERIFY(!ProgressTimer(dialog)->isActive());
        Shown finished = Look(dialog);
        CompareLamps(finished, vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(finished.okEnabled);
        QCOMPARE(finished.status, QString("DBS 9"));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(library.opens.load(), 2);  // one transfer

        Button(dialog, "okButton")->click();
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
        vorlan::ProjectState state = SmallProject();
        state.adapterVariante = 1;
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        ProgressTimer(dialog)->setInterval(1);
        library.failPins = true;
        Button(dialog, "startButton")->click();
        QTRY_VERIFY(!ProgressTimer(dialog)->isActive());
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.value(0), QString("Fehler FT_Open (FT_DEVICE_NOT_FOUND)"));
        QCOMPARE(boxes.texts.value(1), QString("Fehler FT_Open (FT_DEVICE_NOT_FOUND)"));
        QTRY_VERIFY(Button(dialog, "okButton")->isEnabled());
        library.failPins = false;
        Button(dialog, "okButton")->click();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Every fault ends in a message and never in the success text: a missing or doubled
    // adapter and a missing key close the dialog at once; a refused page, a corrupted write
    // and a corrupted read end the transfer with the failure, the red lamp and OK disabled.
    void faultsEndInAClearMessage_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        const int read = int(TransferMode::Read);
        const int write = int(TransferMode::Write);
        const QString name = QString::fromStdString(vorlan::test::kDeviceName);
        QTest::newRow("no adapter")
            << ",no-adapter" << read << false << "DBS 3 <" + name + ">\nDBS 4";
        QTest::newRow("two adapters")
            << ",two-adapters" << write << false << "DBS 5 <" + name + ">\nDBS 6";
        QTest::newRow("no key") << ",no-key" << read << false << "DBS 7 <00h>";
        QTest::newRow("refused page")
            << ",nack-page=3" << write << true << "DBS 18 (FT_EEPROM_WRITE_FAILED)";
        QTest::newRow("corrupted write") << ",corrupt-write=1600" << write << true << "DBS 19";
        QTest::newRow("corrupted read")
            << ",corrupt-read=7" << read << true << "DBS 20 (FT_EEPROM_READ_FAILED)";
    }
    void faultsEndInAClearMessage() {
        QFETCH(QString, options);
        QFETCH(int, mode);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim(options.toStdString());
        vorlan::ProjectState state = SmallProject();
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
        ProgressTimer(dialog)->setInterval(1);
        Button(dialog, "startButton")->click();
        QTRY_VERIFY(!ProgressTimer(dialog)->isActive());
        QTRY_COMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        const Shown failed = Look(dialog);
        CompareLamps(failed, vorlan::kLampBright, vorlan::kLampGrey);
        QVERIFY(!failed.okEnabled);
        QCOMPARE(failed.status, message);
        if (TransferMode(mode) == TransferMode::Read)
            QCOMPARE(dialog.Image(), vorlan::EmptyImage());  // nothing read to import
        Button(dialog, "cancelButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A write whose records do not all fit asks first; No writes nothing and the dialog stays
    // idle.
    void writeLeavingRecordsOutAsksFirst() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        auto library = installation.Sim();
        vorlan::ProjectState state = SmallProject();
        for (int i = 0; i < vorlan::SlotCapacity(false); ++i)
            state.kanalListen[0].AddEntry(vorlan::_SCData{});
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, *library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        Button(dialog, "startButton")->click();
        QCOMPARE(boxes.texts, QStringList{"DBS 17 4"});  // four records over the capacity
        QVERIFY(!ProgressTimer(dialog)->isActive());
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
        vorlan::ProjectState state = SmallProject();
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
        vorlan::ProjectState state = SmallProject();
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
