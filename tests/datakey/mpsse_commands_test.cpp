// Golden bytes of the MPSSE command sequences.

#include <gtest/gtest.h>

#include "datakey/ftdi/mpsse_commands.h"

namespace vorlan {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MpsseCommands, ByteTransfersKeepTheAdaptersOwnLines) {
    // Bits 3..7 as the transfer lines leave them; the I2C pins given are ignored.
    mpsse::I2cCommands commands({0x3F, 0x8F});
    commands.WriteByte(0xA6);
    EXPECT_EQ(commands.Bytes(),
              (Bytes{0x80, 0x3A, 0x8B, 0x11, 0x00, 0x00, 0xA6, 0x80, 0x38, 0x89, 0x22, 0x00}));
    EXPECT_EQ(commands.Replies(), 1u);

    commands.Clear();
    commands.ReadByte(true);
    commands.ReadByte(false);
    EXPECT_EQ(commands.Bytes(), (Bytes{0x80, 0x38, 0x89, 0x20, 0x00, 0x00, 0x80, 0x38,
                                       0x8B, 0x13, 0x00, 0x00, 0x80, 0x38, 0x89,  //
                                       0x80, 0x38, 0x89, 0x20, 0x00, 0x00, 0x80, 0x3A,
                                       0x8B, 0x13, 0x00, 0xFF, 0x80, 0x38, 0x89}));
    EXPECT_EQ(commands.Replies(), 2u);
}

TEST(MpsseCommands, StartAndStopChangeOneLineAtATime) {
    mpsse::I2cCommands commands({});
    commands.Start();
    commands.Stop();
    const Bytes& bytes = commands.Bytes();
    ASSERT_EQ(bytes.size() % 3, 0u);
    Bytes levels;  // SCL and SDA of each step
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        EXPECT_EQ(bytes[i], 0x80);
        EXPECT_EQ(bytes[i + 2], 0x03);
        if (levels.empty() || levels.back() != bytes[i + 1])
            levels.push_back(bytes[i + 1]);
    }
    // SCL low + SDA high, both high, SDA falls (START), SCL falls, SCL rises, SDA rises (STOP).
    EXPECT_EQ(levels, (Bytes{0x02, 0x03, 0x01, 0x00, 0x01, 0x03}));
}

TEST(MpsseCommands, ClockSetupDependsOnTheChip) {
    EXPECT_EQ(mpsse::ClockSetup(FtdiChip::FT2232D, 30), (Bytes{0x85, 0x86, 0x1E, 0x00}));
    EXPECT_EQ(mpsse::ClockSetup(FtdiChip::FT232H, 0x1234),
              (Bytes{0x8B, 0x97, 0x8C, 0x85, 0x86, 0x34, 0x12}));
    // Only the FT232H has drive-only-zero outputs for SCL and SDA.
    EXPECT_EQ(mpsse::OpenDrainSetup(FtdiChip::FT232H), (Bytes{0x9E, 0x07, 0x00}));
    EXPECT_TRUE(mpsse::OpenDrainSetup(FtdiChip::FT2232H).empty());
    EXPECT_TRUE(mpsse::OpenDrainSetup(FtdiChip::FT2232D).empty());
    EXPECT_EQ(mpsse::SclFrequency(FtdiChip::FT2232D, 30), 193548u);
    EXPECT_EQ(mpsse::SclFrequency(FtdiChip::FT2232H, 30), 129032u);
    EXPECT_EQ(mpsse::SclFrequency(FtdiChip::FT2232D, 60), 98360u);
}

TEST(MpsseCommands, LowLinesAfterAPinSequence) {
    const mpsse::KeptLines none{0x01, 0x02};
    const Bytes endLines = {0x80, 0x38, 0x8F, 0x82, 0x00, 0x0F, 0x82, 0x02, 0x0F};
    const auto kept = mpsse::LowLinesAfter(endLines, none);
    EXPECT_EQ(kept.value, 0x38);
    EXPECT_EQ(kept.direction, 0x8F);
    const auto unchanged = mpsse::LowLinesAfter(Bytes{0x82, 0x0C, 0x0F}, none);
    EXPECT_EQ(unchanged.value, 0x01);
    // Anything but the two pin commands ends the reading.
    const auto stopped = mpsse::LowLinesAfter(Bytes{0x87, 0x80, 0x38, 0x8F}, none);
    EXPECT_EQ(stopped.value, 0x01);
}

}  // namespace
}  // namespace vorlan
