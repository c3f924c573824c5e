#pragma once

// The grids of the week, day and hour views: what each channel does step by step, sampled from
// the minute grids of the evaluation, with the texts the views show around their charts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "project/project_state.h"
#include "resources/colours.h"
#include "resources/texts.h"
#include "timecalc/date_time.h"

namespace vorlan {

inline constexpr int kWeekDays = 7;
inline constexpr int kWeekStepsPerDay = 144;  // one step per 10 minutes
inline constexpr int kWeekSteps = kWeekDays * kWeekStepsPerDay;
inline constexpr int kDaySteps = 1440;  // one step per minute
inline constexpr int kHourSteps = 60;   // one step per minute

// The steps of one channel. A step takes the values of the minute cell at its first minute;
// steps outside the reference year stay empty (state 0, kind 0, no text). A step's text names
// what its minute holds (switching, impulse with its length, cycle, astro) and the table row of
// the entry it comes from; minutes nothing switched and channels the clock does not have carry
// none.
struct TraceChannel {
    std::vector<std::int32_t> quelle;   // source kind of the step
    std::vector<std::uint8_t> zustand;  // output state 0 or 1
    std::vector<std::string> tipText;   // at most 49 characters
    std::vector<std::uint8_t> zyklus;   // cycle number
    // 1 where the step's minute lies in the reference year; the strips draw nothing for the
    // others, so a day of the year before or after is never shown switching.
    std::vector<std::uint8_t> imJahr;

    int Steps() const { return static_cast<int>(zustand.size()); }
};

using TraceGrid = std::array<TraceChannel, kChannels>;

// The week and day the views show: the year strip marks the week, the week strip shows it with
// the day marked, the day strip shows that day. Each set of views keeps its own.
struct ViewSelection {
    int week = 1;  // FirstViewWeek(year)..LastViewWeek(year), year_weeks.h
    int day = 0;   // 0 = Monday .. 6 = Sunday
};

// View week w (year_weeks.h) of the reference year, Monday first, 10 minutes a step.
void BuildWeekGrid(const ProjectState& state, const CVermischtes& texts, int week, TraceGrid& grid);
// The 1440 minutes of one day.
void BuildDayGrid(const ProjectState& state, const CVermischtes& texts, const DateTime& day,
                  TraceGrid& grid);
// The 60 minutes of one hour of a day.
void BuildHourGrid(const ProjectState& state, const CVermischtes& texts, const DateTime& day,
                   int hour, TraceGrid& grid);

// Day d (0 = Monday .. 6 = Sunday) of week w of the year, as the day view shows it.
DateTime DayOfViewWeek(int year, int week, int day);
// The calendar weeks of the year: 53 in a year whose 28 December lies in week 53, else 52.
int ViewWeekCount(int year);
// The week `step` weeks from `week` (the week view's previous and next buttons); nothing when
// it holds no day of the year (outside FirstViewWeek..LastViewWeek).
std::optional<int> NeighbourWeek(int year, int week, int step);
// The week and day of the views that show `day`, a day of the reference year.
ViewSelection SelectionOfDate(const DateTime& day, int year);
// Whether `day` lies in the reference year `year`.
bool InReferenceYear(const DateTime& day, int year);

// Titles: "Kalenderwoche 05" (the calendar week of view week `week`), "05.01.",
// "05.01.2011 - 14 Uhr".
std::string WeekTitle(const CVermischtes& texts, int year, int week);
std::string DayTitle(const DateTime& day);
// The day view's title: DayTitle for a day of the reference year; a day of week 1 or 53 that
// lies outside it shows its whole date and that it lies outside.
std::string DayViewTitle(const CVermischtes& texts, const DateTime& day, int year);
// "05.01.2011 - 14 Uhr", with the day's own year; marked when the day lies outside `year`, and
// when the clock skips the hour (02:00 on the last Sunday of March, key 600 of STUNDE) or runs
// it twice (02:00 on the last Sunday of October, key 601): the minute grids hold such an hour
// as an ordinary one.
std::string HourHeading(const CVermischtes& texts, const DateTime& day, int year, int hour);

// The hour of a day that the clock's change to or from summer time touches.
enum class ClockChange { None, Skipped, RunTwice };
ClockChange ClockChangeOf(const DateTime& day, int hour);
// "%s %d": the year view's title.
std::string YearTitle(const CVermischtes& texts, int year);

// The length of an impulse as the tool tips show it, minutes and seconds: "1:30", "0:05".
std::string ImpulseLengthText(int seconds);

enum class ViewKind { Year, Week, Day, Hour };

// The text over each column of the view's chart: the calendar week numbers of the year's
// columns, weekday names, hours, minutes.
std::vector<std::string> ColumnHeadings(ViewKind view, const CVermischtes& texts, int year);

// The week view's column headings for week w: the weekday names with their dates; a day outside
// the reference year is headed by its whole date and the note that it lies outside.
std::vector<std::string> WeekHeadings(const CVermischtes& texts, int year, int week);

// The columns of the year strip (0-based) a month name is centred over.
struct MonthSpan {
    std::string name;
    int firstColumn = 0;
    int lastColumn = 0;
    friend bool operator==(const MonthSpan&, const MonthSpan&) = default;
};
std::array<MonthSpan, 12> MonthSpans(const CVermischtes& texts, int year);

// One box of a view's legend: its colour and its text.
struct LegendBox {
    ColourKey colour;
    std::string text;
    friend bool operator==(const LegendBox&, const LegendBox&) = default;
};
// The year view's two boxes and the four boxes the week, day and hour views share, by family.
std::vector<LegendBox> Legend(ViewKind view, int familie, const CVermischtes& texts);

// The colour a source kind is drawn in.
ColourKey KindColour(std::int32_t quelle);

// Whether all four minute grids of the reference year exist: the views act on clicks only then.
bool MinuteGridsExist(const ProjectState& state);
// Whether the clock has channel k (0..3): the views' switches of other channels start released
// and disabled.
bool ChannelAvailable(const ProjectState& state, int channel);

}  // namespace vorlan
