/*
 * Puts the contents of the strips into words for screen readers and tool tips. Times are minutes
 * of the day formatted by Clock; the words come from the text tables, so they follow the active
 * language. TraceColumnContent reads a run of steps and describes it through StateOfStep, while
 * the tool tip functions put channel, day and time before a step's own text. Channels, days and
 * columns count from 0 and serve as indexes without a check, so callers must keep them in range.
 */
#include "models/strip_cell_texts.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "models/view_grid.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

std::string Clock(int minuteOfDay) {
    char text[16];
    // The hour wraps at midnight: minute 1440 gives "00:00", so the last hour of a day reads
    // "23:00 - 00:00".
    std::snprintf(text, sizeof text, "%.2d:%.2d", (minuteOfDay / 60) % 24, minuteOfDay % 60);
    return text;
}

std::string StateWord(const CVermischtes& texts, bool on) {
    return texts.GetString("NEU", on ? "20" : "21");
}

// "%s ab %s": a state from a time on.
std::string FromTime(const CVermischtes& texts, const std::string& state, int minuteOfDay) {
    std::string pattern = texts.GetString("ZUGANG", "402");
    const std::string clock = Clock(minuteOfDay);
    for (const std::string* part : {&state, &clock}) {
        const std::size_t at = pattern.find("%s");
        // A pattern with fewer than two place holders is given up, and state and time are simply
        // joined, so neither gets lost.
        if (at == std::string::npos)
            return state + " " + clock;
        pattern.replace(at, 2, *part);
    }
    return pattern;
}

// The state of a step, from a time on when given, with the step's own text (what switches, from
// which row) while it is on: "EIN ab 06:30 (Schaltzeit Zeile 1)".
std::string StateOfStep(const CVermischtes& texts, const TraceChannel& channel, int step,
                        std::optional<int> from = std::nullopt) {
    const auto index = static_cast<std::size_t>(step);
    const bool on = channel.zustand[index] != 0;
    std::string text = StateWord(texts, on);
    if (from)
        text = FromTime(texts, text, *from);
    if (on && !channel.tipText[index].empty())
        text += " (" + channel.tipText[index] + ")";
    return text;
}

}  // namespace

std::string StripCellText(const std::string& channel, const std::string& column,
                          const std::string& content) {
    return channel + ", " + column + ": " + content;
}

std::string StripRowName(const CVermischtes& texts, int channel) {
    return texts.GetString("JAHR", std::to_string(channel + 1));
}

std::string YearColumnName(const CVermischtes& texts, int week) {
    return texts.GetString("ALL", "16") + " " + std::to_string(week);
}

std::string WeekColumnName(const CVermischtes& texts, int year, int week, int day) {
    return WeekHeadings(texts, year, week)[static_cast<std::size_t>(day)];
}

std::string HourSpanName(int hour) {
    return Clock(hour * 60) + " - " + Clock((hour + 1) * 60);
}

std::string MinuteName(int hour, int minute) {
    return Clock(hour * 60 + minute);
}

std::string YearCellContent(const CVermischtes& texts, const YearChannel& channel, int column) {
    const std::string& text = channel.tipText[static_cast<std::size_t>(column)];
    return text.empty() ? texts.GetString("ZUGANG", "403") : text;
}

// Example: six steps of 10 minutes from step 36, with `firstMinute` 360. If the state turns on at
// step 39, the change is told at 360 + 3 * 10 = 390, which is 06:30.
std::string TraceColumnContent(const CVermischtes& texts, const TraceChannel& channel, int first,
                               int steps, int minutesPerStep, int firstMinute) {
    // Cut to the trace's length; a span that starts outside it, or has no steps, gets the text of
    // key 403.
    const int last = std::min(first + steps, channel.Steps());
    if (first < 0 || first >= last)
        return texts.GetString("ZUGANG", "403");
    std::string content;
    // Starts at the second step because each is compared with the one before. A new tip text
    // without a change of state is not told: the text of the step that began the state stands for
    // the whole run.
    for (int step = first + 1; step < last; ++step) {
        const auto index = static_cast<std::size_t>(step);
        if (channel.zustand[index] == channel.zustand[index - 1])
            continue;
        content += content.empty() ? "" : ", ";
        content += StateOfStep(texts, channel, step, firstMinute + (step - first) * minutesPerStep);
    }
    // No change within the span, so the first step speaks for all of it, without a time.
    if (content.empty())
        return StateOfStep(texts, channel, first);
    // What holds before the first change, where it is on.
    if (channel.zustand[static_cast<std::size_t>(first)] != 0)
        content = StateOfStep(texts, channel, first) + ", " + content;
    return content;
}

std::string StepToolTip(const CVermischtes& texts, int channel, const DateTime& day,
                        int minuteOfDay, const std::string& stepText) {
    if (stepText.empty())
        return {};
    const int weekday = CMyDateTimeTools().WeekdayMondayBased(day);
    std::string date = texts.GetString("WOCHE", std::to_string(weekday + 1));
    // Without a weekday text the date stands alone, with no leading blank.
    date += (date.empty() ? "" : " ") + day.Format("%d.%m.%Y");
    return StripCellText(StripRowName(texts, channel), date + ", " + Clock(minuteOfDay), stepText);
}

std::string WeekStepToolTip(const CVermischtes& texts, int year, int week, int channel, int step,
                            const std::string& stepText) {
    // With 144 steps a day, step 183 lies on day 1 (183 / 144), and its rest of 39 steps gives
    // minute 390, so 06:30.
    const DateTime day = DayOfViewWeek(year, week, step / kWeekStepsPerDay);
    return StepToolTip(texts, channel, day, (step % kWeekStepsPerDay) * 10, stepText);
}

}  // namespace vorlan
