/*
 * Turns the minute grids of the project state into the step grids that the week, day and hour
 * charts draw, and makes the titles, headings, legends and colours around them. Each Build
 * function first resets the whole grid to its own step count, then looks up the first minute of a
 * day; only a day of the reference year has its steps marked and its cells sampled. Any other day
 * keeps the empty values of the reset, so the order of these calls matters. Weeks are counted as
 * view weeks, whose first or last days may belong to a neighbouring year.
 */
#include "models/view_grid.h"

#include <algorithm>
#include <cstdio>

#include "evaluation/minute_cell.h"
#include "models/year_grid.h"
#include "models/year_weeks.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

constexpr int kMinutesPerDay = 1440;
// Belongs together with kWeekStepsPerDay: 144 steps of 10 minutes make the 1440 minutes of a day,
// so one day's steps end where the next day's begin.
constexpr int kWeekStepMinutes = 10;
// The views keep the low four bits of a cell's cycle number.
constexpr int kViewCycleMask = 0xF;

// Sets all channels to the same length and to empty values, so a grid can be reused from one build
// to the next, even for another view.
void ClearSteps(TraceGrid& grid, int steps) {
    const auto count = static_cast<std::size_t>(steps);
    for (TraceChannel& channel : grid) {
        channel.quelle.assign(count, 0);
        channel.zustand.assign(count, 0);
        channel.zyklus.assign(count, 0);
        channel.imJahr.assign(count, 0);
        // resize leaves the strings that are already there untouched, so the loop below has to
        // empty them; otherwise tips of the previous build would show up on empty steps.
        channel.tipText.resize(count);
        for (std::string& text : channel.tipText)
            text.clear();
    }
}

// What a step's tool tip names: the source kind of its minute, for impulses their length, and
// the table row of the entry the minute comes from. Minutes nothing switched have no text.
struct StepTexts {
    // TextsOf fills these members by position, so their order must match its brace lists.
    std::string switching;
    std::string impulse;
    std::string cycle;
    std::string astro;
    std::string row;  // "Zeile"

    std::string operator()(std::uint32_t value, std::uint16_t source) const {
        const std::string kind = KindText(value);
        // A source of 0 means no entry is known, so the row is left out. With source 12, an
        // impulse of 90 seconds reads as the impulse word, "1:30", a comma, the row word and 12.
        if (kind.empty() || source == 0)
            return kind;
        return kind + ", " + row + " " + std::to_string(source);
    }

    std::string KindText(std::uint32_t value) const {
        switch (cell::KindOf(value)) {
            case cell::kSwitch:
                return switching;
            case cell::kImpulse: {
                const int seconds = cell::ImpulseSecondsOf(value);
                return seconds > 0 ? impulse + " " + ImpulseLengthText(seconds) : impulse;
            }
            case cell::kCycle:
            case cell::kCycleContinuation:
                return cycle;
            case cell::kAstro:
                return astro;
            default:
                return {};
        }
    }
};

// The kind the views give the minutes of a period entry, drawn in the period colour.
constexpr std::int32_t kPeriodKind = 1;

// Whether a switching minute comes from a period entry.
bool FromPeriod(const ProjectState& state, std::uint32_t value, std::uint16_t source) {
    // Period and ordinary switching minutes have the same cell kind; only the flag of their entry
    // tells them apart. Sources count from 1, so source 3 reads flag 2, and the test against 0
    // must come before the subtraction. A source past the end of the flags counts as ordinary
    // switching.
    return cell::KindOf(value) == cell::kSwitch && source > 0 &&
           source <= state.quelleIstZeitraum.size() && state.quelleIstZeitraum[source - 1u] != 0;
}

// Marks the steps from `first` on as lying in the reference year.
void MarkInYear(TraceGrid& grid, int first, int count) {
    for (TraceChannel& channel : grid) {
        std::fill_n(channel.imJahr.begin() + first, count, std::uint8_t{1});
    }
}

// Copies `count` cells from `firstMinute` on, one every `stride` minutes, into the steps from
// `firstStep` on; `tips` gives a step's text from its cell, over the channels the clock has.
// Minutes past the end of a grid stay empty steps.
void Sample(const ProjectState& state, int firstMinute, int stride, int count, int firstStep,
            const StepTexts& tips, TraceGrid& grid) {
    // For day 2 of a week the steps start at 288 and advance by 10 minutes, so step 294 shows the
    // cell 60 minutes after midnight. The minutes between two samples are not looked at: an output
    // that is on only from 12:01 to 12:09 does not appear in the week view.
    for (std::size_t k = 0; k < kChannels; ++k) {
        const std::vector<std::uint32_t>& minutes = state.Minutenraster[k];
        const std::vector<std::uint16_t>& sources = state.Quellraster[k];
        TraceChannel& channel = grid[k];
        // Decides only about the text; state, kind and cycle are copied for channels the clock
        // lacks too.
        const bool available = ChannelAvailable(state, static_cast<int>(k));
        for (int i = 0; i < count; ++i) {
            const auto minute = static_cast<std::size_t>(firstMinute + i * stride);
            if (minute >= minutes.size())
                break;
            const std::uint32_t value = minutes[minute];
            const auto step = static_cast<std::size_t>(firstStep + i);
            // Where the source grid is shorter than the minute grid, the missing source becomes 0,
            // which stands for no entry.
            const std::uint16_t source = minute < sources.size() ? sources[minute] : 0;
            channel.zustand[step] = cell::IsOn(value) ? 1 : 0;
            channel.quelle[step] = FromPeriod(state, value, source)
                                       ? kPeriodKind
                                       : static_cast<std::int32_t>(cell::KindOf(value));
            channel.zyklus[step] = static_cast<std::uint8_t>(cell::CycleOf(value) & kViewCycleMask);
            if (available)
                channel.tipText[step] = CutCharacters(tips(value, source), kTipTextChars);
        }
    }
}

// The first minute of `day` in the reference year, or -1 when the day lies outside it.
int FirstMinuteOf(const DateTime& day, int year) {
    if (!InReferenceYear(day, year))
        return -1;
    // DayOfYear counts from 1, so 1 January gives minute 0 and 1 February, day 32, gives 31 * 1440
    // = 44640.
    return (CMyDateTimeTools().DayOfYear(day.Day(), day.Month(), year) - 1) * kMinutesPerDay;
}

// The step texts of a view: the week and day views name switching and astro minutes in their
// own words and impulses and cycles as their legends do; the hour view has a text for each
// kind. The Tala astro family's fixed-time switching is kept as an impulse and named as such.
StepTexts TextsOf(ViewKind view, const ProjectState& state, const CVermischtes& texts) {
    const auto text = [&](const char* section, int key) {
        return texts.GetString(section, std::to_string(key));
    };
    const bool night = state.modellFamilie == familie::kTalaAstro;
    const std::string row = text("WOCHE", 19);
    switch (view) {
        case ViewKind::Day:
            return {text("TAG", 1), night ? text("WOCHE", 15) : text("WOCHE", 11),
                    text("WOCHE", 12), text("TAG", 5), row};
        case ViewKind::Hour:
            return {text("STUNDE", 3), night ? text("WOCHE", 15) : text("STUNDE", 5),
                    text("STUNDE", 6), text("STUNDE", 7), row};
        default:
            return {text("WOCHE", 9), night ? text("WOCHE", 15) : text("WOCHE", 11),
                    text("WOCHE", 12), text("WOCHE", 13), row};
    }
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

}  // namespace

void BuildWeekGrid(const ProjectState& state, const CVermischtes& texts, int week,
                   TraceGrid& grid) {
    ClearSteps(grid, kWeekSteps);
    const StepTexts tips = TextsOf(ViewKind::Week, state, texts);
    const int year = state.bezugsJahr;
    for (int day = 0; day < kWeekDays; ++day) {
        // Each day is looked up by itself because a week can straddle New Year. With 2011 as
        // reference year, a week that starts on Monday 27 December 2010 leaves days 0 to 4 empty,
        // and steps 720 to 1007 hold 1 and 2 January.
        const int first = FirstMinuteOf(DayOfViewWeek(year, week, day), year);
        if (first >= 0) {
            MarkInYear(grid, day * kWeekStepsPerDay, kWeekStepsPerDay);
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
        MarkInYear(grid, 0, kDaySteps);
        Sample(state, first, 1, kDaySteps, 0, TextsOf(ViewKind::Day, state, texts), grid);
    }
}

void BuildHourGrid(const ProjectState& state, const CVermischtes& texts, const DateTime& day,
                   int hour, TraceGrid& grid) {
    ClearSteps(grid, kHourSteps);
    const int first = FirstMinuteOf(day, state.bezugsJahr);
    if (first >= 0) {
        MarkInYear(grid, 0, kHourSteps);
        // Hour 14 starts 840 minutes after midnight. `hour` is added unchecked, so it has to be 0
        // to 23 to stay within the day.
        Sample(state, first + 60 * hour, 1, kHourSteps, 0, TextsOf(ViewKind::Hour, state, texts),
               grid);
    }
}

DateTime DayOfViewWeek(int year, int week, int day) {
    CMyDateTimeTools tools;
    return tools.AddDays(tools.WeekStart(year, week), day);
}

int ViewWeekCount(int year) {
    // 28 December always lies in the last ISO week of its year, while 29 to 31 December can
    // already belong to week 1 of the next.
    return CMyDateTimeTools().WeekNumber(28, 12, year);
}

std::optional<int> NeighbourWeek(int year, int week, int step) {
    const int neighbour = week + step;
    if (neighbour < FirstViewWeek(year) || neighbour > LastViewWeek(year))
        return std::nullopt;
    return neighbour;
}

ViewSelection SelectionOfDate(const DateTime& day, int year) {
    const int sundayBased = CMyDateTimeTools().DayOfWeek(day.Day(), day.Month(), day.Year());
    // DayOfWeek gives 0 for Sunday, the views count from Monday: Sunday becomes (0 + 6) % 7 = 6
    // and Monday (1 + 6) % 7 = 0.
    return {ViewWeekOfDate(day, year), (sundayBased + 6) % 7};
}

bool InReferenceYear(const DateTime& day, int year) {
    return day.IsValid() && day.Year() == year;
}

std::string WeekTitle(const CVermischtes& texts, int year, int week) {
    return texts.GetString("WOCHE", "8") + " " + TwoDigits(CalendarWeekOfViewWeek(year, week));
}

std::string DayTitle(const DateTime& day) {
    return day.Format("%d.%m.");
}

std::string DayViewTitle(const CVermischtes& texts, const DateTime& day, int year) {
    if (InReferenceYear(day, year))
        return DayTitle(day);
    return day.Format("%d.%m.%Y") + " (" + texts.GetString("TAG", "6") + ")";
}

std::string HourHeading(const CVermischtes& texts, const DateTime& day, int year, int hour) {
    std::string heading =
        day.Format("%d.%m.%Y") + " - " + TwoDigits(hour) + " " + texts.GetString("STUNDE", "2");
    if (!InReferenceYear(day, year))
        heading += " (" + texts.GetString("TAG", "6") + ")";
    switch (ClockChangeOf(day, hour)) {
        case ClockChange::Skipped:
            heading += " (" + texts.GetString("STUNDE", "600") + ")";
            break;
        case ClockChange::RunTwice:
            heading += " (" + texts.GetString("STUNDE", "601") + ")";
            break;
        case ClockChange::None:
            break;
    }
    return heading;
}

// The European rule: at 02:00 of the last Sunday in March the clock goes on to 03:00, at 03:00
// of the last Sunday in October it goes back to 02:00.
ClockChange ClockChangeOf(const DateTime& day, int hour) {
    if (!day.IsValid() || hour != 2 || (day.Month() != 3 && day.Month() != 10))
        return ClockChange::None;
    CMyDateTimeTools tools;
    const bool sunday = tools.DayOfWeek(day.Day(), day.Month(), day.Year()) == 0;
    // True when a week later falls in the next month: with 31 days that holds from the 25th on,
    // since 25 + 7 = 32 but 24 + 7 = 31.
    const bool lastOfMonth = day.Day() + 7 > tools.DaysInMonth(day.Month(), day.Year());
    if (!sunday || !lastOfMonth)
        return ClockChange::None;
    return day.Month() == 3 ? ClockChange::Skipped : ClockChange::RunTwice;
}

std::string YearTitle(const CVermischtes& texts, int year) {
    return texts.GetString("ALL", "17") + " " + std::to_string(year);
}

std::string ImpulseLengthText(int seconds) {
    char text[24];
    // There is no hour part, so long impulses just count on in minutes: 3725 seconds give "62:05".
    std::snprintf(text, sizeof text, "%d:%.2d", seconds / 60, seconds % 60);
    return text;
}

std::vector<std::string> ColumnHeadings(ViewKind view, const CVermischtes& texts, int year) {
    std::vector<std::string> headings;
    switch (view) {
        case ViewKind::Year:
            for (int week = FirstViewWeek(year); week <= LastViewWeek(year); ++week)
                headings.push_back(std::to_string(CalendarWeekOfViewWeek(year, week)));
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

std::vector<std::string> WeekHeadings(const CVermischtes& texts, int year, int week) {
    std::vector<std::string> headings = ColumnHeadings(ViewKind::Week, texts, year);
    for (int day = 0; day < kWeekDays; ++day) {
        const DateTime date = DayOfViewWeek(year, week, day);
        std::string& heading = headings[static_cast<std::size_t>(day)];
        if (InReferenceYear(date, year))
            heading += " " + DayTitle(date);
        else
            heading = date.Format("%d.%m.%Y") + " (" + texts.GetString("WOCHE", "16") + ")";
    }
    return headings;
}

std::array<MonthSpan, 12> MonthSpans(const CVermischtes& texts, int year) {
    CMyDateTimeTools tools;
    const int first = FirstViewWeek(year);
    // Columns count from 0 at the first view week. In 2011 both 31 January and 1 February fall
    // into column 5, so neighbouring months may share a column.
    const auto columnOf = [&](int month, int day) {
        return ViewWeekOfDate(DateTime::FromDate(year, month, day), year) - first;
    };
    std::array<MonthSpan, 12> spans;
    for (int month = 1; month <= 12; ++month) {
        // February counts to the 28th in every year.
        const int lastDay = month == 2 ? 28 : tools.DaysInMonth(month, year);
        MonthSpan& span = spans[static_cast<std::size_t>(month - 1)];
        span.name = texts.GetString("ALL", std::to_string(month + 3));
        span.firstColumn = columnOf(month, 1);
        span.lastColumn = columnOf(month, lastDay);
    }
    return spans;
}

std::vector<LegendBox> Legend(ViewKind view, int familie, const CVermischtes& texts) {
    // The parameter hides the namespace of the same name, but before :: only namespaces, types and
    // templates are looked up, so familie::kTalaAstro still finds the constant.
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
    // Only this family gets an astro box, and it has none for cycles. The impulse key 15 matches
    // the one in TextsOf, so legend and tool tips use the same word.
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
        case kPeriodKind:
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
        // The test for empty is needed when minutenImJahr is 0, as an empty grid would then have
        // the right size.
        if (grid.empty() || static_cast<std::int32_t>(grid.size()) != state.minutenImJahr)
            return false;
    }
    return true;
}

bool ChannelAvailable(const ProjectState& state, int channel) {
    // The bound by kChannels holds even if the project names more channels, so an accepted number
    // can index the per-channel arrays.
    return channel >= 0 && channel < state.kanalAnzahl && channel < kChannels;
}

}  // namespace vorlan
