#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "models/year_weeks.h"
#include "project/project_state.h"
#include "resources/colours.h"

namespace vorlan {

inline constexpr std::size_t kTipTextChars = 49;

// Partial-week markers of a year cell.
namespace marker {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kBegins = 1;
inline constexpr std::int32_t kEnds = 2;
inline constexpr std::int32_t kBeginsAndEnds = 3;
}  // namespace marker

// The week cells of one channel of the year view. Index c is column c of the strip, the view
// week FirstViewWeek(year) + c (year_weeks.h); the cells past YearColumnCount(year) stay empty.
struct YearChannel {
    // A colour value of the project's colour table packed as 0xRRGGBB (PackColour); 0 means
    // no colour yet and is drawn as black, like a black entry of the table.
    std::array<std::int32_t, kMaxYearColumns> farbe{};
    std::array<std::int32_t, kMaxYearColumns> symbol{};
    std::array<std::string, kMaxYearColumns> tipText{};  // at most 49 characters
    // For markers 1 and 3 the weekday the period begins on, for marker 2 the one it ends on;
    // 1 = Monday .. 7 = Sunday.
    std::array<std::uint8_t, kMaxYearColumns> starttag{};
    // For marker 3: the days the period covers in that week.
    std::array<std::uint8_t, kMaxYearColumns> anzahlTage{};

    friend bool operator==(const YearChannel&, const YearChannel&) = default;
};

using YearGrid = std::array<YearChannel, kChannels>;

std::int32_t PackColour(const Colour& colour);
Colour UnpackColour(std::int32_t value);

// At most `limit` characters of UTF-8 text: the cell texts of the views are cut to kTipTextChars.
std::string CutCharacters(const std::string& text, std::size_t limit);

}  // namespace vorlan
