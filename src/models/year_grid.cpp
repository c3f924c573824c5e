#include "models/year_grid.h"

#include <algorithm>

#include "models/clock_editor.h"
#include "timecalc/date_tools.h"

namespace vorlan {

std::int32_t PackColour(const Colour& colour) {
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
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == limit)
            return text.substr(0, i);
    }
    return text;
}

namespace {

// A day of a period as the 52-week grid sees it in the reference year: its column 1..52, 0
// when it lies before week 1 (early January days of the previous year's last week), 53 when
// it lies after week 52 (a 53rd week, or late December days of the next year's week 1); and
// its weekday 1 = Monday .. 7 = Sunday.
struct GridDay {
    int week = 0;
    std::uint8_t weekday = 0;
};

GridDay ToGridDay(const DateTime& date, int year) {
    CMyDateTimeTools tools;
    const int day = date.Day();
    const int month = date.Month();
    int week = tools.WeekNumber(day, month, year);
    if (month == 1 && week >= 52)
        week = 0;
    else if (month == 12 && week == 1)
        week = 53;
    const int sundayBased = tools.DayOfWeek(day, month, year);
    return {week, static_cast<std::uint8_t>((sundayBased + 6) % 7 + 1)};
}

struct PeriodTexts {
    std::int32_t colour;
    std::string text;
};

void SetMark(YearChannel& channel, int week, std::int32_t mark, std::uint8_t weekday) {
    const auto i = static_cast<std::size_t>(week - 1);
    channel.symbol[i] = mark;
    channel.starttag[i] = weekday;
}

// Week cells of one period on one channel. Days before week 1 and after week 52 have no cell:
// a period that is already running when week 1 begins starts on the Monday of week 1, one
// that goes on past week 52 ends in week 52 with marker 5, and a period entirely outside the
// 52 weeks leaves the grid alone. A period across the new year gets only the marks of its
// ends that lie inside the grid; when both lie in one week the start mark is kept.
void FillPeriod(YearChannel& channel, GridDay from, GridDay to, bool acrossNewYear,
                const PeriodTexts& period) {
    if (acrossNewYear) {
        if (to.week >= 1 && to.week <= kYearWeeks)
            SetMark(channel, to.week, marker::kEnds, to.weekday);
        if (from.week == 0)
            from = {1, 1};
        if (from.week <= kYearWeeks)
            SetMark(channel, from.week, marker::kBegins, from.weekday);
        return;
    }
    if (to.week == 0 || from.week > kYearWeeks)
        return;
    if (from.week == 0)
        from = {1, 1};
    const bool continues = to.week > kYearWeeks;
    const int last = continues ? kYearWeeks : to.week;
    for (int week = from.week; week <= last; ++week) {
        const auto i = static_cast<std::size_t>(week - 1);
        channel.farbe[i] = period.colour;
        channel.tipText[i] = period.text;
    }
    if (continues) {
        if (from.week != last)
            SetMark(channel, from.week, marker::kBegins, from.weekday);
        SetMark(channel, last, marker::kContinues, to.weekday);
    } else if (from.week == last) {
        SetMark(channel, last, marker::kBeginsAndEnds, from.weekday);
        channel.anzahlTage[static_cast<std::size_t>(last - 1)] =
            static_cast<std::uint8_t>(std::max(to.weekday - from.weekday + 1, 1));
    } else {
        SetMark(channel, from.week, marker::kBegins, from.weekday);
        SetMark(channel, last, marker::kEnds, to.weekday);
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

    for (const m_felder& entry : m_entries) {
        if (entry.belegt == 0)
            continue;
        const bool weekly = m_family.IsWeeklyInYear(entry.art, entry.modus);
        const bool isPeriod =
            entry.art == art::kPeriod && entry.datumVon.IsValid() && entry.datumBis.IsValid();
        for (std::size_t k = 0; k < kChannels; ++k) {
            if (entry.kanal[k] == 0)
                continue;
            YearChannel& channel = yearGrid[k];
            if (weekly) {
                for (std::size_t w = 0; w < kYearWeeks; ++w) {
                    if (channel.farbe[w] == 0)
                        channel.farbe[w] = weeklyColour;
                    if (channel.tipText[w].empty())
                        channel.tipText[w] = weeklyText;
                }
            }
            if (isPeriod) {
                FillPeriod(channel, ToGridDay(entry.datumVon, year),
                           ToGridDay(entry.datumBis, year),
                           EarlierInYear(entry.datumBis, entry.datumVon), period);
            }
        }
    }
}

}  // namespace vorlan
