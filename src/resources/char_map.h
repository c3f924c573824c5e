#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorlan {

// One line of MAPLIST.TXT: the clock's character code and the PC character it stands for.
// The character is a Unicode code point (the file's cp1252 byte decoded).
struct CharMapPair {
    std::int32_t code = 0;
    char32_t zeichen = 0;
    friend bool operator==(const CharMapPair&, const CharMapPair&) = default;
};

inline constexpr std::size_t kCharMapSize = 127;

// The character map `zeichenTabelle`: exactly 127 pairs; missing lines stay zero.
using CharMap = std::array<CharMapPair, kCharMapSize>;

}  // namespace vorlan
