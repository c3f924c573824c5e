// The pin-state sequences and the I2C access as calls on the adapter library.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "datakey/i2c_memory.h"
#include "datakey/usb_adapter.h"
#include "recording_library.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Codes count up from 0, so 19 distinct names make 18 the last named code and 19 the first that
// gets the fallback text. The set insertion fails on a repeated name, which catches a table row
// entered twice.
TEST(StatusNames, TableNamesEveryCodeOnceAndUnknownBeyond) {
    std::set<std::string> seen;
    for (FtStatus code = 0; code < kFtStatusTexts.size(); ++code) {
        const std::string name = CFTc::StatusName(code);
        EXPECT_TRUE(name.starts_with("FT_")) << code;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(CFTc::StatusName(0), "FT_OK");
    EXPECT_EQ(CFTc::StatusName(2), "FT_DEVICE_NOT_FOUND");
    EXPECT_EQ(CFTc::StatusName(14), "FT_EEPROM_NOT_PRESENT");
    EXPECT_EQ(CFTc::StatusName(18), "FT_OTHER_ERROR");
    EXPECT_EQ(CFTc::StatusName(19), "unknown error code");
    EXPECT_EQ(CFTc::StatusName(0xFFFFFFFF), "unknown error code");
}

// The device numbers differ between the cases (0, 2, 1, 0), so a sequence that opened a fixed
// device would fail here. The return value of `run` is not looked at; the log and the empty
// message list decide.
TEST(PinSequences, EachWritesItsBytesInOneCallOnTheGivenDevice) {
    struct Case {
        const char* name;
        std::function<int(test::RecordingLibrary&, test::ScriptedUser&)> run;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"transfer lines",
         [](auto& library, auto& port) { return CFTc(library, port).TransferLines(0); },
         {"PinOpen 0", "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 0D 0F", "PinClose"}},
        {"end lines",
         [](auto& library, auto& port) { return CFTc(library, port).EndLines(2); },
         {"PinOpen 2", "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 00 0F 82 02 0F", "PinClose"}},
        {"idle lines",
         [](auto& library, auto& port) { return CI2c(library, port).IdleLines(1); },
         {"PinOpen 1", "PinSetBitMode 00 02", "PinWrite 82 0C 0F", "PinClose"}},
        {"mode only",
         [](auto& library, auto& port) { return CI2c(library, port).ModeOnly(0); },
         {"PinOpen 0", "PinSetBitMode 00 02", "PinClose"}},
    };
    for (const Case& c : cases) {
        // A fresh library and user for each case keep the log down to the calls of one sequence,
        // so it can be compared as a whole.
        test::RecordingLibrary library;
        test::ScriptedUser port;
        c.run(library, port);
        EXPECT_EQ(library.log, c.expected) << c.name;
        EXPECT_THAT(port.Messages(), IsEmpty()) << c.name;
    }
}

// Each case lets one step fail and expects the log to stop there. PinClose follows only when
// PinOpen succeeded: a failed open leaves nothing to close, while a failed mode or write step
// still has to release the device.
TEST(PinSequences, AFailingStepShowsOneMessageAndClosesWhatItOpened) {
    struct Case {
        const char* failing;
        FtStatus status;
        std::string message;
        std::vector<std::string> expected;
    };
    // Status 25 lies beyond the 19 named codes, so the message has to carry the fallback text
    // instead of a name.
    const Case cases[] = {
        {"PinOpen", FT_DEVICE_NOT_FOUND, "Fehler FT_Open (FT_DEVICE_NOT_FOUND)", {"PinOpen 0"}},
        {"PinSetBitMode",
         FT_IO_ERROR,
         "Fehler SetBitMode (FT_IO_ERROR)",
         {"PinOpen 0", "PinSetBitMode 00 02", "PinClose"}},
        {"PinWrite",
         25,
         "Fehler Write (unknown error code)",
         {"PinOpen 0", "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 0D 0F", "PinClose"}},
    };
    for (const Case& c : cases) {
        test::RecordingLibrary library;
        library.statuses[c.failing] = c.status;
        test::ScriptedUser port;
        EXPECT_EQ(CFTc(library, port).TransferLines(0), 0) << c.failing;
        EXPECT_EQ(library.log, c.expected) << c.failing;
        EXPECT_THAT(port.Messages(), ElementsAre(c.message));
    }
}

// The library and the user are declared before `i2c` because members are initialised in that order
// and `i2c` is built from both. The tests set statuses and clear the log on `library` while `i2c`
// goes on working with it.
class I2cAccessTest : public ::testing::Test {
  protected:
    test::RecordingLibrary library;
    test::ScriptedUser port;
    CI2c i2c{library, port};
};

// The pin sequence has to finish with its own PinClose before OpenDevice asks for the same
// adapter. The name is looked up in between, because OpenDevice is called with the name and
// location it yields.
TEST_F(I2cAccessTest, OpenRunsThePinSequenceOfTheAdapterKindThenConfiguresTheDevice) {
    std::string name;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    EXPECT_EQ(name, "Adapter");
    EXPECT_EQ(i2c.ClockFrequency(), 1000u);
    EXPECT_THAT(library.log, ElementsAre("PinOpen 0", "PinSetBitMode 00 02", "PinWrite 82 0C 0F",
                                         "PinClose", "GetDeviceNameLocation 0",
                                         "OpenDevice Adapter 100", "SetClock 30", "PrepareBus 1"));

    // With the variant set, Open sends the transfer-line bytes 80 38 8F 82 0D 0F in place of the
    // idle-line bytes 82 0C 0F. A refused SetClock 30 does not make Open fail: GetClock 60
    // follows, and the reported frequency is 500 instead of 1000.
    library.log.clear();
    i2c.SetAdapterVariante(true);
    library.statuses["SetClock"] = FT_INVALID_PARAMETER;
    ASSERT_EQ(i2c.Open(0, name), FT_OK);
    EXPECT_EQ(i2c.ClockFrequency(), 500u);
    EXPECT_THAT(library.log,
                ElementsAre("PinOpen 0", "PinSetBitMode 00 02", "PinWrite 80 38 8F 82 0D 0F",
                            "PinClose", "GetDeviceNameLocation 0", "OpenDevice Adapter 100",
                            "SetClock 30", "GetClock 60", "PrepareBus 1"));
}

TEST_F(I2cAccessTest, OpenUsesTheAdapterFoundByName) {
    library.names = {"Other", "Adapter"};
    ASSERT_EQ(i2c.FindDevice("Adapter"), 1);
    // Clearing the log drops the calls of the search, so the fixed positions below count from the
    // first call of Open.
    library.log.clear();
    std::string name;
    ASSERT_EQ(i2c.Open(1, name), FT_OK);
    EXPECT_EQ(library.log[0], "PinOpen 1");
    // Four pin calls and the name lookup come first, which puts OpenDevice at position 5. Adapter
    // 1 has location 101 where adapter 0 has 100.
    EXPECT_EQ(library.log[5], "OpenDevice Adapter 101");
    i2c.Close();
    EXPECT_EQ(library.log.back(), "PinClose");
    // Close ends with the four calls of the idle sequence, so the fourth entry from the end is its
    // PinOpen. It must name adapter 1, the one given to Open, and not the first adapter.
    EXPECT_EQ(library.log[library.log.size() - 4], "PinOpen 1");
}

// The caller's name is written only on success. OpenDevice being the last log entry shows that
// neither the clock nor the bus is touched after the failure.
TEST_F(I2cAccessTest, OpenReportsTheFailingStatus) {
    library.statuses["OpenDevice"] = FT_DEVICE_NOT_OPENED;
    std::string name = "unchanged";
    EXPECT_EQ(i2c.Open(0, name), FT_DEVICE_NOT_OPENED);
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(library.log.back(), "OpenDevice Adapter 100");
}

// A failed count is reported as 0 adapters, and the search then finds none. The text request is
// the second call in the log, so the error text is fetched right after the failing count and is
// still there after the search.
TEST_F(I2cAccessTest, DeviceCountFailureGivesNoAdapterAndKeepsTheErrorText) {
    library.statuses["GetDeviceCount"] = FT_IO_ERROR;
    EXPECT_EQ(i2c.DeviceCount(), 0);
    EXPECT_EQ(i2c.FindDevice("Adapter"), kNoAdapter);
    EXPECT_EQ(i2c.LastErrorText(), "text of 4");
    EXPECT_EQ(library.log[1], "GetErrorText EN");
}

// 1667 bytes are 52 full pages of 32 (1664 bytes) and a rest of 3, which makes 53 writes. The
// address goes out high byte first: page 8 starts at 256, sent as 01 00, and page 52 at 1664, sent
// as 06 80. The handle is h0 because this test never calls Open.
TEST_F(I2cAccessTest, PageWriteSends53PagesOf32BytesWithTheLastThreeAt1664) {
    i2c.SetAckTimeout(20);
    const std::vector<std::uint8_t> data(1667, 0x0F);
    ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
    ASSERT_EQ(library.log.size(), 53u);
    EXPECT_EQ(library.log[0], "Write h0 [A0 00 00] to=20 type=2 n=32 page=1x32");
    EXPECT_EQ(library.log[8], "Write h0 [A0 01 00] to=20 type=2 n=32 page=1x32");
    EXPECT_EQ(library.log[52], "Write h0 [A0 06 80] to=20 type=2 n=3 page=1x3");
}

// 200 bytes would need seven pages. The write with index 2, the third, fails, so the log holds two
// good pages and the failing one, and the remaining four are never sent.
TEST_F(I2cAccessTest, PageWriteStopsAtTheFirstFailingPage) {
    library.writeStatuses[2] = FT_EEPROM_WRITE_FAILED;
    const std::vector<std::uint8_t> data(200, 0);
    EXPECT_EQ(i2c.PageWrite(data, 32), FT_EEPROM_WRITE_FAILED);
    EXPECT_EQ(library.log.size(), 3u);
}

// The chip select sits one bit above the read/write bit of the device address: A6 is A0 plus 3 <<
// 1, and A7 is the same device for reading. Probe takes its chip select as an argument, whereas
// PageWrite and BlockRead use the one set before. Probe also keeps its own timeout of 2 although
// 20 is set.
TEST_F(I2cAccessTest, ChipSelectGivesTheDeviceAddresses) {
    std::vector<std::uint8_t> buffer(1667);
    const std::vector<std::uint8_t> page(32);
    i2c.SetAckTimeout(20);
    i2c.Probe(0);
    i2c.BlockRead(buffer);
    i2c.SetChipSelect(kSecondAdapterChipSelect);
    i2c.Probe(kSecondAdapterChipSelect);
    i2c.PageWrite(page, 32);
    i2c.BlockRead(buffer);
    EXPECT_THAT(library.log, ElementsAre("Write h0 [A0] to=2 type=0 n=1 page=0x0",
                                         "Read h0 [A1 00 00] to=20 n=1667",
                                         "Write h0 [A6] to=2 type=0 n=1 page=0x0",
                                         "Write h0 [A6 00 00] to=20 type=2 n=32 page=1x32",
                                         "Read h0 [A7 00 00] to=20 n=1667"));
}

// The device handle is closed first, because the idle sequence opens the same adapter again
// through the pin interface. With the variant set, Close ends after CloseDevice and hands its
// status to the caller.
TEST_F(I2cAccessTest, CloseSetsIdleLinesOnlyForTheStandardAdapter) {
    std::string name;
    i2c.Open(0, name);
    library.log.clear();
    EXPECT_EQ(i2c.Close(), FT_OK);
    EXPECT_THAT(library.log, ElementsAre("CloseDevice h7", "PinOpen 0", "PinSetBitMode 00 02",
                                         "PinWrite 82 0C 0F", "PinClose"));

    i2c.SetAdapterVariante(true);
    i2c.Open(0, name);
    // The log is cleared after Open, so what is compared below comes from Close alone.
    library.log.clear();
    library.statuses["CloseDevice"] = FT_IO_ERROR;
    EXPECT_EQ(i2c.Close(), FT_IO_ERROR);
    EXPECT_THAT(library.log, ElementsAre("CloseDevice h7"));
}

}  // namespace
}  // namespace vorlan
