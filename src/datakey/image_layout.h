#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorlan {

// The data key's byte image: 2048 bytes in memory, of which the first 1667 travel to and from
// the key. Every byte starts as 0x0F.
inline constexpr std::size_t kImageBytes = 2048;
inline constexpr std::size_t kTransferBytes = 1667;
inline constexpr std::uint8_t kFillByte = 0x0F;
using DataKeyImage = std::array<std::uint8_t, kImageBytes>;

// A filled image, ready for building.
DataKeyImage EmptyImage();

inline constexpr std::size_t kHeaderOffset = 0;

inline constexpr std::size_t kRecordBytes = 5;
inline constexpr int kSlotCount = 301;
// Clocks with the alternative layout keep their records from this slot on.
inline constexpr int kAlternativeFirstSlot = 97;

// One block of record slots with the 16-bit sum of its bytes stored right behind it.
struct RecordBlock {
    std::size_t offset;
    int firstSlot;
    int slots;

    std::size_t Bytes() const { return static_cast<std::size_t>(slots) * kRecordBytes; }
    std::size_t ChecksumOffset() const { return offset + Bytes(); }
};

inline constexpr std::array<RecordBlock, 6> kRecordBlocks = {{
    {2, 0, 46},
    {234, 46, 51},
    {491, 97, 51},
    {748, 148, 51},
    {1005, 199, 51},
    {1262, 250, 51},
}};
// The alternative layout leaves blocks 0 and 1 unused.
inline constexpr int kAlternativeFirstBlock = 2;

inline constexpr std::size_t kNameBlockOffset = 1520;
inline constexpr std::size_t kNameBytes = 32;
inline constexpr std::size_t kNameChars = 21;
inline constexpr std::uint8_t kNamePad = 0x7F;

inline constexpr std::size_t kCycleFlagsOffset = 1648;
inline constexpr std::size_t kCycleTimesOffset = 1649;
inline constexpr std::size_t kCycleChecksumOffset = 1665;

// Image offset of a record slot (0..300); slots skip the block checksums.
std::size_t SlotOffset(int slot);
int FirstSlot(bool alternativeLayout);
int SlotCapacity(bool alternativeLayout);
int FirstBlock(bool alternativeLayout);

// 16-bit sum with the carry dropped.
std::uint16_t Sum16(std::span<const std::uint8_t> bytes);
std::uint16_t ComputedBlockChecksum(const DataKeyImage& image, int block);
std::uint16_t StoredBlockChecksum(const DataKeyImage& image, int block);
std::uint16_t ComputedCycleChecksum(const DataKeyImage& image);
std::uint16_t StoredCycleChecksum(const DataKeyImage& image);
std::uint16_t ImageClockCode(const DataKeyImage& image);

}  // namespace vorlan
