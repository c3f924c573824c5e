/*
 * Puts a key comparison into words taken from the VERGLEICH texts. ComparisonSummary gives the
 * result in one line, ComparisonSections the details. Both take their channels from
 * KeyComparison::Channels, so they name the same ones. Channels and cycles are numbered from 0 in
 * the data and from 1 in the words.
 */
#include "models/key_comparison_text.h"

#include "datakey/image_check.h"
#include "datakey/text_format.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

std::string Text(const CVermischtes& texts, int key) {
    return texts.GetString("VERGLEICH", std::to_string(key));
}

// "1", "1 und 3", "1, 2 und 4".
std::string ChannelList(const std::vector<int>& channels, const CVermischtes& texts) {
    std::string list;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (i > 0)
            list += i + 1 == channels.size() ? " " + Text(texts, 5) + " " : ", ";
        list += std::to_string(channels[i] + 1);
    }
    return list;
}

// An inactive cycle gets a fixed text without its stored times, in line with CompareCycles, which
// ignores those times when both sides are inactive.
std::string CycleText(const StoredCycle& cycle, const CVermischtes& texts) {
    if (!cycle.active)
        return Text(texts, 19);
    const CMyDateTimeTools tools;
    // The pulse fills the first placeholder and the pause the second, so the text has to name them
    // in that order. A pulse of 90 seconds reads 00:01:30.
    return FormatText(Text(texts, 20).c_str(),
                      tools.SecondsToTime(cycle.pulseSeconds).Format("%H:%M:%S"),
                      tools.SecondsToTime(cycle.pauseSeconds).Format("%H:%M:%S"));
}

std::string ChannelHeading(int channel, const CClockEditor& editor) {
    std::string heading = FormatText(Text(editor.Texts(), 13).c_str(), channel + 1);
    // This is the project's name even where the key holds another one; ChannelLines then reports
    // both.
    const std::string& name = editor.State().kanalName[static_cast<std::size_t>(channel)];
    return name.empty() ? heading : heading + ": " + name;
}

// The label tells the side: ChannelLines passes 14 for records only on the key and 15 for those
// only in the project. An entry changed on one side therefore gives a line under each label.
void AddRecords(const std::vector<ComparedRecord>& records, int labelKey,
                const CClockEditor& editor, std::vector<std::string>& lines) {
    for (const ComparedRecord& record : records)
        lines.push_back(Text(editor.Texts(), labelKey) + " " + editor.EntryText(record.entry));
}

std::vector<std::string> ChannelLines(const KeyComparison& comparison, int channel,
                                      const CClockEditor& editor) {
    const CVermischtes& texts = editor.Texts();
    std::vector<std::string> lines;
    for (const ChannelRecords& records : comparison.records) {
        if (records.channel != channel)
            continue;
        AddRecords(records.onlyOnKey, 14, editor, lines);
        AddRecords(records.onlyInProject, 15, editor, lines);
    }
    for (const NameDifference& name : comparison.names) {
        if (name.channel == channel) {
            // Stands in for an empty name, so that the sentence has no gap.
            const std::string none = Text(texts, 29);
            lines.push_back(FormatText(Text(texts, 16).c_str(), name.key.empty() ? none : name.key,
                                       name.project.empty() ? none : name.project));
        }
    }
    for (const ChannelMinutes& minutes : comparison.minutes) {
        if (minutes.channel != channel)
            continue;
        // Reading front() needs at least one interval. CompareKeyWithProject ensures that by
        // storing only channels with a differing minute, and as intervals ascend, this is the
        // earliest one. Minute 1500 is 1440 + 60, so it reads as 2 January, 01:00.
        const DateTime first =
            CMyDateTimeTools().MinuteOfYearToDate(minutes.intervals.front().from, comparison.year);
        lines.push_back(
            FormatText(Text(texts, 17).c_str(), minutes.differ, first.Format("%d.%m.%Y %H:%M")));
    }
    return lines;
}

}  // namespace

std::string ComparisonSummary(const KeyComparison& comparison, const CVermischtes& texts) {
    if (comparison.Identical())
        return Text(texts, 1);
    const int differences = comparison.Differences();
    std::string summary =
        differences == 1 ? Text(texts, 3) : FormatText(Text(texts, 2).c_str(), differences);
    // Differences in cycles or clock type belong to no channel; if there are no others, this part
    // is left out.
    if (const std::vector<int> channels = comparison.Channels(); !channels.empty())
        summary += " " + Text(texts, 4) + " " + ChannelList(channels, texts);
    // Days are counted across the channels together: if two channels differ on the same day, it
    // counts as one.
    if (const std::size_t days = comparison.Days().size(); days > 0) {
        summary += ", " + (days == 1 ? Text(texts, 7)
                                     : FormatText(Text(texts, 6).c_str(), static_cast<int>(days)));
    }
    return summary;
}

std::vector<ComparisonSection> ComparisonSections(const KeyComparison& comparison,
                                                  const CClockEditor& editor) {
    const CVermischtes& texts = editor.Texts();
    std::vector<ComparisonSection> sections;
    // A channel is listed if its records, name or minutes differ, so its section has at least one
    // line.
    for (const int channel : comparison.Channels())
        sections.push_back(
            {ChannelHeading(channel, editor), ChannelLines(comparison, channel, editor)});
    if (!comparison.cycles.empty()) {
        ComparisonSection cycles{Text(texts, 23), {}};
        for (const CycleDifference& cycle : comparison.cycles) {
            cycles.lines.push_back(FormatText(Text(texts, 18).c_str(), cycle.cycle + 1,
                                              CycleText(cycle.key, texts),
                                              CycleText(cycle.project, texts)));
        }
        sections.push_back(std::move(cycles));
    }
    // Both names are formed from the codes alone, so the two sides are described in the same way.
    if (!comparison.ClockMatches()) {
        sections.push_back(
            {Text(texts, 24),
             {FormatText(Text(texts, 21).c_str(), ClockTypeName({}, comparison.keyClock),
                         ClockTypeName({}, comparison.projectClock))}});
    }
    return sections;
}

}  // namespace vorlan
