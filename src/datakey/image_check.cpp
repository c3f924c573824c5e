/*
 * Finds the first fault of a read image and words it for the user. The clock code is compared
 * before any sum, because it decides which record blocks are in use. Checking stops at the first
 * failure, and unpacking relies on that: blocks before the reported one have passed.
 */
#include "datakey/image_check.h"

#include "datakey/text_format.h"

namespace vorlan {

ImageFault CheckImage(const DataKeyImage& image, std::uint16_t projectClock) {
    using Kind = ImageFault::Kind;
    const std::uint16_t keyClock = ImageClockCode(image);
    if (keyClock != projectClock)
        return {keyClock == kBlankClockCode ? Kind::Blank : Kind::OtherClock, keyClock};
    // Bit 1 of the code selects the layout: code 2 starts at block 2, code 5 at block 0. The two
    // codes are equal here, so either would do.
    const bool alternativeLayout = ((projectClock >> 1) & 1) != 0;
    for (int block = FirstBlock(alternativeLayout); block < static_cast<int>(kRecordBlocks.size());
         ++block) {
        if (ComputedBlockChecksum(image, block) != StoredBlockChecksum(image, block))
            return {Kind::BlockChecksum, keyClock, block};
    }
    if (ComputedCycleChecksum(image) != StoredCycleChecksum(image))
        return {Kind::CycleChecksum, keyClock};
    return {};
}

// The first catalogue entry with the code wins; an unlisted 31 becomes 0x001F.
std::string ClockTypeName(const CUhrenList& catalogue, std::uint16_t code) {
    for (const _uhrdata& clock : catalogue.All()) {
        if (clock.code == code)
            return clock.name;
    }
    return FormatText("0x%04X", code);
}

std::string ImageFaultText(const ImageFault& fault, const CVermischtes& texts,
                           const std::string& keyClockName, const std::string& projectClockName) {
    using Kind = ImageFault::Kind;
    switch (fault.kind) {
        case Kind::None:
            return {};
        case Kind::Blank:
            return texts.GetString("DBS", "21");
        case Kind::OtherClock:
            return FormatText("%s: %s (%s %s)", texts.GetString("DBS", "14"), keyClockName,
                              texts.GetString("DBS", "24"), projectClockName);
        case Kind::BlockChecksum:
            return texts.GetString("DBS", "15") + " " + std::to_string(fault.block);
        case Kind::CycleChecksum:
            return texts.GetString("DBS", "16");
    }
    // Reached just for a value outside the enumeration.
    return {};
}

}  // namespace vorlan
