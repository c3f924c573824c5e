#include <algorithm>
#include <cstdio>

#include "datakey/cycle_block.h"
#include "datakey/datakey_image.h"
#include "datakey/name_block.h"

namespace vorlan {

namespace {

std::string WrongClockText(const std::string& text, std::uint16_t onKey, std::uint16_t project) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " (0x%.4x => 0x%.4x)", onKey, project);
    return text + buffer;
}

// Copies the block's records into their table slots; true when its checksum holds.
bool UnpackBlock(const DataKeyImage& image, int block, RecordTable& table) {
    const RecordBlock& b = kRecordBlocks[static_cast<std::size_t>(block)];
    for (int i = 0; i < b.slots; ++i) {
        Record& record = table[static_cast<std::size_t>(b.firstSlot + i)].bytes;
        const auto from = image.begin() + static_cast<std::ptrdiff_t>(b.offset + kRecordBytes * i);
        std::copy(from, from + kRecordBytes, record.begin());
    }
    return ComputedBlockChecksum(image, block) == StoredBlockChecksum(image, block);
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
    const auto projectCode = static_cast<std::uint16_t>(state.uhrTypCode);
    if (ImageClockCode(image) != projectCode) {
        port.ShowMessage(
            WrongClockText(texts.GetString("DBS", "14"), ImageClockCode(image), projectCode),
            MessageIcon::Warning);
        return false;
    }
    const int first = FirstBlock(state.TestClockTypeBit(1));
    for (int block = first; block < static_cast<int>(kRecordBlocks.size()); ++block) {
        if (!UnpackBlock(image, block, table)) {
            port.ShowMessage(texts.GetString("DBS", "15") + " " + std::to_string(block),
                             MessageIcon::Warning);
            return false;
        }
    }
    ReadNames(image, state);
    if (ComputedCycleChecksum(image) != StoredCycleChecksum(image)) {
        port.ShowMessage(texts.GetString("DBS", "16"), MessageIcon::Warning);
        return false;
    }
    ReadCycleBlock(image, state.zyklen);
    return true;
}

}  // namespace vorlan
