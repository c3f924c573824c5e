#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "datakey/datakey_image.h"

namespace vorlan::test {

// The image of a project with a weekly switch entry per quarter hour spread over the four
// channels and named channels: a key image as the program writes it.
inline DataKeyImage RealImage() {
    ProjectState state;
    state.uhrTypCode = 0x7D00 | 0x10;
    for (int k = 0; k < kChannels; ++k) {
        state.kanalName[k] = "Kanal " + std::to_string(k + 1);
        state.kanalNameGesetzt[k] = 1;
    }
    for (int i = 0; i < 200; ++i) {
        _SCData entry;
        entry.art = 0;
        entry.modus = 0;
        entry.schaltzustand = static_cast<std::uint8_t>(i % 2);
        entry.uhrzeit = DateTime::TimeOnDayZero((i / 4) % 24, (i % 4) * 15, 0);
        for (int d = 0; d < 7; ++d)
            entry.tage[d] = static_cast<std::uint8_t>((i >> d) & 1);
        state.kanalListen[i % kChannels].AddEntry(entry);
    }
    return BuildImage(state, {true, true, true, true}).image;
}

// The part of an image that travels to and from the key.
inline std::span<const std::uint8_t> Transferred(const DataKeyImage& image) {
    return std::span(image).first(kTransferBytes);
}

}  // namespace vorlan::test
