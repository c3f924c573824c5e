// key compare: what differs between a key image and the program of a project file.

#include <memory>
#include <string>

#include "cli/cli_port.h"
#include "cli/commands.h"
#include "cli/entry_json.h"
#include "cli/key_support.h"
#include "cli/project_session.h"
#include "models/key_comparison.h"
#include "timecalc/date_tools.h"

namespace vorlan::cli {

namespace {

// The command line lists this many intervals per channel; `differ` counts them all.
constexpr std::size_t kIntervalsShown = 50;

// The project options decide how the project file is opened; the image and the file are the two
// sides compared.
struct CompareCommand {
    ProjectOptions project;
    std::string image;
    std::string file;
};

// The year is needed because, after February, the same minute of the year falls on a different
// date in a leap year.
nlohmann::json MinuteJson(int minuteOfYear, int year) {
    return CMyDateTimeTools().MinuteOfYearToDate(minuteOfYear, year).Format("%Y-%m-%dT%H:%M");
}

// Gives cycle lengths the form of a time of day: 3661 seconds read "01:01:01".
std::string SecondsText(int seconds) {
    return CMyDateTimeTools().SecondsToTime(seconds).Format("%H:%M:%S");
}

// The field names match those of CyclesJson, so a cycle looks the same here as in the other
// commands.
nlohmann::json StoredCycleJson(const StoredCycle& cycle) {
    return {{"active", cycle.active},
            {"pulse", SecondsText(cycle.pulseSeconds)},
            {"pause", SecondsText(cycle.pauseSeconds)}};
}

nlohmann::json RecordsJson(const std::vector<ComparedRecord>& records) {
    // Starting from an explicit array makes an empty list print as [] and not as null, so readers
    // can rely on a list. The other lists below start the same way.
    nlohmann::json list = nlohmann::json::array();
    for (const ComparedRecord& record : records)
        list.push_back(EntryJson(record.entry));
    return list;
}

// Channels and cycles are counted from 0 in the comparison and from 1 in the output, so index 0
// prints as channel 1. Every such index must get its + 1 here.
nlohmann::json ComparisonJson(const KeyComparison& comparison, const CUhrenList& catalogue) {
    nlohmann::json names = nlohmann::json::array();
    for (const NameDifference& name : comparison.names)
        names.push_back(
            {{"channel", name.channel + 1}, {"key", name.key}, {"project", name.project}});
    nlohmann::json cycles = nlohmann::json::array();
    for (const CycleDifference& cycle : comparison.cycles) {
        cycles.push_back({{"cycle", cycle.cycle + 1},
                          {"key", StoredCycleJson(cycle.key)},
                          {"project", StoredCycleJson(cycle.project)}});
    }
    nlohmann::json records = nlohmann::json::array();
    for (const ChannelRecords& channel : comparison.records) {
        records.push_back({{"channel", channel.channel + 1},
                           {"onlyOnKey", RecordsJson(channel.onlyOnKey)},
                           {"onlyInProject", RecordsJson(channel.onlyInProject)}});
    }
    nlohmann::json minutes = nlohmann::json::array();
    for (const ChannelMinutes& channel : comparison.minutes) {
        nlohmann::json intervals = nlohmann::json::array();
        // With 120 intervals the loop stops after 50, and the rest are left out without a mark. A
        // reader compares the list with "differ" rather than taking its length as the total.
        for (std::size_t i = 0; i < channel.intervals.size() && i < kIntervalsShown; ++i) {
            const MinuteInterval& interval = channel.intervals[i];
            intervals.push_back({{"from", MinuteJson(interval.from, comparison.year)},
                                 {"to", MinuteJson(interval.to, comparison.year)},
                                 {"key", interval.keyOn ? 1 : 0},
                                 {"project", interval.projectOn ? 1 : 0}});
        }
        // "first" is taken with front(), which is undefined on an empty list, so every channel
        // listed in the minutes must bring at least one interval.
        minutes.push_back({{"channel", channel.channel + 1},
                           {"differ", channel.differ},
                           {"first", MinuteJson(channel.intervals.front().from, comparison.year)},
                           {"intervals", intervals}});
    }
    // The clock names are given for both sides even when they match, and "match" says whether they
    // do. A different clock type is thus a finding in the document, not an error.
    return {{"identical", comparison.Identical()},
            {"clock",
             {{"key", ClockTypeName(catalogue, comparison.keyClock)},
              {"project", ClockTypeName(catalogue, comparison.projectClock)},
              {"match", comparison.ClockMatches()}}},
            {"names", names},
            {"cycles", cycles},
            {"records", records},
            {"minutes", minutes}};
}

// Differences are a result, not a failure: the command throws when an input cannot be used or the
// evaluation fails, and otherwise prints the document, whether or not "identical" is true.
void Compare(const CompareCommand& command, const CliContext& context) {
    const Installation installation(context);
    const DataKeyImage image = ReadImage(command.image);
    // The image is checked before the project is opened, so a faulty key is reported under the
    // image's name and never reaches the comparison.
    const ImageFault fault = CheckComparedKey(image);
    if (fault.Found()) {
        throw CliError(command.image + ": " +
                       ImageFaultText(fault, installation.texts,
                                      ClockTypeName(installation.catalogue, fault.keyClock), ""));
    }
    const OpenedProject opened = OpenProject(context, command.project, command.file);
    // The session is a reference into the opened project, which therefore has to live until the
    // comparison is done.
    const Session& session = *opened.session;
    CliPort port;
    const std::optional<KeyComparison> comparison = CompareKeyWithProject(
        image, {session.state, opened.entries, session.writeBoxes, session.settings.referenceDate},
        port);
    // No value means that the evaluation gave up. The port then supplies the last message it
    // collected, and the text here serves when there is none.
    if (!comparison)
        port.Refuse("the evaluation failed");
    PrintJson(ComparisonJson(*comparison, installation.catalogue));
}

}  // namespace

void RegisterKeyCompareCommand(CLI::App& app, CliContext& context) {
    CLI::App* key = app.get_subcommand("key");
    auto command = std::make_shared<CompareCommand>();
    auto* compare = key->add_subcommand(
        "compare",
        "compare a key image with the program of a project, record by record and "
        "minute by minute");
    compare->add_option("IMAGE", command->image, "key image")->required();
    compare->add_option("FILE", command->file, "project file (.cld)")->required();
    AddProjectOptions(*compare, command->project);
    // Added separately because AddProjectOptions does not include it. It matters here because the
    // minute comparison depends on when astro entries switch.
    AddDailyAstroOption(*compare, command->project);
    compare->callback([command, &context] { Compare(*command, context); });
}

}  // namespace vorlan::cli
