/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text with one shared
 * sequence check and differ in what a malformed byte does: one puts a replacement there and goes
 * on, the other gives up. Length and prefix decode leniently first, so a malformed byte counts as
 * one character.
 */
#include "resources/utf8.h"

namespace vorlan {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence starting at `pos`, or 0 when there is none; the code
// point goes to `codePoint`.
std::size_t SequenceAt(std::string_view text, std::size_t pos, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // is never read past it.
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // The minimum refuses overlong forms: C0 AF decodes to 0x2F, below the 0x80 a two-byte
    // sequence must reach. Surrogates and values past 0x10FFFF are refused too.
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC comes out as E2 82 AC: its top 4 bits, then 6, then 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = SequenceAt(text, pos, cp);
        out += length == 0 ? kReplacement : cp;
        // Skipping a single byte after a failure lets the next well-formed character be found; a
        // text ending in a lone E2 82 gives two U+FFFD.
        pos += length == 0 ? 1 : length;
    }
    return out;
}

bool DecodeUtf8Strict(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = SequenceAt(text, pos, cp);
        // On failure `out` keeps the code points decoded before the bad byte.
        if (length == 0)
            return false;
        out += cp;
        pos += length;
    }
    return true;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string Utf8Prefix(std::string_view text, std::size_t maxChars) {
    const std::u32string decoded = DecodeUtf8(text);
    if (decoded.size() <= maxChars)
        return std::string(text);
    return EncodeUtf8(std::u32string_view(decoded).substr(0, maxChars));
}

}  // namespace vorlan
