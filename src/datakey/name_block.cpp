#include "datakey/name_block.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Names are UTF-8 inside the program. A malformed byte becomes U+FFFD, which no map holds.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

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
    bytes.fill(kNamePad);
    if (!gesetzt)
        return bytes;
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
