/*
 * Compares, trims and parses short texts and fills the numbered marks of messages. Case folding
 * works on decoded code points, while trimming and number parsing work on single bytes, since the
 * characters they look for are all ASCII. The two lenient integer readers share SplitLeadingInt
 * and differ in what they do with large values; ParseWholeInt refuses whatever does not fit.
 */
#include "resources/text_rules.h"

#include <charconv>
#include <climits>

#include "resources/utf8.h"

namespace vorlan {

char32_t FoldCase(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    // In this range a small letter lies 0x20 above its capital: Ä (0xC4) becomes ä (0xE4). 0xD7 is
    // the multiplication sign and has no case; ß (0xDF) lies just outside and stays.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    switch (cp) {
        case 0x160:
            return 0x161;  // Š
        case 0x152:
            return 0x153;  // Œ
        case 0x17D:
            return 0x17E;  // Ž
        case 0x178:
            return 0xFF;  // Ÿ
        default:
            return cp;
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const std::u32string left = DecodeUtf8(a);
    const std::u32string right = DecodeUtf8(b);
    // FoldCase maps one code point to one, so texts of different decoded length cannot be equal.
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (FoldCase(left[i]) != FoldCase(right[i]))
            return false;
    }
    return true;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return TrimRight(text);
}

namespace {

struct LeadingInt {
    bool negative = false;
    std::string_view digits;
};

LeadingInt SplitLeadingInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsWhiteSpace(text[pos]))
        ++pos;
    LeadingInt result;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        result.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    result.digits = text.substr(start, pos - start);
    return result;
}

}  // namespace

int ParseLeadingInt(std::string_view text) {
    const LeadingInt parts = SplitLeadingInt(text);
    long long value = 0;
    for (char digit : parts.digits) {
        value = value * 10 + (digit - '0');
        // Stopping here keeps a long run of digits from overflowing the long long. 2147483648
        // itself still passes, because negated it is exactly INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    if (parts.negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::uint8_t ParseLeadingIntLowByte(std::string_view text) {
    const LeadingInt parts = SplitLeadingInt(text);
    unsigned value = 0;
    for (char digit : parts.digits)
        value = (value * 10 + static_cast<unsigned>(digit - '0')) & 0xFF;
    if (parts.negative)
        value = (256 - value) & 0xFF;
    return static_cast<std::uint8_t>(value);
}

std::optional<int> ParseWholeInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so one plus is removed first. "+-5" keeps its
    // plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t mark = text.find('%', at);
        if (mark == std::string_view::npos || mark + 1 >= text.size()) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, mark - at);
        const char digit = text[mark + 1];
        const std::size_t index = static_cast<std::size_t>(digit - '1');
        if (digit >= '1' && digit <= '9' && index < values.size()) {
            out += *(values.begin() + index);
        } else {
            out += text.substr(mark, 2);
        }
        // Going on behind both characters means that "%%1" comes out unchanged, and that inserted
        // values are not scanned.
        at = mark + 2;
    }
    return out;
}

}  // namespace vorlan
