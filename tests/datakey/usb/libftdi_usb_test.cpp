// The adapter code that real adapters run (libftdi1, libusb, LibftdiBus, the I2C master, CI2c
// and the transfer sequence) against emulated FTDI chips behind umockdev's testbed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "../fake_transfer_view.h"
#include "../test_images.h"
#include "datakey/adapter_reset.h"
#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/ftdi/libftdi_bus.h"
#include "datakey/i2c_memory.h"
#include "datakey/transfer_sequence.h"
#include "support/scripted_user.h"
#include "usb_testbed.h"

namespace vorlan {
namespace {

using emulator::FtdiUsbDevice;
using emulator::MpsseChip;
using emulator::UsbAdapterConfig;
using emulator::UsbTestbed;
using namespace std::chrono_literals;

const std::string kName = "Vorlan USB Adapter";

UsbAdapterConfig Adapter(FtdiChip chip = FtdiChip::FT232H, std::string name = kName) {
    UsbAdapterConfig config;
    config.adapter.description = std::move(name);
    config.adapter.chip = chip;
    return config;
}

std::vector<std::string> Faults(FtdiUsbDevice& device) {
    std::vector<std::string> faults;
    device.Inspect([&](MpsseChip& chip) { faults = chip.Faults(); });
    return faults;
}

class LibftdiUsbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UsbTestbed::Mocked()) << "the test needs LD_PRELOAD=libumockdev-preload.so.0";
    }
    void TearDown() override { UsbTestbed::Instance().Clear(); }

    FtdiUsbDevice& Plug(UsbAdapterConfig config) {
        return UsbTestbed::Instance().Plug(std::move(config));
    }
    // A library of its own for each case, as each operation of the program has: libusb sees
    // the adapters plugged in since the last one at once.
    void Renew() { library = std::make_unique<FtdiAdapterLibrary>(std::make_unique<LibftdiBus>()); }
    CI2c MakeI2c() {
        CI2c i2c(*library, port);
        i2c.SetAckTimeout(kTransferAckTimeoutMs);
        return i2c;
    }
    // A write of the image through the transfer sequence, as the dialog and the command line
    // run it.
    TransferOutcome WriteThroughTheSequence(test::FakeTransferView& view) {
        TransferSequence sequence(*library, view, texts, {TransferMode::Write, kName, false});
        if (!sequence.Initialise())
            return {TransferOutcome::Kind::WriteFailed, sequence.InitialisationStatus(), {}};
        EXPECT_TRUE(sequence.StartWrite(test::RealImage()));
        sequence.Wait();
        return sequence.Outcome();
    }

    std::unique_ptr<FtdiAdapterLibrary> library =
        std::make_unique<FtdiAdapterLibrary>(std::make_unique<LibftdiBus>());
    test::ScriptedUser port;
    CVermischtes texts;
};

// Found by the product string: one, none, another name, two carrying the name, a device whose
// strings cannot be read and one whose device file the user may not open.
TEST_F(LibftdiUsbTest, FindsTheAdapterByItsName) {
    UsbAdapterConfig broken = Adapter();
    broken.stringsReadable = false;
    UsbAdapterConfig locked = Adapter();
    locked.nodeAccessible = false;
    struct Case {
        const char* what;
        std::vector<UsbAdapterConfig> adapters;
        int expected;
    };
    const Case cases[] = {
        {"none", {}, kNoAdapter},
        {"one", {Adapter()}, 0},
        {"another name first", {Adapter(FtdiChip::FT2232H, "Dual RS232-HS"), Adapter()}, 1},
        {"only another name", {Adapter(FtdiChip::FT4232H, "Quad RS232-HS")}, kNoAdapter},
        {"two", {Adapter(), Adapter(FtdiChip::FT2232D)}, kSeveralAdapters},
        {"strings unreadable", {broken}, kAdapterNameUnreadable},
        {"no access", {locked}, kAdapterNameUnreadable},
    };
    for (const Case& c : cases) {
        for (const UsbAdapterConfig& config : c.adapters)
            Plug(config);
        Renew();
        emulator::WithoutFileOverride asUser;
        CI2c i2c(*library, port);
        EXPECT_EQ(i2c.FindDevice(kName), c.expected) << c.what;
        UsbTestbed::Instance().Clear();
    }
    std::string text;
    library->GetErrorText("EN", FT_DEVICE_NOT_OPENED, text);
    EXPECT_THAT(text, ::testing::HasSubstr("udev rule")) << text;
}

// A whole image written page by page, verified and read back on each chip kind, with the
// clock each chip gives at divisor 30 and no bus fault.
TEST_F(LibftdiUsbTest, WritesAndReadsBackAnImageOnEveryChip) {
    struct Case {
        FtdiChip chip;
        std::uint32_t frequency;
    };
    const Case cases[] = {{FtdiChip::FT2232D, 193548},
                          {FtdiChip::FT2232H, 129032},
                          {FtdiChip::FT4232H, 129032},
                          {FtdiChip::FT232H, 129032}};
    const DataKeyImage image = test::RealImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chip " << static_cast<int>(c.chip));
        FtdiUsbDevice& device = Plug(Adapter(c.chip));
        Renew();
        CI2c i2c = MakeI2c();
        ASSERT_EQ(i2c.FindDevice(kName), 0);
        std::string name;
        ASSERT_EQ(i2c.Open(0, name), FT_OK);
        EXPECT_EQ(name, kName);
        EXPECT_EQ(i2c.ClockFrequency(), c.frequency);
        EXPECT_EQ(i2c.Probe(0), FT_OK);
        ASSERT_EQ(i2c.PageWrite(test::Transferred(image), kTransferPageSize), FT_OK);
        std::vector<std::uint8_t> readBack(kTransferBytes);
        ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
        EXPECT_TRUE(std::equal(readBack.begin(), readBack.end(), image.begin()));
        EXPECT_EQ(i2c.Close(), FT_OK);
        device.Inspect([&](MpsseChip& chip) {
            ASSERT_NE(chip.Key(), nullptr);
            EXPECT_TRUE(std::equal(image.begin(), image.begin() + kTransferBytes,
                                   chip.Key()->Memory().begin()));
            EXPECT_EQ(chip.Key()->PageWrites().size(), 53u);
        });
        EXPECT_THAT(Faults(device), ::testing::IsEmpty());
        UsbTestbed::Instance().Clear();
    }
}

// With the kernel's ftdi_sio driver bound, libftdi detaches it from the interface and opens
// the adapter all the same.
TEST_F(LibftdiUsbTest, OpensWithAndWithoutABoundKernelDriver) {
    for (const bool bound : {false, true}) {
        UsbAdapterConfig config = Adapter();
        config.kernelDriverBound = bound;
        FtdiUsbDevice& device = Plug(config);
        Renew();
        CI2c i2c = MakeI2c();
        std::string name;
        EXPECT_EQ(i2c.Open(0, name), FT_OK) << bound;
        EXPECT_EQ(i2c.Probe(0), FT_OK) << bound;
        EXPECT_EQ(i2c.Close(), FT_OK) << bound;
        EXPECT_GE(device.Counts().opens, 1) << bound;
        UsbTestbed::Instance().Clear();
    }
}

// Every fault of real hardware ends the transfer as a failure, never as a success.
TEST_F(LibftdiUsbTest, EveryHardwareFaultIsReportedAsAFailure) {
    using Kind = TransferOutcome::Kind;
    UsbAdapterConfig noKey = Adapter();
    noKey.adapter.keyPresent = false;
    UsbAdapterConfig refusedPage = Adapter();
    refusedPage.adapter.keyFaults.refusedPage = 7;
    UsbAdapterConfig weakByte = Adapter(FtdiChip::FT2232D);
    weakByte.adapter.keyFaults.weakByte = 1000;
    UsbAdapterConfig unplugged = Adapter();
    unplugged.unplugAfterTransfers = 40;
    UsbAdapterConfig locked = Adapter();
    locked.nodeAccessible = false;
    struct Case {
        const char* what;
        UsbAdapterConfig config;
        Kind kind;
        FtStatus status;
    };
    const Case cases[] = {
        {"no key", noKey, Kind::WriteFailed, FT_EEPROM_NOT_PRESENT},
        {"refused page", refusedPage, Kind::WriteFailed, FT_EEPROM_WRITE_FAILED},
        {"weak byte", weakByte, Kind::VerifyFailed, FT_OK},
        {"unplugged", unplugged, Kind::WriteFailed, FT_IO_ERROR},
        {"no access", locked, Kind::WriteFailed, FT_DEVICE_NOT_OPENED},
    };
    for (const Case& c : cases) {
        Plug(c.config);
        Renew();
        emulator::WithoutFileOverride asUser;
        test::FakeTransferView view;
        const TransferOutcome outcome = WriteThroughTheSequence(view);
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_FALSE(view.OkEnabled()) << c.what;
        UsbTestbed::Instance().Clear();
    }
}

// A device unplugged in the middle of a transfer answers nothing from then on and is gone
// from the bus.
TEST_F(LibftdiUsbTest, AnAdapterUnpluggedMidwayIsGone) {
    UsbAdapterConfig config = Adapter();
    config.unplugAfterTransfers = 20;
    FtdiUsbDevice& device = Plug(config);
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    EXPECT_EQ(i2c.PageWrite(test::Transferred(test::RealImage()), kTransferPageSize), FT_IO_ERROR);
    EXPECT_TRUE(device.Unplugged());
    i2c.Close();
    // The next operation does not find it any more.
    Renew();
    EXPECT_EQ(MakeI2c().FindDevice(kName), kNoAdapter);
}

// The pin-state sequences reach the adapter's own lines through the same stack: the idle lines
// of the standard adapter, the end lines of the second one.
TEST_F(LibftdiUsbTest, TheAdapterResetSetsTheLinesOfItsKind) {
    FtdiUsbDevice& device = Plug(Adapter(FtdiChip::FT2232H));
    Renew();
    ResetAdapter(*library, port, texts, kName, false);
    emulator::OwnLines lines;
    device.Inspect([&](MpsseChip& chip) { lines = chip.CurrentOwnLines(); });
    EXPECT_EQ(lines.highValue, 0x0C);
    EXPECT_EQ(lines.highDirection, 0x0F);
    ResetAdapter(*library, port, texts, kName, true);
    device.Inspect([&](MpsseChip& chip) { lines = chip.CurrentOwnLines(); });
    EXPECT_EQ(lines.highValue, 0x02);
    EXPECT_EQ(lines.lowValue, 0x08);
    EXPECT_THAT(port.Messages(), ::testing::IsEmpty());
    // Without the adapter the reset says so.
    UsbTestbed::Instance().Clear();
    Renew();
    ResetAdapter(*library, port, texts, kName, false);
    EXPECT_EQ(port.Messages().size(), 1u);
}

}  // namespace
}  // namespace vorlan
