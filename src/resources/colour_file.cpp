/*
 * Builds the colour table by looking up each key name and storing the parsed value at the same
 * index, so names and colours must share one order.
 */
#include "resources/colour_file.h"

#include <array>
#include <string>

#include "resources/text_rules.h"

namespace vorlan {

Colour ParseColour(std::string_view value) {
    std::array<std::uint8_t, 3> parts{};
    for (std::uint8_t& part : parts) {
        // "300,128" gives red 44 (300 - 256), green 128 and blue 0.
        part = ParseLeadingIntLowByte(value);
        const auto comma = value.find(',');
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    return Colour{parts[0], parts[1], parts[2]};
}

ColourTable ReadColourTable(const CVermischtes& texts) {
    ColourTable table;
    for (std::size_t i = 0; i < kColourCount; ++i) {
        const std::string value = texts.GetColorText("COL", std::string(kColourKeyNames[i]));
        if (!value.empty())
            table.colours[i] = ParseColour(value);
    }
    return table;
}

}  // namespace vorlan
