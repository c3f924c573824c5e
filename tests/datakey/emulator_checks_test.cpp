// The emulator's own bus checks: the faults it must see in a byte stream, so that the backend
// tests that rely on them can fail.

#include <gtest/gtest.h>

#include <algorithm>

#include "datakey/ftdi/mpsse_commands.h"
#include "mpsse_chip.h"

namespace vorlan {
namespace {

using emulator::MpsseChip;
using emulator::VirtualClock;
using Bytes = std::vector<std::uint8_t>;

// The key acknowledges the memory address byte 0x01 while the adapter still holds the 1 of its
// last bit on SDA: the adapter has to let go of SDA at once (or never drive it high at all).
TEST(EmulatorChecks, AnAdapterDrivingSdaAgainstTheKeysAcknowledgeIsAFault) {
    struct Case {
        FtdiChip chip;
        bool openDrain;
        // The command that releases SDA goes out in a USB write of its own.
        bool releaseLater;
        bool fault;
    };
    const Case cases[] = {
        {FtdiChip::FT2232D, false, false, false},
        {FtdiChip::FT2232D, false, true, true},
        {FtdiChip::FT232H, false, false, true},
        {FtdiChip::FT232H, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chip " << static_cast<int>(c.chip) << " open drain "
                                          << c.openDrain << " release later " << c.releaseLater);
        VirtualClock clock;
        MpsseChip chip({.chip = c.chip}, clock);
        chip.SetBitMode(0x00, mpsse::kBitModeMpsse);
        Bytes setup = {mpsse::kSyncProbe1};
        const Bytes clockSetup = mpsse::ClockSetup(c.chip, 30);
        setup.insert(setup.end(), clockSetup.begin(), clockSetup.end());
        if (c.openDrain) {
            const Bytes openDrain = mpsse::OpenDrainSetup(c.chip);
            ASSERT_FALSE(openDrain.empty());
            setup.insert(setup.end(), openDrain.begin(), openDrain.end());
        }
        chip.Write(setup);

        mpsse::I2cCommands commands({});
        commands.Idle();
        commands.Start();
        commands.WriteByte(0xA0);
        commands.WriteByte(0x01);
        const Bytes& bytes = commands.Bytes();
        // The release is the 0x80 command right behind the last byte-out command (0x11 len 0 B).
        const Bytes byteOut = {0x11, 0x00, 0x00, 0x01};
        const auto lastByteOut =
            std::find_end(bytes.begin(), bytes.end(), byteOut.begin(), byteOut.end());
        ASSERT_NE(lastByteOut, bytes.end());
        const auto split = c.releaseLater ? lastByteOut + byteOut.size() : bytes.end();
        chip.Write(Bytes(bytes.begin(), split));
        if (split != bytes.end())
            chip.Write(Bytes(split, bytes.end()));

        const auto& faults = chip.Faults();
        const bool contention =
            std::any_of(faults.begin(), faults.end(), [](const std::string& fault) {
                return fault.find("drives SDA high") != std::string::npos;
            });
        EXPECT_EQ(contention, c.fault) << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace vorlan
