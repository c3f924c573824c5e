#pragma once

// What a screen reader says of a cell of the year, week, day and hour strips, from the same
// grids the strips draw: "Kanal 1, KW 23: Wochenprogramm", "Kanal 2, Dienstag 14.01., 06:00 -
// 07:00: EIN ab 06:30".

#include <string>

#include "models/view_grid.h"
#include "models/year_grid.h"
#include "resources/texts.h"
#include "timecalc/date_time.h"

namespace vorlan {

// "channel, column: content".
std::string StripCellText(const std::string& channel, const std::string& column,
                          const std::string& content);

// The name of a channel's row: the text of its switch beside the strips.
std::string StripRowName(const CVermischtes& texts, int channel);

// The columns: "KW 23" (a calendar week); the week view's heading of a day ("Dienstag 14.01.");
// "06:00 - 07:00"; "14:05".
std::string YearColumnName(const CVermischtes& texts, int week);
std::string WeekColumnName(const CVermischtes& texts, int year, int week, int day);
std::string HourSpanName(int hour);
std::string MinuteName(int hour, int minute);

// A column of a channel of the year grid: the text the strip shows for it, or that nothing is
// switched.
std::string YearCellContent(const CVermischtes& texts, const YearChannel& channel, int column);

// The steps first .. first + steps - 1 of a trace, `minutesPerStep` minutes each, the first at
// `firstMinute` of its day: the state all through ("AUS"; "EIN" with what switches), or each
// change in order ("EIN ab 06:30 (Schaltzeit ...), AUS ab 18:00").
std::string TraceColumnContent(const CVermischtes& texts, const TraceChannel& channel, int first,
                               int steps, int minutesPerStep, int firstMinute);

// The tool tip of a step of the week, day and hour strips: the step's own text (what switches,
// from which row) headed by the channel, the day and the time of the step's first minute:
// "Kanal 1, Dienstag 14.01.2027, 06:10: Schaltzeit, Zeile 3". A step without a text (nothing
// switched there) has no tip.
std::string StepToolTip(const CVermischtes& texts, int channel, const DateTime& day,
                        int minuteOfDay, const std::string& stepText);
// The same for step `step` (0..1007, 10 minutes each) of view week `week` of the year.
std::string WeekStepToolTip(const CVermischtes& texts, int year, int week, int channel, int step,
                            const std::string& stepText);

}  // namespace vorlan
