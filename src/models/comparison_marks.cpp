/*
 * Turns the minute intervals in which a compared key differs from the project into flags for a
 * view's grid. MarksForView picks the first day and the step size for the view, and MarkSteps does
 * the marking in minutes counted from the start of the reference year. The year view runs
 * MarkSteps once per week column and keeps its single flag, while week and day views take the rows
 * as they come.
 */
#include "models/comparison_marks.h"

#include <algorithm>
#include <cmath>

#include "models/year_weeks.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

constexpr int kMinutesPerDay = 1440;

// Minute of the reference year at which `day` begins; negative or past the year's end for
// days outside it.
int MinuteOfDay(const DateTime& day, int year) {
    // The fraction of `day` is dropped, so a time of day in it has no effect. 30 December of the
    // year before gives -2 days, that is minute -2880.
    const double days = std::floor(day.Value()) - DateTime::FromDate(year, 1, 1).Value();
    return static_cast<int>(days) * kMinutesPerDay;
}

// Marks `steps` steps of `minutesPerStep` minutes each from minute `start` of the year.
void MarkSteps(const KeyComparison& comparison, int start, int steps, int minutesPerStep,
               ComparisonMarks& marks) {
    const int minutesInYear = CMyDateTimeTools().MinutesInYear(comparison.year);
    // Rows are sized before marking, so a channel without differences still gets a full row of
    // zeros.
    for (std::size_t k = 0; k < kChannels; ++k)
        marks[k].assign(static_cast<std::size_t>(steps), 0);
    for (const ChannelMinutes& channel : comparison.minutes) {
        auto& row = marks[static_cast<std::size_t>(channel.channel)];
        for (const MinuteInterval& interval : channel.intervals) {
            // Interval ends are inclusive. Cutting at 0 and at the year's last minute keeps days
            // of the neighbouring years unmarked, and cutting at the grid's last minute keeps the
            // row index in range. Without overlap `from` exceeds `to` and the loop does not run.
            const int from = std::max(interval.from, std::max(start, 0));
            const int to =
                std::min({interval.to, start + steps * minutesPerStep - 1, minutesInYear - 1});
            // With start -2880 and 10-minute steps, minute 0 lands in step 288, two days into the
            // week.
            for (int minute = from; minute <= to; ++minute)
                row[static_cast<std::size_t>((minute - start) / minutesPerStep)] = 1;
        }
    }
}

}  // namespace

ComparisonMarks MarksForView(ViewKind view, const KeyComparison& comparison,
                             const ViewSelection& selection) {
    ComparisonMarks marks;
    const int year = comparison.year;
    switch (view) {
        case ViewKind::Year: {
            const int first = FirstViewWeek(year);
            const int columns = YearColumnCount(year);
            for (std::size_t k = 0; k < kChannels; ++k)
                marks[k].assign(static_cast<std::size_t>(columns), 0);
            for (int column = 0; column < columns; ++column) {
                // One step as long as a week: a single differing minute marks the whole column.
                ComparisonMarks one;
                MarkSteps(comparison, MinuteOfDay(DayOfViewWeek(year, first + column, 0), year), 1,
                          kWeekDays * kMinutesPerDay, one);
                for (std::size_t k = 0; k < kChannels; ++k)
                    marks[k][static_cast<std::size_t>(column)] = one[k][0];
            }
            break;
        }
        case ViewKind::Week:
            MarkSteps(comparison, MinuteOfDay(DayOfViewWeek(year, selection.week, 0), year),
                      kWeekSteps, kMinutesPerDay / kWeekStepsPerDay, marks);
            break;
        case ViewKind::Day:
        case ViewKind::Hour:
            MarkSteps(comparison,
                      MinuteOfDay(DayOfViewWeek(year, selection.week, selection.day), year),
                      kDaySteps, 1, marks);
            break;
    }
    return marks;
}

LegendBox ComparisonLegendBox(const CVermischtes& texts) {
    return {ColourKey::FEHLER, texts.GetString("VERGLEICH", "22")};
}

}  // namespace vorlan
