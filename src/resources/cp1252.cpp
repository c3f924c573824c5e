/*
 * Converts between Windows-1252 bytes and UTF-8 by way of single code points, with one 32-entry
 * table serving both directions. Decoding gives a result for every byte, while encoding gives up
 * the whole text at the first character that has no byte.
 */
#include "resources/cp1252.h"

#include <array>

#include "resources/utf8.h"

namespace vorlan {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

// The inverse of Cp1252ToCodePoint. 0x20AC is found at index 0 and gives byte 0x80; 0x81 is found
// at index 1 under its own value. 0x80 lies outside the direct ranges and the table, so it gives
// nothing.
std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a lower bound: byte 0x80 alone becomes three bytes of UTF-8.
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::u32string codePoints;
    if (!DecodeUtf8Strict(utf8, codePoints))
        return std::nullopt;
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        const auto byte = CodePointToCp1252(cp);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace vorlan
