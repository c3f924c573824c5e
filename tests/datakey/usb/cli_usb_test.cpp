// The shipped vorlan-cli writes and reads a key over the whole USB stack: a host program runs
// it with umockdev's preload library over emulated adapters.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "../command_output.h"
#include "../scratch_folder.h"
#include "../test_images.h"

namespace vorlan {
namespace {

using ::testing::HasSubstr;

// The adapter's name in the shipped CONFIG.INI.
constexpr const char* kConfiguredName = "'Vorlan Key Adapter'";

using test::CliRun;

// vorlan-cli ARGUMENTS over the adapters that HOST_OPTIONS describe. The host itself runs
// without the preload library; it gives it to the program.
CliRun RunOverUsb(const std::string& hostOptions, const std::string& arguments) {
    const std::string command = std::string("env -u LD_PRELOAD ") + VORLAN_USB_HOST + " --name " +
                                kConfiguredName + " " + hostOptions + " -- " + VORLAN_DATA_DIR +
                                "/vorlan-cli --data " + VORLAN_DATA_DIR + " " + arguments + " 2>&1";
    return test::RunCommand(command);
}

class CliUsbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const DataKeyImage image = test::RealImage();
        std::ofstream(folder / "image.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), kTransferBytes);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    std::string Bytes(const char* name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    test::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
};

// Written and verified over the FT232H and the FT2232D, and read back.
TEST_F(CliUsbTest, KeyWriteVerifiesAndKeyReadReadsBack) {
    for (const char* chip : {"FT232H", "FT2232D"}) {
        const CliRun write = RunOverUsb(std::string("--chip ") + chip,
                                        "key write " + Path("image.bin") + " --adapter usb");
        EXPECT_EQ(write.status, 0) << chip << ": " << write.output;
        EXPECT_EQ(write.output, "{\"verified\":true,\"written\":1667}\n") << chip;
    }
    // The emulated key is fresh for every run: read what a write in the same run leaves.
    const CliRun read =
        RunOverUsb("--chip FT2232H", "key read -o " + Path("back.bin") + " --adapter usb");
    EXPECT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(Bytes("back.bin"), std::string(kTransferBytes, '\xFF'));
}

// Every fault of the hardware gives exit status 1 with its message.
TEST_F(CliUsbTest, EveryFaultFailsWithItsMessage) {
    struct Case {
        const char* host;
        const char* message;
    };
    const Case cases[] = {
        {"--no-key", "FT_EEPROM_NOT_PRESENT"},
        {"--refused-page 9", "FT_EEPROM_WRITE_FAILED"},
        {"--chip FT2232D --weak-byte 1200", "Projekt"},  // DBS 19: the key holds other data
        {"--unplug-after 30", "FT_IO_ERROR"},
        {"--adapter --name 'Vorlan Key Adapter'", "mehrfach"},
        {"--locked", "plugdev"},
    };
    for (const Case& c : cases) {
        const CliRun write =
            RunOverUsb(c.host, "key write " + Path("image.bin") + " --adapter usb");
        EXPECT_EQ(write.status, 1) << c.host << ": " << write.output;
        EXPECT_THAT(write.output, HasSubstr(c.message)) << c.host;
        EXPECT_THAT(write.output, ::testing::Not(HasSubstr("verified"))) << c.host;
    }
}

}  // namespace
}  // namespace vorlan
