/*
 * Builds the key image from a project: clock code, names, cycle block, then the entries of the
 * selected channels packed into consecutive slots. The block sums come last because they cover the
 * records. Free slots keep 0x0F, whose low four bits, 15, are the type at which the import stops,
 * so no end record is written.
 */
#include <algorithm>

#include "datakey/cycle_block.h"
#include "datakey/datakey_image.h"
#include "datakey/name_block.h"
#include "timecalc/byte_codec.h"

namespace vorlan {

namespace {

void WriteNames(const ProjectState& state, DataKeyImage& image) {
    for (std::size_t k = 0; k < kChannels; ++k) {
        const NameBytes bytes = EncodeChannelName(
            state.kanalName[k], state.kanalNameGesetzt[k] != 0, state.zeichenTabelle);
        std::copy(bytes.begin(), bytes.end(), image.begin() + kNameBlockOffset + kNameBytes * k);
    }
}

void WriteBlockChecksums(DataKeyImage& image) {
    // Blocks 0 and 1 get sums in the alternative layout too: 230 fill bytes of 0x0F in block 0 add
    // up to 3450.
    for (std::size_t b = 0; b < kRecordBlocks.size(); ++b) {
        const int block = static_cast<int>(b);
        PutU16(image, kRecordBlocks[b].ChecksumOffset(), ComputedBlockChecksum(image, block));
    }
}

}  // namespace

BuiltImage BuildImage(ProjectState& state, const WriteChannels& writeChannels) {
    const bool alternative = state.TestClockTypeBit(1);
    BuiltImage built;
    built.image = EmptyImage();
    built.capacity = SlotCapacity(alternative);
    PutU16(built.image, kHeaderOffset, static_cast<std::uint16_t>(state.uhrTypCode));
    WriteNames(state, built.image);
    const bool astroFlag =
        !alternative && state.astroListeFlag != 0 && state.modellFamilie == familie::kTalaAstro;
    WriteCycleBlock(state.zyklen, astroFlag, built.image);

    int slot = FirstSlot(alternative);
    for (std::size_t k = 0; k < kChannels; ++k) {
        if (!writeChannels[k])
            continue;
        for (const _SCData& entry : state.kanalListen[k]) {
            // Counting goes on past the last slot so that the caller learns the full loss: 210
            // entries in the 204 alternative slots give 204 records and 6 dropped, taken from the
            // later channels.
            if (slot >= kSlotCount) {
                ++built.dropped;
                continue;
            }
            const Record record = EncodeRecord(entry, static_cast<int>(k), state.bezugsJahr);
            std::copy(record.begin(), record.end(), built.image.begin() + SlotOffset(slot));
            ++slot;
            ++built.records;
        }
    }
    WriteBlockChecksums(built.image);
    // Cleared after astroFlag was taken from it above.
    if (!alternative)
        state.astroListeFlag = 0;
    return built;
}

}  // namespace vorlan
