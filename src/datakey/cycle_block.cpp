/*
 * Moves the cycle settings between CZyklus and their block in the key image. Writing ends with the
 * checksum over the block; reading does not look at the checksum, so it has to be checked
 * beforehand.
 */
#include "datakey/cycle_block.h"

#include "timecalc/byte_codec.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

int Seconds(const std::optional<DateTime>& time) {
    if (!time)
        return 0;
    return time->Hour() * 3600 + time->Minute() * 60 + time->Second();
}

// Each cycle takes four bytes, the pulse at +0 and the pause at +2, so cycle 1 starts 4 bytes
// behind kCycleTimesOffset.
std::size_t PulseOffset(int cycle) {
    return kCycleTimesOffset + 4 * static_cast<std::size_t>(cycle);
}

}  // namespace

void WriteCycleBlock(const CZyklus& zyklen, bool astroFlag, DataKeyImage& image) {
    std::uint8_t flags = 0;
    for (int k = 0; k < CZyklus::kSlots; ++k) {
        // Cycle k owns bit 4 + k: cycles 0 and 1 active give 0x30.
        if (zyklen.IsActive(k))
            flags = static_cast<std::uint8_t>(flags | (1 << (4 + k)));
    }
    // The astro value replaces the cycle bits, so ReadCycleBlock finds every cycle inactive in
    // such an image.
    image[kCycleFlagsOffset] = astroFlag ? 0x01 : flags;
    for (int k = 0; k < CZyklus::kSlots; ++k) {
        PutU16(image, PulseOffset(k), static_cast<std::uint16_t>(Seconds(zyklen.Pulse(k))));
        PutU16(image, PulseOffset(k) + 2, static_cast<std::uint16_t>(Seconds(zyklen.Pause(k))));
    }
    // Has to come last, because the sum is computed from the image as filled above.
    PutU16(image, kCycleChecksumOffset, ComputedCycleChecksum(image));
}

void ReadCycleBlock(const DataKeyImage& image, CZyklus& zyklen) {
    const CMyDateTimeTools tools;
    for (int k = 0; k < CZyklus::kSlots; ++k) {
        const bool active = (image[kCycleFlagsOffset] >> (4 + k) & 1) != 0;
        zyklen.SetActive(k, active);
        if (!active)
            continue;
        zyklen.SetPulse(k, tools.SecondsToTime(GetU16(image, PulseOffset(k))));
        zyklen.SetPause(k, tools.SecondsToTime(GetU16(image, PulseOffset(k) + 2)));
    }
}

}  // namespace vorlan
