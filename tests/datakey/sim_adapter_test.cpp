// The simulated adapter: its options, its key file and the faults it injects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datakey/i2c_memory.h"
#include "datakey/sim/sim_adapter_library.h"
#include "datakey/sim/sim_key.h"
#include "scratch_folder.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

// The simulated library takes this as its adapter's default name and the tests search for the same
// one, so a search succeeds unless an option renames, removes or doubles the adapter.
const std::string kName = "Vorlan USB Adapter";

TEST(SimOptions, ParsesPathAndOptions) {
    SimOptions options;
    std::string error;
    // The text before the first comma is the path and the rest are options. Numbers may be decimal
    // or hexadecimal, so corrupt-write=0x10 is expected as 16 below, and a name may contain a
    // blank.
    ASSERT_TRUE(
        ParseSimChoice("/tmp/key.bin,no-key,nack-page=5,corrupt-write=0x10,corrupt-read=7,"
                       "cs=3,name=Other Adapter,two-adapters,no-adapter,bus-khz=100",
                       options, error))
        << error;
    EXPECT_EQ(options.eepromPath, "/tmp/key.bin");
    EXPECT_TRUE(options.noKey);
    EXPECT_TRUE(options.twoAdapters);
    EXPECT_TRUE(options.noAdapter);
    EXPECT_EQ(options.nackPage, 5u);
    EXPECT_EQ(options.corruptWrite, 16u);
    EXPECT_EQ(options.corruptRead, 7u);
    EXPECT_EQ(options.chipSelect, 3);
    EXPECT_EQ(options.deviceName, "Other Adapter");
    EXPECT_EQ(options.busKhz, 100u);
}

TEST(SimOptions, RefusesBadInputWithAMessage) {
    // Besides empty parts, unknown words and missing or surplus values, the list holds numbers
    // just outside their range. With 32 bytes a page, 128 pages make 4096 bytes, so nack-page=128
    // and corrupt-read=4096 both lie one past the end when counting from 0. A number followed by
    // other characters, as in cs=1x, is refused as a whole.
    for (const char* choice :
         {"", ",no-key", "key.bin,", "key.bin,,no-key", "key.bin,no-keys", "key.bin,no-key=1",
          "key.bin,nack-page", "key.bin,nack-page=128", "key.bin,corrupt-read=4096", "key.bin,cs=8",
          "key.bin,cs=-1", "key.bin,name=", "key.bin,corrupt-write=0x", "key.bin,cs=1x",
          "key.bin,bus-khz=0", "key.bin,bus-khz=1001"}) {
        SimOptions options;
        std::string error;
        EXPECT_FALSE(ParseSimChoice(choice, options, error)) << choice;
        EXPECT_FALSE(error.empty()) << choice;
    }
    SimOptions options;
    std::string error;
    // An option list on its own may be empty, while a choice may not, because a choice has to name
    // a key file.
    EXPECT_TRUE(ParseSimOptionList("", options, error));
}

class SimAdapterTest : public ::testing::Test {
  protected:
    // The options are appended straight to the path, so a non-empty argument must begin with a
    // comma. Libraries made in one test share the key file. EXPECT_TRUE is used because the ASSERT
    // macros cannot return from a function that has a result.
    SimAdapterLibrary Sim(const std::string& options = "") {
        SimOptions parsed;
        std::string error;
        EXPECT_TRUE(ParseSimChoice(path + options, parsed, error)) << error;
        return SimAdapterLibrary(parsed, kName);
    }
    // Opens the one adapter of `library` as the transfer does.
    FtStatus Open(CI2c& i2c) {
        std::string name;
        const int index = i2c.FindDevice(kName);
        // The negative results of FindDevice are turned into a status before the cast, which would
        // otherwise make a huge unsigned index of them.
        return index < 0 ? FT_DEVICE_NOT_FOUND : i2c.Open(static_cast<std::uint32_t>(index), name);
    }

    test::ScratchFolder scratch;
    // Initialised from scratch, so scratch has to stay declared before it.
    std::string path = scratch.File("key.bin");
    test::ScriptedUser port;
    // 1667 bytes are 52 full pages of 32 bytes and a last one of 3, so a page write also covers a
    // short page.
    std::vector<std::uint8_t> data = std::vector<std::uint8_t>(1667);
};

TEST_F(SimAdapterTest, KeyContentOutlivesTheAdapterInItsFile) {
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    {
        // This library is gone at the end of the block, so the second one can get the content only
        // from the file.
        SimAdapterLibrary library = Sim();
        CI2c i2c(library, port);
        ASSERT_EQ(Open(i2c), FT_OK);
        EXPECT_EQ(i2c.Probe(0), FT_OK);
        ASSERT_EQ(i2c.PageWrite(data, 32), FT_OK);
        ASSERT_EQ(i2c.Close(), FT_OK);
    }
    // The file has the size of the whole key although only 1667 bytes were written.
    EXPECT_EQ(std::filesystem::file_size(path), kSimKeySize);
    SimAdapterLibrary library = Sim();
    CI2c i2c(library, port);
    ASSERT_EQ(Open(i2c), FT_OK);
    std::vector<std::uint8_t> readBack(data.size());
    ASSERT_EQ(i2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(SimAdapterTest, AMissingFileIsABlankKeyAndAnOversizedOneIsRefused) {
    SimAdapterLibrary blank = Sim();
    CI2c i2c(blank, port);
    ASSERT_EQ(Open(i2c), FT_OK);
    ASSERT_EQ(i2c.BlockRead(data), FT_OK);
    EXPECT_EQ(data, std::vector<std::uint8_t>(1667, 0xFF));
    i2c.Close();
    EXPECT_FALSE(std::filesystem::exists(path));  // reading does not create it

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next adapter opens it. One byte too many is enough for a refusal.
    std::ofstream(path, std::ios::binary) << std::string(kSimKeySize + 1, 'x');
    SimAdapterLibrary oversized = Sim();
    CI2c other(oversized, port);
    // The adapter itself is still found, or Open would have returned FT_DEVICE_NOT_FOUND; the file
    // is refused when the device is opened.
    EXPECT_EQ(Open(other), FT_DEVICE_NOT_OPENED);
    std::string text;
    oversized.GetErrorText("EN", FT_DEVICE_NOT_OPENED, text);
    EXPECT_NE(text.find("larger than the key"), std::string::npos) << text;
}

TEST_F(SimAdapterTest, AdapterFaults) {
    SimAdapterLibrary none = Sim(",no-adapter");
    CI2c noneI2c(none, port);
    EXPECT_EQ(noneI2c.FindDevice(kName), kNoAdapter);
    noneI2c.IdleLines(0);
    // The whole list is compared, so this also shows that the failed search before it reported
    // nothing; the one message comes from IdleLines.
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Fehler FT_Open (FT_DEVICE_NOT_FOUND)"});

    SimAdapterLibrary two = Sim(",two-adapters");
    EXPECT_EQ(CI2c(two, port).FindDevice(kName), kSeveralAdapters);

    SimAdapterLibrary renamed = Sim(",name=Something Else");
    EXPECT_EQ(CI2c(renamed, port).FindDevice(kName), kNoAdapter);
}

TEST_F(SimAdapterTest, KeyFaults) {
    SimAdapterLibrary noKey = Sim(",no-key");
    CI2c noKeyI2c(noKey, port);
    // Opening concerns the adapter and succeeds without a key; the key is missed by the first
    // access to it.
    ASSERT_EQ(Open(noKeyI2c), FT_OK);
    EXPECT_EQ(noKeyI2c.Probe(0), FT_EEPROM_NOT_PRESENT);
    EXPECT_EQ(noKeyI2c.PageWrite(data, 32), FT_EEPROM_NOT_PRESENT);
    EXPECT_EQ(noKeyI2c.BlockRead(data), FT_EEPROM_NOT_PRESENT);

    SimAdapterLibrary secondKey = Sim(",cs=3");
    CI2c secondI2c(secondKey, port);
    ASSERT_EQ(Open(secondI2c), FT_OK);
    EXPECT_EQ(secondI2c.Probe(0), FT_EEPROM_NOT_PRESENT);
    EXPECT_EQ(secondI2c.Probe(3), FT_OK);

    SimAdapterLibrary refusing = Sim(",nack-page=2");
    CI2c refusingI2c(refusing, port);
    ASSERT_EQ(Open(refusingI2c), FT_OK);
    std::fill(data.begin(), data.end(), 0x42);
    // Pages count from 0, so pages 0 and 1 are stored before page 2 is refused. That is 2 * 32 =
    // 64 bytes: byte 63 has the new value and byte 64 is still blank.
    EXPECT_EQ(refusingI2c.PageWrite(data, 32), FT_EEPROM_WRITE_FAILED);
    std::vector<std::uint8_t> readBack(96);
    ASSERT_EQ(refusingI2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack[63], 0x42);
    EXPECT_EQ(readBack[64], 0xFF);
}

TEST_F(SimAdapterTest, CorruptionFaults) {
    std::fill(data.begin(), data.end(), 0x10);
    SimAdapterLibrary writing = Sim(",corrupt-write=100");
    CI2c writingI2c(writing, port);
    ASSERT_EQ(Open(writingI2c), FT_OK);
    ASSERT_EQ(writingI2c.PageWrite(data, 32), FT_OK);
    std::vector<std::uint8_t> readBack(data.size());
    // A write fault is stored in the key, so both reads return the same wrong byte, 0x11 for 0x10,
    // and its neighbour stays right.
    for (int read = 0; read < 2; ++read) {
        ASSERT_EQ(writingI2c.BlockRead(readBack), FT_OK);
        EXPECT_EQ(readBack[100], 0x11);
        EXPECT_EQ(readBack[99], 0x10);
    }
    writingI2c.Close();

    SimAdapterLibrary reading = Sim(",corrupt-read=1666");
    CI2c readingI2c(reading, port);
    ASSERT_EQ(Open(readingI2c), FT_OK);
    ASSERT_EQ(readingI2c.BlockRead(readBack), FT_OK);
    // A read fault hits the first read only. The key still holds the 0x10 written through the
    // adapter before, which the second read returns. Offset 1666 is the last byte transferred.
    EXPECT_EQ(readBack[1666], 0x11);
    ASSERT_EQ(readingI2c.BlockRead(readBack), FT_OK);
    EXPECT_EQ(readBack[1666], 0x10);
}

}  // namespace
}  // namespace vorlan
