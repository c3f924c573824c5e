/*
 * Turns the text of a simulated adapter choice or option list into a SimOptions, left to right,
 * one comma-separated item at a time. ParseSimChoice splits off the key file path and hands the
 * remainder to ParseSimOptionList, which passes each item to ParseOption. Parsing stops at the
 * first bad item, and whatever earlier items set stays in `options`, so the result is to be used
 * only after true. A number or name given twice keeps the later value.
 */
#include "datakey/sim/sim_options.h"

#include <charconv>

#include "datakey/sim/sim_key.h"

namespace vorlan {

namespace {

constexpr std::uint32_t kMaxChipSelect = 7;

// The prefix is cut off because std::from_chars does not accept it: "0x1F" becomes "1F" in base
// 16, which is 31. `value` may be written even when the limit check fails, so callers pass a
// scratch variable.
bool ParseNumber(std::string_view text, std::uint32_t limit, std::uint32_t& value) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The end check refuses trailing characters: "12k" stops at the k, and a bare "0x" is read as
    // decimal 0 and stops at the x. Numbers beyond 32 bits come back as an error from
    // std::from_chars.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value <= limit;
}

bool ParseOption(std::string_view item, SimOptions& options, std::string& error) {
    const auto equals = item.find('=');
    const std::string_view name = item.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
    // Kept apart from an empty value so that a flag written as "no-key=" is refused.
    const bool hasValue = equals != std::string_view::npos;

    const auto flag = [&](bool& target) {
        if (hasValue)
            return false;
        target = true;
        return true;
    };
    // `target` changes only after a full parse. An item without '=' has an empty value, which
    // ParseNumber refuses.
    const auto number = [&](std::optional<std::uint32_t>& target, std::uint32_t limit) {
        std::uint32_t parsed = 0;
        if (!ParseNumber(value, limit, parsed))
            return false;
        target = parsed;
        return true;
    };

    bool ok = false;
    if (name == "no-adapter") {
        ok = flag(options.noAdapter);
    } else if (name == "two-adapters") {
        ok = flag(options.twoAdapters);
    } else if (name == "no-key") {
        ok = flag(options.noKey);
    } else if (name == "removable") {
        ok = flag(options.removable);
    } else if (name == "nack-page") {
        // 4096 / 32 - 1 = 127 is the last page, starting at address 4064.
        ok = number(options.nackPage, kSimKeySize / kSimKeyPageSize - 1);
    } else if (name == "corrupt-write") {
        ok = number(options.corruptWrite, kSimKeySize - 1);
    } else if (name == "corrupt-read") {
        ok = number(options.corruptRead, kSimKeySize - 1);
    } else if (name == "name") {
        // Only the first '=' splits an item, so a name may contain more of them, but no comma.
        ok = hasValue && !value.empty();
        options.deviceName = value;
    } else if (name == "bus-khz") {
        // The limit covers only the upper end, so zero is refused here; `number` must run first,
        // since it fills the optional.
        ok = number(options.busKhz, kSimMaxBusKhz) && *options.busKhz > 0;
    } else if (name == "cs") {
        std::optional<std::uint32_t> chipSelect;
        ok = number(chipSelect, kMaxChipSelect);
        if (ok)
            options.chipSelect = static_cast<std::uint8_t>(*chipSelect);
    } else {
        error = "unknown simulated adapter option '" + std::string(item) + "'";
        return false;
    }
    if (!ok)
        error = "invalid simulated adapter option '" + std::string(item) + "'";
    return ok;
}

}  // namespace

bool ParseSimOptionList(std::string_view text, SimOptions& options, std::string& error) {
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item.empty()) {
            error = "empty simulated adapter option";
            return false;
        }
        if (!ParseOption(item, options, error))
            return false;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        // A trailing comma, as in "no-key,", must be caught here: the loop condition would take
        // the empty remainder for a normal end.
        if (text.empty()) {
            error = "empty simulated adapter option";
            return false;
        }
    }
    return true;
}

bool ParseSimChoice(std::string_view text, SimOptions& options, std::string& error) {
    const auto comma = text.find(',');
    const std::string_view path = text.substr(0, comma);
    if (path.empty()) {
        error = "the simulated adapter needs a key file: sim:PATH";
        return false;
    }
    options.eepromPath = path;
    if (comma == std::string_view::npos)
        return true;
    const std::string_view rest = text.substr(comma + 1);
    // ParseSimOptionList accepts an empty text, so "PATH," has to be refused before calling it.
    if (rest.empty()) {
        error = "empty simulated adapter option";
        return false;
    }
    return ParseSimOptionList(rest, options, error);
}

}  // namespace vorlan
