// The ftdi backend's real code (I2C master, acknowledge polling, pin sequences) over the MPSSE
// emulator, driven through CI2c as the transfer drives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/i2c_memory.h"
#include "emulated_usb_bus.h"
#include "support/scripted_user.h"
#include "test_images.h"

namespace vorlan {
namespace {

using emulator::EmulatedAdapter;
using emulator::EmulatedUsbBus;
using emulator::MpsseChip;
using namespace std::chrono_literals;

// Equal to the default description of EmulatedAdapter, so an adapter plugged in with {} is found
// by this name.
const std::string kName = "Vorlan USB Adapter";

// Connect must come before MakeI2c, which dereferences the library. The bus is declared first and
// so outlives the library connected to it.
class FtdiBackendTest : public ::testing::Test {
  protected:
    void Connect() { library = std::make_unique<FtdiAdapterLibrary>(bus.Connect()); }
    CI2c MakeI2c(bool secondAdapter = false) {
        CI2c i2c(*library, port);
        i2c.SetAdapterVariante(secondAdapter);
        i2c.SetAckTimeout(kTransferAckTimeoutMs);
        i2c.SetChipSelect(secondAdapter ? kSecondAdapterChipSelect : 0);
        return i2c;
    }
    std::chrono::nanoseconds Now() { return bus.Clock().Now(); }

    EmulatedUsbBus bus;
    std::unique_ptr<FtdiAdapterLibrary> library;
    test::ScriptedUser port;
};

// The image goes out as 52 full pages and a rest of 3 bytes, 52 * 32 + 3 = 1667 in all, with the
// last page at address 1664.
TEST_F(FtdiBackendTest, WritesAnImageIn53PagesAndReadsItBack) {
    MpsseChip& chip = bus.Plug({});
    Connect();
    CI2c i2c = MakeI2c();
    const DataKeyImage image = test::RealImage();

    ASSERT_EQ(i2c.FindDevice(kName), 0);
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    EXPECT_EQ(name, kName);
    EXPECT_EQ(i2c.ClockFrequency(), 193548u);  // 12 MHz / 62
    EXPECT_EQ(chip.Divisor(), kTransferClockDivisor);
    EXPECT_EQ(i2c.Probe(0), FT_OK);
    // Counted from here so that the USB writes of opening and probing stay out of the page count.
    const std::size_t usbWritesBefore = chip.UsbWrites();
    ASSERT_EQ(i2c.PageWrite(test::Transferred(image), kTransferPageSize), FT_OK);
    // Each page goes out in one USB write, after the previous page's write cycle.
    EXPECT_EQ(chip.UsbWrites() - usbWritesBefore, 53u);

    const auto& writes = chip.Key()->PageWrites();
    ASSERT_EQ(writes.size(), 53u);
    for (std::size_t p = 0; p < writes.size(); ++p) {
        EXPECT_EQ(writes[p].address, p * 32);
        EXPECT_EQ(writes[p].length, p < 52 ? 32u : 3u);
    }
    EXPECT_EQ(writes.back().address, 1664u);
    EXPECT_TRUE(
        std::equal(image.begin(), image.begin() + kTransferBytes, chip.Key()->Memory().begin()));

    std::vector<std::uint8_t> readBack(kTransferBytes);
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_TRUE(std::equal(readBack.begin(), readBack.end(), image.begin()));
    EXPECT_EQ(i2c.Close(), FT_OK);

    // Checked after the close, so the bus rules are covered for the whole session and not just for
    // the page writes.
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
    EXPECT_TRUE(port.Messages().empty());
}

// Writes `image` through a fresh adapter of the given kind and reads it back.
void WriteAndVerify(const EmulatedAdapter& adapter, const DataKeyImage& image) {
    EmulatedUsbBus bus;
    MpsseChip& chip = bus.Plug(adapter);
    FtdiAdapterLibrary library(bus.Connect());
    test::ScriptedUser port;
    CI2c i2c(library, port);
    i2c.SetAckTimeout(kTransferAckTimeoutMs);
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    ASSERT_EQ(i2c.PageWrite(test::Transferred(image), kTransferPageSize), FT_OK);
    std::vector<std::uint8_t> readBack(kTransferBytes);
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_TRUE(std::equal(readBack.begin(), readBack.end(), image.begin()));
    EXPECT_EQ(i2c.Close(), FT_OK);
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
}

// Every chip kind writes and verifies a whole image, on keys whose write cycle lasts up to the
// 10 ms the parts allow, without ever driving SDA against the key.
TEST(FtdiBackend, EveryChipWritesAndVerifiesAnImageOnSlowAndFastKeys) {
    const EmulatedAdapter cases[] = {
        {.chip = FtdiChip::FT2232D, .writeCycle = 5ms},
        {.chip = FtdiChip::FT2232D, .writeCycle = 10ms},
        {.chip = FtdiChip::FT2232H, .writeCycle = 10ms},
        {.chip = FtdiChip::FT4232H, .writeCycle = 5ms},
        {.chip = FtdiChip::FT232H, .writeCycle = 5ms},
        {.chip = FtdiChip::FT232H, .writeCycle = 10ms},
    };
    const DataKeyImage image = test::RealImage();
    for (const EmulatedAdapter& adapter : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "chip " << static_cast<int>(adapter.chip) << ", write cycle "
                     << adapter.writeCycle.count() << " us");
        WriteAndVerify(adapter, image);
    }
}

TEST_F(FtdiBackendTest, PagesThatCrossAKeyPageRollOverAndTheReadBackShowsIt) {
    MpsseChip& chip = bus.Plug({});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    std::vector<std::uint8_t> data(96);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i);

    // 48-byte pages run past the end of the key's 32-byte pages and wrap to their start:
    // bytes 32..47 land on 0..15, and the page written at 48 ends up on 32..63.
    ASSERT_EQ(i2c.PageWrite(data, 48), FT_OK);
    std::vector<std::uint8_t> readBack(data.size());
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    // Of the second page, bytes 48..63 first land on their own addresses, then 64..79 wrap to
    // 32..47 and 80..95 overwrite 48..63. That is why address 48 ends up holding 80, while 64 and
    // above were never written and keep 0xFF.
    EXPECT_EQ(readBack[0], 32);
    EXPECT_EQ(readBack[16], 16);
    EXPECT_EQ(readBack[32], 64);
    EXPECT_EQ(readBack[48], 80);
    EXPECT_EQ(readBack[64], 0xFF);
    EXPECT_EQ(readBack[95], 0xFF);

    // 32-byte pages at multiples of 32 land where they belong.
    ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
}

TEST_F(FtdiBackendTest, PagesFollowEachOtherByAcknowledgePolling) {
    bus.Plug({});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    // Two pages of 32 bytes, so one whole write cycle has to pass between them.
    const std::vector<std::uint8_t> data(64, 0x5A);

    const auto start = Now();
    ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
    // The second page had to wait for the first page's write cycle.
    EXPECT_GE(Now() - start, 5ms);

    // A time-out shorter than the write cycle gives up on the busy key.
    i2c.SetAckTimeout(2);
    // The emulated key is busy for 5 ms by default, longer than the 2 ms allowed now. A busy key
    // gives no acknowledge, so the result is the same as for a missing one.
    EXPECT_EQ(i2c.PageWrite(data, 32), FT_EEPROM_NOT_PRESENT);
}

TEST_F(FtdiBackendTest, AMissingKeyFailsTheProbeAfterItsTimeOut) {
    MpsseChip& chip = bus.Plug({.keyPresent = false});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);

    // Measured on the virtual clock, so both bounds hold however slow the machine running the test
    // is.
    const auto start = Now();
    EXPECT_EQ(i2c.Probe(0), FT_EEPROM_NOT_PRESENT);
    EXPECT_GE(Now() - start, 2ms);
    EXPECT_LT(Now() - start, 10ms);

    std::vector<std::uint8_t> buffer(16);
    EXPECT_EQ(i2c.BlockRead(buffer), FT_EEPROM_NOT_PRESENT);
    std::string text;
    library->GetErrorText("EN", FT_EEPROM_NOT_PRESENT, text);
    // 0xA0 is the address byte for writing to a 24Cxx EEPROM with chip select 0, the one MakeI2c
    // sets for the first adapter.
    EXPECT_NE(text.find("0xA0"), std::string::npos) << text;
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
}

TEST_F(FtdiBackendTest, SecondAdapterAddressesItsKeyAtA6AndKeepsItsOwnLines) {
    MpsseChip& chip = bus.Plug({.keyChipSelect = kSecondAdapterChipSelect});
    Connect();
    CI2c i2c = MakeI2c(true);
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    // The key answers to its own chip select only, so probing 0 has to fail although a key is
    // plugged in.
    EXPECT_EQ(i2c.Probe(0), FT_EEPROM_NOT_PRESENT);
    EXPECT_EQ(i2c.Probe(kSecondAdapterChipSelect), FT_OK);

    const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
    ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
    std::vector<std::uint8_t> readBack(data.size());
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_EQ(i2c.Close(), FT_OK);

    // Throughout the I2C traffic the adapter's own lines stay as the transfer lines (80 38 8F
    // 82 0D 0F) set them: low bits 3..7 value 0x08 direction 0x88, high byte 0x0D / 0x0F.
    const std::set<emulator::OwnLines> expected = {{0x08, 0x88, 0x0D, 0x0F}};
    // A set with exactly one entry proves that every recorded START saw the same own lines; any
    // deviation would add a second entry.
    EXPECT_EQ(chip.OwnLinesAtStarts(), expected);

    CFTc pins(*library, port);
    EXPECT_EQ(pins.EndLines(0), 1);
    // Read directly from the chip, since the set above only takes in states at START conditions.
    EXPECT_EQ(chip.CurrentOwnLines().highValue, 0x02);
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
}

TEST_F(FtdiBackendTest, HighSpeedChipRunsAtTheSameBaseClockWithThreePhaseClocking) {
    MpsseChip& chip = bus.Plug({.chip = FtdiChip::FT2232H});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    // Three-phase clocking makes a bit three half periods long instead of two, so 12 MHz / 62
    // becomes 12 MHz / 93.
    EXPECT_EQ(i2c.ClockFrequency(), 129032u);
    // 0xFF and 0x00 keep SDA at one level for eight clocks, and 0x81 changes it right after the
    // first bit and right before the last.
    const std::vector<std::uint8_t> data = {0xFF, 0x00, 0x81};
    ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
    std::vector<std::uint8_t> readBack(3);
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_TRUE(chip.Faults().empty()) << ::testing::PrintToString(chip.Faults());
}

TEST_F(FtdiBackendTest, RecoversFromUsbFailures) {
    MpsseChip& chip = bus.Plug({});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);

    // The failed read leaves its replies queued in the chip, while the lost ones below never
    // arrive. The last probe can only succeed if neither the leftover nor the gap shifts the
    // replies it reads.
    chip.FailReads(1);
    EXPECT_EQ(i2c.Probe(0), FT_IO_ERROR);
    chip.LoseNextReplies();
    EXPECT_EQ(i2c.Probe(0), FT_IO_ERROR);
    // The stream is back in step afterwards.
    EXPECT_EQ(i2c.Probe(0), FT_OK);
}

TEST_F(FtdiBackendTest, ChipWithoutMpsseIsRefused) {
    bus.Plug({.chip = FtdiChip::NoMpsse});
    Connect();
    CI2c i2c = MakeI2c();
    std::string name;
    // MpsseChip would run commands for this chip type as for a high-speed one, so the refusal does
    // not come from its command handling.
    EXPECT_EQ(i2c.Open(0, name), FT_NOT_SUPPORTED);
}

// The result is the adapter's index when exactly one name matches, otherwise a code. An unreadable
// name decides the result even though the second adapter would match.
TEST_F(FtdiBackendTest, FindsAdaptersByName) {
    struct Case {
        std::vector<EmulatedAdapter> adapters;
        int expected;
    };
    const Case cases[] = {
        {{}, kNoAdapter},
        {{{.description = "Other"}}, kNoAdapter},
        {{{.description = "Other"}, {}}, 1},
        {{{}, {}}, kSeveralAdapters},
        {{{.descriptionReadable = false}, {}}, kAdapterNameUnreadable},
    };
    for (const Case& c : cases) {
        // A bus of its own for each case keeps the adapters of earlier cases out of the search.
        EmulatedUsbBus caseBus;
        for (const EmulatedAdapter& adapter : c.adapters)
            caseBus.Plug(adapter);
        FtdiAdapterLibrary caseLibrary(caseBus.Connect());
        CI2c i2c(caseLibrary, port);
        EXPECT_EQ(i2c.FindDevice(kName), c.expected) << c.adapters.size();
    }
}

TEST_F(FtdiBackendTest, NoUsbReportsDeviceNotFound) {
    bus.BreakUsb();
    Connect();
    CI2c i2c = MakeI2c();
    EXPECT_EQ(i2c.DeviceCount(), 0);
    EXPECT_NE(i2c.LastErrorText().find("USB is not available"), std::string::npos);
    EXPECT_EQ(i2c.FindDevice(kName), kNoAdapter);
    i2c.IdleLines(0);
    // Comparing the whole list also shows that counting and searching put up no message of their
    // own; only IdleLines did.
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Fehler FT_Open (FT_DEVICE_NOT_FOUND)"});
}

}  // namespace
}  // namespace vorlan
