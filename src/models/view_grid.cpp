#include "models/view_grid.h"

#include <cstdio>

#include "evaluation/minute_cell.h"
#include "models/year_grid.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kWeekStepMinutes = 10;
// The views keep the low four bits of a cell's cycle number.
constexpr int kViewCycleMask = 0xF;

void ClearSteps(TraceGrid& grid, int steps) {
    const auto count = static_cast<std::size_t>(steps);
    for (TraceChannel& channel : grid) {
        channel.quelle.assign(count, 0);
        channel.zustand.assign(count, 0);
        channel.zyklus.assign(count, 0);
        channel.tipText.resize(count);
        for (std::string& text : channel.tipText)
            text.clear();
    }
}

// Copies `count` cells from `firstMinute` on, one every `stride` minutes, into the steps from
// `firstStep` on; `tipOf` gives a step's text from its cell. Minutes past the end of a grid stay
// empty steps.
template <class TipOf>
void Sample(const ProjectState& state, int firstMinute, int stride, int count, int firstStep,
            const TipOf& tipOf, TraceGrid& grid) {
    for (std::size_t k = 0; k < kChannels; ++k) {
        const std::vector<std::uint32_t>& minutes = state.Minutenraster[k];
        TraceChannel& channel = grid[k];
        for (int i = 0; i < count; ++i) {
            const auto minute = static_cast<std::size_t>(firstMinute + i * stride);
            if (minute >= minutes.size())
                break;
            const std::uint32_t value = minutes[minute];
            const auto step = static_cast<std::size_t>(firstStep + i);
            channel.zustand[step] = cell::IsOn(value) ? 1 : 0;
            channel.quelle[step] = static_cast<std::int32_t>(cell::KindOf(value));
            channel.zyklus[step] = static_cast<std::uint8_t>(cell::CycleOf(value) & kViewCycleMask);
            channel.tipText[step] = tipOf(value);
        }
    }
}

// The first minute of `day` in the reference year, or -1 when the day lies outside it.
int FirstMinuteOf(const DateTime& day, int year) {
    if (!day.IsValid() || day.Year() != year)
        return -1;
    return (CMyDateTimeTools().DayOfYear(day.Day(), day.Month(), year) - 1) * kMinutesPerDay;
}

std::string TipString(const CVermischtes& texts, const char* section, int key) {
    return CutCharacters(texts.GetString(section, std::to_string(key)), kTipTextChars);
}

// Picks the astro text for astro steps and the plain one for every other step.
struct AstroOrPlain {
    std::string plain;
    std::string astro;
    const std::string& operator()(std::uint32_t value) const {
        return cell::KindOf(value) == cell::kAstro ? astro : plain;
    }
};

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

}  // namespace

void BuildWeekGrid(const ProjectState& state, const CVermischtes& texts, int week,
                   TraceGrid& grid) {
    ClearSteps(grid, kWeekSteps);
    const AstroOrPlain tips{TipString(texts, "WOCHE", 9), TipString(texts, "WOCHE", 13)};
    const int year = state.bezugsJahr;
    for (int day = 0; day < kWeekDays; ++day) {
        const int first = FirstMinuteOf(DayOfViewWeek(year, week, day), year);
        if (first >= 0) {
            Sample(state, first, kWeekStepMinutes, kWeekStepsPerDay, day * kWeekStepsPerDay, tips,
                   grid);
        }
    }
}

void BuildDayGrid(const ProjectState& state, const CVermischtes& texts, const DateTime& day,
                  TraceGrid& grid) {
    ClearSteps(grid, kDaySteps);
    const int first = FirstMinuteOf(day, state.bezugsJahr);
    if (first >= 0) {
        const AstroOrPlain tips{TipString(texts, "TAG", 1), TipString(texts, "TAG", 5)};
        Sample(state, first, 1, kDaySteps, 0, tips, grid);
    }
}

void BuildHourGrid(const ProjectState& state, const CVermischtes& texts, const DateTime& day,
                   int hour, TraceGrid& grid) {
    ClearSteps(grid, kHourSteps);
    const int first = FirstMinuteOf(day, state.bezugsJahr);
    if (first < 0)
        return;
    const std::string impulse = texts.GetString("STUNDE", "5");
    const std::string cycle = TipString(texts, "STUNDE", 6);
    const std::string astro = TipString(texts, "STUNDE", 7);
    const std::string other = TipString(texts, "STUNDE", 3);
    const auto tipOf = [&](std::uint32_t value) {
        switch (cell::KindOf(value)) {
            case cell::kImpulse:
                return CutCharacters(impulse + ImpulseLengthText(cell::ImpulseSecondsOf(value)),
                                     kTipTextChars);
            case cell::kCycle:
                return cycle;
            case cell::kAstro:
                return astro;
            default:
                return other;
        }
    };
    Sample(state, first + 60 * hour, 1, kHourSteps, 0, tipOf, grid);
}

DateTime DayOfViewWeek(int year, int week, int day) {
    CMyDateTimeTools tools;
    return tools.AddDays(tools.WeekStart(year, week), day);
}

std::string WeekTitle(const CVermischtes& texts, int week) {
    return texts.GetString("WOCHE", "8") + " " + TwoDigits(week);
}

std::string DayTitle(const DateTime& day) {
    return day.Format("%d.%m.");
}

std::string HourHeading(const CVermischtes& texts, const DateTime& day, int year, int hour) {
    return DayTitle(day) + std::to_string(year) + " - " + TwoDigits(hour) + " " +
           texts.GetString("STUNDE", "2");
}

std::string YearTitle(const CVermischtes& texts, int year) {
    return texts.GetString("ALL", "17") + " " + std::to_string(year);
}

std::string ImpulseLengthText(int seconds) {
    return "(" + std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60) + ")";
}

std::vector<std::string> ColumnHeadings(ViewKind view, const CVermischtes& texts) {
    std::vector<std::string> headings;
    switch (view) {
        case ViewKind::Year:
            for (int week = 1; week <= kYearWeeks; ++week)
                headings.push_back(std::to_string(week));
            break;
        case ViewKind::Week:
            for (int day = 1; day <= kWeekDays; ++day)
                headings.push_back(texts.GetString("WOCHE", std::to_string(day)));
            break;
        case ViewKind::Day:
            for (int hour = 0; hour < 24; ++hour)
                headings.push_back(TwoDigits(hour) + ":00");
            break;
        case ViewKind::Hour:
            for (int minute = 0; minute < kHourSteps; ++minute)
                headings.push_back(TwoDigits(minute));
            break;
    }
    return headings;
}

std::array<MonthSpan, 12> MonthSpans(const CVermischtes& texts, int year) {
    CMyDateTimeTools tools;
    std::array<MonthSpan, 12> spans;
    for (int month = 1; month <= 12; ++month) {
        // February counts to the 28th in every year.
        const int lastDay = month == 2 ? 28 : tools.DaysInMonth(month, year);
        MonthSpan& span = spans[static_cast<std::size_t>(month - 1)];
        span.name = texts.GetString("ALL", std::to_string(month + 3));
        span.firstWeek = month == 1 ? 1 : tools.WeekNumber(1, month, year);
        span.lastWeek = month == 12 ? kYearWeeks : tools.WeekNumber(lastDay, month, year);
    }
    return spans;
}

std::vector<LegendBox> Legend(ViewKind view, int familie, const CVermischtes& texts) {
    const bool tala = familie == familie::kTalaAstro || familie == familie::kTalaList;
    const auto box = [&](ColourKey colour, const char* section, int key) {
        return LegendBox{colour, texts.GetString(section, std::to_string(key))};
    };
    if (view == ViewKind::Year) {
        return {box(ColourKey::SCHALTZEIT, "JAHR", 7),
                box(ColourKey::FERIEN, "JAHR", tala ? 8 : 9)};
    }
    std::vector<LegendBox> boxes{box(ColourKey::SCHALTZEIT, "WOCHE", 9),
                                 box(ColourKey::FERIEN, "WOCHE", tala ? 10 : 14)};
    if (familie == familie::kTalaAstro) {
        boxes.push_back(box(ColourKey::ASTRO, "WOCHE", 13));
        boxes.push_back(box(ColourKey::IMPULS, "WOCHE", 15));
    } else {
        boxes.push_back(box(ColourKey::IMPULS, "WOCHE", 11));
        boxes.push_back(box(ColourKey::ZYKLUS, "WOCHE", 12));
    }
    return boxes;
}

ColourKey KindColour(std::int32_t quelle) {
    switch (quelle) {
        case 1:
            return ColourKey::FERIEN;
        case cell::kImpulse:
            return ColourKey::IMPULS;
        case cell::kCycle:
        case cell::kCycleContinuation:
            return ColourKey::ZYKLUS;
        case cell::kAstro:
            return ColourKey::ASTRO;
        default:
            return ColourKey::SCHALTZEIT;
    }
}

bool MinuteGridsExist(const ProjectState& state) {
    for (const auto& grid : state.Minutenraster) {
        if (grid.empty() || static_cast<std::int32_t>(grid.size()) != state.minutenImJahr)
            return false;
    }
    return true;
}

bool ChannelAvailable(const ProjectState& state, int channel) {
    return channel >= 0 && channel < state.kanalAnzahl && channel < kChannels;
}

}  // namespace vorlan
