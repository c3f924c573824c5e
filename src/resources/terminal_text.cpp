#include "resources/terminal_text.h"

#include <cstdio>

#include "resources/utf8.h"

namespace vorlan {

namespace {

// The length of the well-formed UTF-8 sequence of more than one byte at the start of `text`;
// 0 for a malformed one and for the C1 controls.
std::size_t MultiByteLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    std::u32string decoded;
    if (length == 0 || length > text.size() ||
        !DecodeUtf8Strict(text.substr(0, length), decoded)) {
        return 0;
    }
    return decoded.front() >= 0x80 && decoded.front() <= 0x9F ? 0 : length;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(byte));
        out += escape;
    }
}

}  // namespace

std::string TerminalSafe(std::string_view text, LineBreaks lineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            out += lineBreaks == LineBreaks::Keep ? '\n' : ' ';
            ++i;
        } else if (byte == '\t' || (byte >= 0x20 && byte < 0x7F)) {
            out += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = MultiByteLength(text.substr(i))) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // A C1 control is escaped byte by byte like any other: its lead byte here, the
            // continuation byte, which starts no sequence, next.
            AppendEscaped(out, text.substr(i, 1));
            ++i;
        }
    }
    return out;
}

}  // namespace vorlan
