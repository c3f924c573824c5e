/*
 * Converts a channel name between UTF-8 text and the key's fixed byte field, using one character
 * map in both directions. Both lookups report a miss as 0, and while reading back a miss ends the
 * name.
 */
#include "datakey/name_block.h"

#include <algorithm>

#include "resources/utf8.h"

namespace vorlan {

namespace {

std::uint8_t ClockCode(char32_t zeichen, const CharMap& map) {
    if (zeichen == kNamePad)
        return kNamePad;
    for (const CharMapPair& pair : map) {
        if (pair.zeichen == zeichen)
            return static_cast<std::uint8_t>(pair.code);
    }
    return 0x00;
}

char32_t PcCharacter(std::uint8_t code, const CharMap& map) {
    for (const CharMapPair& pair : map) {
        if (pair.code == code)
            return pair.zeichen;
    }
    return 0;
}

}  // namespace

NameBytes EncodeChannelName(const std::string& name, bool gesetzt, const CharMap& map) {
    NameBytes bytes;
    // Filling first pads a short name and also the bytes behind position 21 in one step.
    bytes.fill(kNamePad);
    if (!gesetzt)
        return bytes;
    // Counting code points rather than UTF-8 bytes gives an umlaut one position, not two.
    const std::u32string characters = DecodeUtf8(name);
    const std::size_t count = std::min(characters.size(), kNameChars);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = ClockCode(characters[i], map);
    return bytes;
}

std::string DecodeChannelName(std::span<const std::uint8_t, kNameBytes> bytes, const CharMap& map) {
    std::string name;
    for (std::size_t i = 0; i < kNameChars && bytes[i] != kNamePad; ++i) {
        const char32_t zeichen = PcCharacter(bytes[i], map);
        if (zeichen == 0)
            break;
        AppendUtf8(name, zeichen);
    }
    return name;
}

}  // namespace vorlan
