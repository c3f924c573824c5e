/*
 * Fills the year view: one row of week cells per channel, built from the entries of the clock.
 * FillYearGrid clears the grid and walks the entries in use; weekly switching only fills cells
 * that are still empty, while a period overwrites what it covers, so an entry's place in the table
 * does not decide between the two. Period ends are first moved into the reference year by
 * ToGridDay, then FillPeriod colours the weeks and marks the ends. Between periods the later entry
 * wins.
 */
#include "models/year_grid.h"

#include <algorithm>
#include <optional>

#include "models/clock_editor.h"
#include "timecalc/date_tools.h"

namespace vorlan {

std::int32_t PackColour(const Colour& colour) {
    // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: (1, 2, 3) becomes 0x010203.
    // The top byte stays zero, so the signed value is never negative.
    return (static_cast<std::int32_t>(colour.r) << 16) |
           (static_cast<std::int32_t>(colour.g) << 8) | static_cast<std::int32_t>(colour.b);
}

Colour UnpackColour(std::int32_t value) {
    return {static_cast<std::uint8_t>((value >> 16) & 0xFF),
            static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>(value & 0xFF)};
}

std::string CutCharacters(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and do not count as characters. The cut
        // falls on the first byte of the character after the limit, so no sequence is split: "aäb"
        // with limit 2 is cut at byte 3 and gives "aä".
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == limit)
            return text.substr(0, i);
    }
    return text;
}

namespace {

// A day of a period placed in the reference year: its column of the year strip and its weekday
// 1 = Monday .. 7 = Sunday. A day and month the year does not have (29 February) has no place.
struct GridDay {
    int column = 0;
    std::uint8_t weekday = 0;
};

// Only day and month of `date` count; its own year is dropped. Column 0 is the week that contains
// 1 January.
std::optional<GridDay> ToGridDay(const DateTime& date, int year) {
    const DateTime placed = DateTime::FromDate(year, date.Month(), date.Day());
    if (!placed.IsValid())
        return std::nullopt;
    // Shifts a count starting at Sunday = 0 to Monday = 1: Sunday gives (0 + 6) % 7 + 1 = 7,
    // Monday (1 + 6) % 7 + 1 = 1.
    const int sundayBased = CMyDateTimeTools().DayOfWeek(placed.Day(), placed.Month(), year);
    return GridDay{ViewWeekOfDate(placed, year) - FirstViewWeek(year),
                   static_cast<std::uint8_t>((sundayBased + 6) % 7 + 1)};
}

struct PeriodTexts {
    std::int32_t colour;
    std::string text;
};

void SetMark(YearChannel& channel, int column, std::int32_t mark, std::uint8_t weekday) {
    const auto i = static_cast<std::size_t>(column);
    channel.symbol[i] = mark;
    channel.starttag[i] = weekday;
}

// Week cells of one period on one channel; every day of the year has its column. A period
// across the new year, which the clock does not run, gets only the marks of its two ends; when
// both lie in one week the start mark is kept.
void FillPeriod(YearChannel& channel, GridDay from, GridDay to, bool acrossNewYear,
                const PeriodTexts& period) {
    if (acrossNewYear) {
        // The end mark is written first so that the start mark replaces it when both fall in one
        // column. Colour and tip text stay untouched here.
        SetMark(channel, to.column, marker::kEnds, to.weekday);
        SetMark(channel, from.column, marker::kBegins, from.weekday);
        return;
    }
    for (int column = from.column; column <= to.column; ++column) {
        const auto i = static_cast<std::size_t>(column);
        channel.farbe[i] = period.colour;
        channel.tipText[i] = period.text;
    }
    if (from.column == to.column) {
        SetMark(channel, from.column, marker::kBeginsAndEnds, from.weekday);
        // Both ends count: Wednesday (3) to Friday (5) gives 3 days.
        channel.anzahlTage[static_cast<std::size_t>(from.column)] =
            static_cast<std::uint8_t>(std::max(to.weekday - from.weekday + 1, 1));
    } else {
        SetMark(channel, from.column, marker::kBegins, from.weekday);
        SetMark(channel, to.column, marker::kEnds, to.weekday);
    }
}

bool EarlierInYear(const DateTime& a, const DateTime& b) {
    return a.Month() != b.Month() ? a.Month() < b.Month() : a.Day() < b.Day();
}

}  // namespace

void CClockEditor::FillYearGrid(YearGrid& yearGrid) const {
    yearGrid = YearGrid{};
    const std::string weeklyText = CutCharacters(m_texts.GetString("JAHR", "7"), kTipTextChars);
    const PeriodTexts period{PackColour(m_state.farben[ColourKey::FERIEN]),
                             CutCharacters(m_texts.GetString("JAHR", "8"), kTipTextChars)};
    const std::int32_t weeklyColour = PackColour(m_state.farben[ColourKey::SCHALTZEIT]);
    const int year = m_state.bezugsJahr;
    const auto columns = static_cast<std::size_t>(YearColumnCount(year));

    for (const m_felder& entry : m_entries) {
        if (entry.belegt == 0)
            continue;
        const bool weekly = m_family.IsWeeklyInYear(entry.art, entry.modus);
        const bool isPeriod =
            entry.art == art::kPeriod && entry.datumVon.IsValid() && entry.datumBis.IsValid();
        const std::optional<GridDay> from =
            isPeriod ? ToGridDay(entry.datumVon, year) : std::nullopt;
        const std::optional<GridDay> to = isPeriod ? ToGridDay(entry.datumBis, year) : std::nullopt;
        for (std::size_t k = 0; k < kChannels; ++k) {
            if (entry.kanal[k] == 0)
                continue;
            YearChannel& channel = yearGrid[k];
            if (weekly) {
                for (std::size_t w = 0; w < columns; ++w) {
                    // Colour and text are tested separately, and neither replaces what an earlier
                    // period has put into the cell.
                    if (channel.farbe[w] == 0)
                        channel.farbe[w] = weeklyColour;
                    if (channel.tipText[w].empty())
                        channel.tipText[w] = weeklyText;
                }
            }
            // Both ends need a place in the year; a period with one end on 29 February draws
            // nothing in a common year. Equal dates do not count as crossing the new year and give
            // a one-day period.
            if (from && to)
                FillPeriod(channel, *from, *to, EarlierInYear(entry.datumBis, entry.datumVon),
                           period);
        }
    }
}

}  // namespace vorlan
