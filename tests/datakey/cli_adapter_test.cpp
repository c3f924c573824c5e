// vorlan-cli key write / key read on the simulated adapter, as a script would run them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "command_output.h"
#include "datakey/write_log.h"
#include "scratch_folder.h"
#include "test_images.h"

namespace vorlan {
namespace {

using test::CliRun;

// Standard error is folded into the output, so a test sees messages and results as one string. The
// arguments reach the shell unquoted: a path with a space in it would split in two.
CliRun RunCli(const std::string& arguments) {
    const std::string command = std::string(VORLAN_DATA_DIR) + "/vorlan-cli --data " +
                                VORLAN_DATA_DIR + " " + arguments + " 2>&1";
    return test::RunCommand(command);
}

class CliAdapterTest : public ::testing::Test {
  protected:
    // The temporary stream is destroyed at the end of the statement, which closes image.bin before
    // a command opens it.
    void SetUp() override {
        const DataKeyImage image = test::RealImage();
        std::ofstream(folder / "image.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), kTransferBytes);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // Faults are appended straight to the key's path, so each fault text brings its own leading
    // comma. Naming the same key.bin in each run lets a read see what an earlier process wrote.
    std::string Sim(const std::string& faults = "") const {
        return " --adapter sim:" + Path("key.bin") + faults;
    }
    // A file that cannot be opened gives an empty string, so check the exit status before
    // comparing contents.
    std::string Bytes(const char* name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
};

TEST_F(CliAdapterTest, WriteThenReadRoundTripsAnImage) {
    const CliRun write = RunCli("key write " + Path("image.bin") + Sim());
    ASSERT_EQ(write.status, 0) << write.output;
    EXPECT_EQ(write.output, "{\"verified\":true,\"written\":1667}\n");
    const CliRun read = RunCli("key read -o " + Path("back.bin") + Sim());
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(Bytes("back.bin"), Bytes("image.bin"));
}

TEST_F(CliAdapterTest, EveryInjectedFaultFailsWithItsMessage) {
    // A good write first leaves a filled key, so the read cases below fail through their fault and
    // not through a blank key.
    ASSERT_EQ(RunCli("key write " + Path("image.bin") + Sim()).status, 0);
    struct Case {
        const char* command;
        const char* faults;
        const char* status;  // named in the message, where there is one
    };
    // Counting from 0, 1667 bytes in pages of 32 fill pages 0 to 51 and put the last 3 bytes in
    // page 52, so some of these cases hit the very end of the image: its last page, or its last
    // byte, 1666.
    const Case cases[] = {
        {"write", ",no-adapter", "FT_DEVICE_NOT_FOUND"},
        {"read", ",no-adapter", "FT_DEVICE_NOT_FOUND"},
        {"write", ",two-adapters", ""},
        {"read", ",no-key", "FT_EEPROM_NOT_PRESENT"},
        {"write", ",no-key", "FT_EEPROM_NOT_PRESENT"},
        {"write", ",nack-page=52", "FT_EEPROM_WRITE_FAILED"},
        {"write", ",corrupt-write=1666", ""},
        {"write", ",corrupt-read=0", ""},
        {"read", ",corrupt-read=0", "FT_EEPROM_READ_FAILED"},
    };
    for (const Case& c : cases) {
        const std::string arguments =
            std::string("key ") + c.command +
            (c.command == std::string("write") ? " " + Path("image.bin") : " -o " + Path("r.bin"));
        const CliRun run = RunCli(arguments + Sim(c.faults));
        EXPECT_EQ(run.status, 1) << c.command << c.faults << ": " << run.output;
        EXPECT_TRUE(run.output.starts_with("vorlan-cli: ")) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find(c.status), std::string::npos) << run.output;
        // A failed read must leave no output file. The cases share the name r.bin, so a file left
        // by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(folder / "r.bin")) << c.faults;
    }
}

// Each write appends its line to the log, the failed one too, under one header.
TEST_F(CliAdapterTest, WriteLogGetsALinePerWrite) {
    const std::string log = " --log " + Path("log.csv");
    ASSERT_EQ(RunCli("key write " + Path("image.bin") + log + Sim()).status, 0);
    EXPECT_EQ(RunCli("key write " + Path("image.bin") + log + Sim(",nack-page=3")).status, 1);
    const std::string text = Bytes("log.csv");
    std::vector<std::string> lines;
    // Only text ended by CRLF counts as a line, so a last line without its ending would be missing
    // from the count below.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0].rfind("Datum und Uhrzeit;", 0), 0u) << lines[0];
    char crc[16];
    // Both writes send the same image, so both log lines end in this checksum, padded to eight
    // digits.
    std::snprintf(crc, sizeof crc, "%08X", ImageChecksum(test::RealImage()));
    const std::string file = ";" + Path("image.bin") + ";";
    EXPECT_NE(lines[1].find(file), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(";1;beschrieben und geprüft;" + std::string(crc))) << lines[1];
    EXPECT_NE(lines[2].find("FT_EEPROM_WRITE_FAILED"), std::string::npos) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(crc)) << lines[2];

    // A log that cannot be opened has to show in the exit status.
    EXPECT_EQ(RunCli("key write " + Path("image.bin") + " --log " + Path("no/such/log.csv") + Sim())
                  .status,
              1);
}

}  // namespace
}  // namespace vorlan
