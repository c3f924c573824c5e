#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "datakey/image_layout.h"
#include "resources/char_map.h"

namespace vorlan {

using NameBytes = std::array<std::uint8_t, kNameBytes>;

// The 32 bytes of one channel name on the key: up to 21 clock character codes, padded with
// 0x7F. A name that is not to be written is all 0x7F; a character the map lacks becomes 0x00.
NameBytes EncodeChannelName(const std::string& name, bool gesetzt, const CharMap& map);

// The name read back: codes up to the first 0x7F (at most 21), each mapped to its character;
// a code the map lacks ends the name.
std::string DecodeChannelName(std::span<const std::uint8_t, kNameBytes> bytes, const CharMap& map);

}  // namespace vorlan
