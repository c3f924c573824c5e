#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlan {

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes UTF-8 leniently: a byte that does not start a well-formed sequence stands for
// U+FFFD, so text of unknown origin can always be read.
std::u32string DecodeUtf8(std::string_view text);

// Decodes strictly; false for anything that is not well-formed UTF-8.
bool DecodeUtf8Strict(std::string_view text, std::u32string& out);

std::string EncodeUtf8(std::u32string_view codePoints);

// Length limits count characters, not bytes.
std::size_t Utf8Length(std::string_view text);
// The first `maxChars` characters of well-formed UTF-8.
std::string Utf8Prefix(std::string_view text, std::size_t maxChars);

}  // namespace vorlan
