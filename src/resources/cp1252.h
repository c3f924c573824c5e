#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// Windows-1252 at the file boundary. Decoding is lossless: the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 code points of the same value, so
// every byte sequence survives a decode and encode unchanged.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte of a code point, or nothing when the code page has no such character.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view bytes);
// Nothing when the text is not well-formed UTF-8 or holds a character outside the code page.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

}  // namespace vorlan
