// The real USB backend on this machine: without an adapter it must say so cleanly.

#include <gtest/gtest.h>

#include "datakey/adapter_factory/adapter_factory.h"
#include "datakey/i2c_memory.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

TEST(UsbBackend, WithoutAnAdapterReportsDeviceNotFound) {
    std::string error;
    const auto library = CreateAdapterLibrary("usb", "Vorlan Key Adapter", error);
    ASSERT_TRUE(library) << error;
    std::uint32_t count = 0;
    library->GetDeviceCount(count);
    if (count > 0)
        GTEST_SKIP() << "an FTDI adapter is plugged in";

    test::ScriptedUser port;
    CI2c i2c(*library, port);
    EXPECT_EQ(i2c.FindDevice("Vorlan Key Adapter"), kNoAdapter);
    AdapterHandle handle = kNoHandle;
    EXPECT_EQ(library->PinOpen(0, handle), FT_DEVICE_NOT_FOUND);
    EXPECT_EQ(library->OpenDevice("Vorlan Key Adapter", 0x0101, handle), FT_DEVICE_NOT_FOUND);
    i2c.ModeOnly(0);
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Fehler FT_Open (FT_DEVICE_NOT_FOUND)"});
}

TEST(AdapterFactory, ChoosesTheBackendOrSaysWhatIsWrong) {
    std::string error;
    EXPECT_TRUE(CreateAdapterLibrary("sim:/tmp/unused.bin,no-key", "A", error));
    // A key file that can never be read is refused before any adapter is looked for.
    for (const char* choice :
         {"", "USB", "sim", "sim:", "sim:/tmp/x,bogus", "ftdi", "sim:/tmp", "sim:/dev/zero"}) {
        error.clear();
        EXPECT_FALSE(CreateAdapterLibrary(choice, "A", error)) << choice;
        EXPECT_FALSE(error.empty()) << choice;
    }
}

}  // namespace
}  // namespace vorlan
