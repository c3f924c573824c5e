/*
 * Maps slots, blocks and checksums to image offsets for both building and checking, so the two
 * sides agree on the layout. Block and slot numbers are not range-checked here.
 */
#include "datakey/image_layout.h"

#include "timecalc/byte_codec.h"

namespace vorlan {

DataKeyImage EmptyImage() {
    DataKeyImage image;
    image.fill(kFillByte);
    return image;
}

// Relies on the blocks being in ascending slot order. Slot 45 lies at 227 and slot 46 at 234, past
// the sum at 232. Slot 301 yields 1517, just behind the last record; negative slots are not
// allowed.
std::size_t SlotOffset(int slot) {
    for (const RecordBlock& block : kRecordBlocks) {
        if (slot < block.firstSlot + block.slots) {
            return block.offset + static_cast<std::size_t>(slot - block.firstSlot) * kRecordBytes;
        }
    }
    return kRecordBlocks.back().ChecksumOffset();
}

int FirstSlot(bool alternativeLayout) {
    return alternativeLayout ? kAlternativeFirstSlot : 0;
}

int SlotCapacity(bool alternativeLayout) {
    return kSlotCount - FirstSlot(alternativeLayout);
}

int FirstBlock(bool alternativeLayout) {
    return alternativeLayout ? kAlternativeFirstBlock : 0;
}

// The longest block, 255 bytes of 0xFF, sums to 65025, so no block's sum wraps.
std::uint16_t Sum16(std::span<const std::uint8_t> bytes) {
    std::uint16_t sum = 0;
    for (std::uint8_t byte : bytes)
        sum = static_cast<std::uint16_t>(sum + byte);
    return sum;
}

std::uint16_t ComputedBlockChecksum(const DataKeyImage& image, int block) {
    const RecordBlock& b = kRecordBlocks[static_cast<std::size_t>(block)];
    return Sum16(std::span(image).subspan(b.offset, b.Bytes()));
}

std::uint16_t StoredBlockChecksum(const DataKeyImage& image, int block) {
    return GetU16(image, kRecordBlocks[static_cast<std::size_t>(block)].ChecksumOffset());
}

// Covers the 17 bytes from 1648 to 1664, ending right before the stored sum.
std::uint16_t ComputedCycleChecksum(const DataKeyImage& image) {
    return Sum16(
        std::span(image).subspan(kCycleFlagsOffset, kCycleChecksumOffset - kCycleFlagsOffset));
}

std::uint16_t StoredCycleChecksum(const DataKeyImage& image) {
    return GetU16(image, kCycleChecksumOffset);
}

std::uint16_t ImageClockCode(const DataKeyImage& image) {
    return GetU16(image, kHeaderOffset);
}

}  // namespace vorlan
