// The GUI's transfer dialog over the whole USB stack: libftdi1 and libusb against an emulated
// FT232H behind umockdev's testbed, as a user runs it.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "../../dialogs/transfer_test_support.h"
#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/ftdi/libftdi_bus.h"
#include "usb_testbed.h"

using vorlan::CDubser;
using vorlan::TransferMode;
using vorlan::emulator::FtdiUsbDevice;
using vorlan::emulator::MpsseChip;
using vorlan::emulator::UsbAdapterConfig;
using vorlan::emulator::UsbTestbed;

namespace {

constexpr vorlan::WriteChannels kAllChannels = {true, true, true, true};

// Fields left alone keep the config's defaults. The description becomes the `product` attribute of
// the adapter's sysfs entry, the name under which the USB stack sees it.
UsbAdapterConfig Adapter(bool keyPresent) {
    UsbAdapterConfig config;
    config.adapter.description = vorlan::test::kDeviceName;
    config.adapter.chip = vorlan::FtdiChip::FT232H;
    config.adapter.keyPresent = keyPresent;
    return config;
}

}  // namespace

class TransferDialogOverUsbTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // A failure here makes QtTest skip the test functions, which without the preload library
        // would search the machine's real USB bus.
        QVERIFY2(UsbTestbed::Mocked(), "the test needs LD_PRELOAD=libumockdev-preload.so.0");
        QGuiApplication::setApplicationDisplayName("Vorlan Test");
    }
    // QtTest calls this after each test function, failed ones too. The function's dialog and
    // library are destroyed by then, so no adapter vanishes under them.
    void cleanup() { UsbTestbed::Instance().Clear(); }

    // Start, the write and its verification over USB, OK enabled with the success text; the
    // key holds the project's image.
    void writesAndVerifiesTheKey() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        FtdiUsbDevice& device = UsbTestbed::Instance().Plug(Adapter(true));
        vorlan::FtdiAdapterLibrary library(std::make_unique<vorlan::LibftdiBus>());
        vorlan::ProjectState state = vorlan::test::SmallProject();
        // Declared last and so destroyed first, before the state, library and installation handed
        // to it.
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        QVERIFY(dialog.Initialise());
        dialog.show();
        dialog.findChild<QPushButton*>("startButton")->click();
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        // Polls while running the event loop, so the dialog keeps working during the wait. The 20
        // seconds are only an upper limit; the wait ends as soon as OK is enabled.
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 20000);
        QCOMPARE(dialog.findChild<QLabel*>("statusLine")->text(), QString("DBS 9"));
        QCOMPARE(boxes.texts, QStringList());
        const vorlan::DataKeyImage image = vorlan::BuildImage(state, kAllChannels).image;
        bool written = false;
        // The result leaves the lambda in a bool, because a failing QVERIFY inside it would return
        // from the lambda only and the test would go on.
        device.Inspect([&](MpsseChip& chip) {
            // The null check comes first, as the memory can be read only from a present key. Just
            // the first kTransferBytes are compared.
            written = chip.Key() != nullptr &&
                      std::equal(image.begin(), image.begin() + vorlan::kTransferBytes,
                                 chip.Key()->Memory().begin());
        });
        QVERIFY(written);
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Without a key the dialog says so and closes before anything is transferred.
    void aMissingKeyClosesTheDialogWithItsMessage() {
        vorlan::test::TransferInstallation installation;
        vorlan::test::BoxCatcher boxes;
        UsbTestbed::Instance().Plug(Adapter(false));
        vorlan::FtdiAdapterLibrary library(std::make_unique<vorlan::LibftdiBus>());
        vorlan::ProjectState state = vorlan::test::SmallProject();
        CDubser dialog({TransferMode::Write, kAllChannels}, state, installation.texts,
                       installation.configuration, library);
        // Nobody presses Start here, so Run() returns only if the dialog finds the missing key on
        // its own.
        QCOMPARE(dialog.Run(), int(QDialog::Rejected));
        // Comparing the whole list also proves that exactly one box appeared.
        QCOMPARE(boxes.texts, QStringList{"DBS 7\n<00h>"});
    }
};

QTEST_MAIN(TransferDialogOverUsbTest)
#include "transfer_dialog_over_usb.moc"
