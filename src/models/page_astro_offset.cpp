/*
 * Keeps one minute value within -90 to 90 on every path: the constructor and the arrows clamp,
 * while typed text out of range is refused and leaves the value alone.
 */
#include "models/page_astro_offset.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vorlan {

namespace {

// Text of blanks and tabs alone gives an empty view; the early return keeps npos out of the substr
// arithmetic.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

AstroOffsetPage::AstroOffsetPage(std::string line, int value, bool backShown)
    : m_line(std::move(line)),
      m_value(std::clamp(value, kMinimum, kMaximum)),
      m_backShown(backShown) {}

void AstroOffsetPage::StepUp() {
    m_value = std::min(m_value + 1, kMaximum);
}

void AstroOffsetPage::StepDown() {
    m_value = std::max(m_value - 1, kMinimum);
}

std::optional<std::string> AstroOffsetPage::Accept(std::string_view text) {
    // The test on the second character keeps "+-5" from being read as -5.
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too long for `long long` still moves `end` past its digits, so it gets the range
    // message below, whereas "12a" stops early and gets this one.
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        return "Geben Sie eine ganze Zahl ein.";
    }
    if (error == std::errc::result_out_of_range || number < kMinimum || number > kMaximum)
        return "Geben Sie eine ganze Zahl zwischen " + std::to_string(kMinimum) + " und " +
               std::to_string(kMaximum) + " ein.";
    m_value = static_cast<int>(number);
    return std::nullopt;
}

}  // namespace vorlan
