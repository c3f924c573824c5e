#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// Section names, keys and file names compare without regard to case, as on the desktop the
// data files come from: ASCII and the letters of Windows-1252 (so "ÄNDERN" equals "ändern").
char32_t FoldCase(char32_t codePoint);
bool EqualsIgnoreCase(std::string_view utf8a, std::string_view utf8b);

// White space as the C library counts it: space, tab, line feed, vertical tab, form feed,
// carriage return.
bool IsWhiteSpace(char c);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// The leading decimal integer as the C library's atoi reads it: leading white space, an
// optional sign, digits up to the first non-digit; no digits give 0. Values beyond the range
// of int are clamped instead of being undefined.
int ParseLeadingInt(std::string_view text);
// The low 8 bits of the leading decimal integer, taken from the full value however long.
std::uint8_t ParseLeadingIntLowByte(std::string_view text);
// The whole text (white space around it allowed) as a decimal integer that fits an int.
std::optional<int> ParseWholeInt(std::string_view text);

// A text of the text tables with its marks "%1", "%2", ... replaced by the values, in order;
// a mark the text lacks is skipped, and a value is never searched for marks itself.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace vorlan
