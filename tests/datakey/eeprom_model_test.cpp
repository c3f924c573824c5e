// The EEPROM model that the simulated adapter and the emulator put behind the bus.

#include <gtest/gtest.h>

#include <vector>

#include "datakey/sim/eeprom_24cxx.h"

namespace vorlan {
namespace {

using Time = Eeprom24cxx::Time;
using namespace std::chrono_literals;

// The key has 4096 bytes, pages of 32, chip select 0 and a write cycle of 5000 µs. Time is handed
// in with the calls, so the tests choose any moment without waiting.
class EepromModelTest : public ::testing::Test {
  protected:
    // START, device address, memory address, data, STOP; false when a byte was refused.
    bool WritePage(std::size_t address, const std::vector<std::uint8_t>& data, Time now,
                   std::uint8_t device = 0xA0) {
        key.Start();
        // The && chain stops at the first refused byte, so nothing more is sent after it, but Stop
        // still ends the transfer. Address 0x0123 would go out as 0x01, then 0x23.
        bool ok = key.Write(device, now) &&
                  key.Write(static_cast<std::uint8_t>(address >> 8), now) &&
                  key.Write(static_cast<std::uint8_t>(address), now);
        for (const std::uint8_t byte : data)
            ok = ok && key.Write(byte, now);
        key.Stop(now);
        return ok;
    }
    // A write transfer without data sets the memory address, then a repeated start with 0xA1
    // switches to reading from there. An empty result means the key refused the read address.
    std::vector<std::uint8_t> ReadFrom(std::size_t address, std::size_t count, Time now) {
        key.Start();
        key.Write(0xA0, now);
        key.Write(static_cast<std::uint8_t>(address >> 8), now);
        key.Write(static_cast<std::uint8_t>(address), now);
        key.Start();
        std::vector<std::uint8_t> bytes;
        if (!key.Write(0xA1, now))
            return bytes;
        for (std::size_t i = 0; i < count; ++i)
            bytes.push_back(key.Read());
        key.Stop(now);
        return bytes;
    }

    Eeprom24cxx key{{4096, 32, 0, 5000us}};
};

// Starting at 30, two bytes fit before the page ends at 31; the other two land at 0 and 1, not at
// 32, which still holds the erased value 0xFF. The record keeps the start address 30.
TEST_F(EepromModelTest, APageWriteRollsOverInsideItsPage) {
    ASSERT_TRUE(WritePage(30, {1, 2, 3, 4}, 0us));
    EXPECT_EQ(key.Memory()[30], 1);
    EXPECT_EQ(key.Memory()[31], 2);
    EXPECT_EQ(key.Memory()[0], 3);
    EXPECT_EQ(key.Memory()[1], 4);
    EXPECT_EQ(key.Memory()[32], 0xFF);
    ASSERT_EQ(key.PageWrites().size(), 1u);
    EXPECT_EQ(key.PageWrites()[0].address, 30u);
}

// The cycle starts at the Stop at 0 µs, so 4999 is the last busy microsecond and 5000 the first
// free one. The refused attempt does not prolong it.
TEST_F(EepromModelTest, TheKeyIgnoresItsAddressDuringTheWriteCycle) {
    ASSERT_TRUE(WritePage(0, {7}, 0us));
    EXPECT_FALSE(WritePage(32, {8}, 4999us));
    EXPECT_TRUE(WritePage(32, {8}, 5000us));
    EXPECT_EQ(key.Memory()[32], 8);
}

// Data bytes are only collected until Stop. The second start drops the collected 0x55, so the Stop
// after it has nothing to store.
TEST_F(EepromModelTest, ARepeatedStartDiscardsAnUnfinishedPage) {
    key.Start();
    key.Write(0xA0, 0us);
    key.Write(0x00, 0us);
    key.Write(0x10, 0us);
    key.Write(0x55, 0us);
    key.Start();
    key.Stop(0us);
    EXPECT_EQ(key.Memory()[0x10], 0xFF);
    EXPECT_TRUE(key.PageWrites().empty());
}

// Unlike a page write, a read goes on from 31 to 32, and only the end of the memory wraps, from
// 4095 to 0. The bytes are set directly in the memory, so no write cycle is running.
TEST_F(EepromModelTest, SequentialReadsRunAcrossPagesAndWrapAtTheEnd) {
    key.Memory()[4095] = 0x11;
    key.Memory()[0] = 0x22;
    key.Memory()[31] = 0x33;
    key.Memory()[32] = 0x44;
    EXPECT_EQ(ReadFrom(4095, 2, 0us), (std::vector<std::uint8_t>{0x11, 0x22}));
    EXPECT_EQ(ReadFrom(31, 2, 0us), (std::vector<std::uint8_t>{0x33, 0x44}));
}

// Chip select 3 gives the address 0xA0 + (3 << 1) = 0xA6 for writing and 0xA7 for reading.
TEST_F(EepromModelTest, OnlyItsOwnChipSelectIsAcknowledged) {
    Eeprom24cxx second({4096, 32, 3, 0us});
    second.Start();
    EXPECT_FALSE(second.Write(0xA0, 0us));
    second.Start();
    EXPECT_TRUE(second.Write(0xA6, 0us));
    second.Start();
    EXPECT_TRUE(second.Write(0xA7, 0us));
    EXPECT_TRUE(second.Reading());

    // Without a chip select the key answers to any of them, but the upper four address bits must
    // still be 1010, so 0xB0 is refused.
    Eeprom24cxx any({4096, 32, std::nullopt, 0us});
    for (const std::uint8_t address : {0xA0, 0xA6, 0xAE}) {
        any.Start();
        EXPECT_TRUE(any.Write(address, 0us)) << int(address);
    }
    any.Start();
    EXPECT_FALSE(any.Write(0xB0, 0us));
}

}  // namespace
}  // namespace vorlan
