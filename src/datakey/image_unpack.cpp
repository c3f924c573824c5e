#include <algorithm>

#include "datakey/cycle_block.h"
#include "datakey/datakey_image.h"
#include "datakey/image_check.h"
#include "datakey/name_block.h"

namespace vorlan {

namespace {

// Copies the block's records into their table slots.
void UnpackBlock(const DataKeyImage& image, int block, RecordTable& table) {
    const RecordBlock& b = kRecordBlocks[static_cast<std::size_t>(block)];
    for (int i = 0; i < b.slots; ++i) {
        Record& record = table[static_cast<std::size_t>(b.firstSlot + i)].bytes;
        const auto from = image.begin() + static_cast<std::ptrdiff_t>(b.offset + kRecordBytes * i);
        std::copy(from, from + kRecordBytes, record.begin());
    }
}

// A channel whose block carried a name keeps it when the project is written back; an empty
// block (all 0x7F) leaves the channel without a name to write.
void ReadNames(const DataKeyImage& image, ProjectState& state) {
    for (std::size_t k = 0; k < kChannels; ++k) {
        const std::span<const std::uint8_t, kNameBytes> bytes(
            image.data() + kNameBlockOffset + kNameBytes * k, kNameBytes);
        state.kanalName[k] = DecodeChannelName(bytes, state.zeichenTabelle);
        state.kanalNameGesetzt[k] = state.kanalName[k].empty() ? 0 : 1;
    }
}

}  // namespace

bool CheckAndUnpackImage(const DataKeyImage& image, RecordTable& table, ProjectState& state,
                         const CVermischtes& texts, UserPort& port) {
    using Kind = ImageFault::Kind;
    const ImageFault fault = CheckImage(image, static_cast<std::uint16_t>(state.uhrTypCode));
    if (fault.kind != Kind::Blank && fault.kind != Kind::OtherClock) {
        // The blocks up to a failing one, and the names when every block holds.
        const int end = fault.kind == Kind::BlockChecksum ? fault.block + 1
                                                          : static_cast<int>(kRecordBlocks.size());
        for (int block = FirstBlock(state.TestClockTypeBit(1)); block < end; ++block)
            UnpackBlock(image, block, table);
        if (fault.kind != Kind::BlockChecksum)
            ReadNames(image, state);
    }
    if (fault.Found()) {
        port.ShowMessage(
            ImageFaultText(fault, texts, ClockTypeName({}, fault.keyClock), state.uhrTypName),
            MessageIcon::Warning);
        return false;
    }
    ReadCycleBlock(image, state.zyklen);
    return true;
}

}  // namespace vorlan
