// project show, csv and create: project files opened, exported and saved as the program does.

#include <unistd.h>

#include <memory>

#include "cli/commands.h"
#include "cli/editor_project.h"
#include "cli/entry_json.h"
#include "cli/project_session.h"
#include "models/clock_editor.h"
#include "project/project_file.h"
#include "project/project_file_save.h"
#include "project/project_settings.h"
#include "resources/file_io.h"

namespace vorlan::cli {

namespace {

// layoutFamily, not the family in the state, decides whether cycles are printed. Without them the
// field is null, which CreateProject accepts for a clock that keeps none.
nlohmann::json ProjectJson(const ProjectState& state, const std::vector<m_felder>& entries,
                           int layoutFamily) {
    nlohmann::json channels = nlohmann::json::array();
    for (int k = 0; k < kChannels; ++k) {
        // The flag is an integer in the state and is printed as true or false; ReadChannels takes
        // either form.
        channels.push_back({{"name", state.kanalName[k]}, {"set", state.kanalNameGesetzt[k] != 0}});
    }
    nlohmann::json list = nlohmann::json::array();
    for (const m_felder& entry : entries)
        list.push_back(EntryJson(entry));
    return {{"clock", state.uhrTypName},
            {"family", state.modellFamilie},
            {"code", state.uhrTypCode},
            {"name", state.projektName},
            {"description", state.projektBeschreibung},
            {"customer", state.kundenName},
            {"author", state.autor},
            {"channels", channels},
            {"cycles", FamilyStoresCycles(layoutFamily) ? CyclesJson(state.zyklen) : nullptr},
            {"places", state.belegtePlaetze},
            {"entries", list}};
}

void ShowProject(const CliContext& context, const ProjectOptions& options,
                 const std::string& file) {
    // The entries printed are those the editor holds after opening, not a separate reading of the
    // file.
    const auto opened = OpenThroughEditor(context, options, file);
    PrintJson(ProjectJson(opened->session->state, opened->editor->Entries(),
                          opened->editor->Family().familie));
}

void ExportProjectCsv(const CliContext& context, const ProjectOptions& options,
                      const std::string& file, const std::string& output) {
    const auto opened = OpenThroughEditor(context, options, file);
    // The editor does the export from its own data. A false result becomes a refusal naming the
    // path as the caller typed it, though the absolute path is the one used.
    if (!opened->editor->ExportCsv(AbsolutePath(output)))
        opened->port.messages.Refuse(output + ": cannot be written");
}

// Several times the JSON of the largest project a clock can hold.
constexpr std::size_t kInputMaxBytes = std::size_t{4} << 20;

// All of standard input; more than a project can need is refused unread.
std::string ReadStandardInput() {
    std::string text, error;
    // Missing input is treated like a normal read, and if the text is empty the JSON parser
    // rejects it later. The limit is 4 * 2^20 = 4194304 bytes, the number shown in the refusal.
    switch (ReadDescriptorBytes(STDIN_FILENO, text, &error, kInputMaxBytes)) {
        case ReadStatus::Ok:
        case ReadStatus::Missing:
            return text;
        case ReadStatus::TooLarge:
            throw CliError(
                "standard input holds more than " + std::to_string(kInputMaxBytes) + " bytes", 1);
        case ReadStatus::Failed:
            // Failure leaves the switch for the throw below, so the function cannot end without a
            // text or an error.
            break;
    }
    throw CliError("standard input: " + error, 1);
}

std::string Text(const nlohmann::json& input, const char* field) {
    // A missing field and null both mean an empty text. The contains test must come first, because
    // operator[] on a const object requires the key to exist.
    if (!input.contains(field) || input[field].is_null())
        return {};
    if (!input[field].is_string())
        throw CliError(std::string("'") + field + "' must be a text", 1);
    return input[field].get<std::string>();
}

void ReadChannels(const nlohmann::json& input, ProjectState& state) {
    if (!input.contains("channels") || input["channels"].is_null())
        return;
    const nlohmann::json& channels = input["channels"];
    // The size check keeps k within the fixed arrays of the state. A shorter list is accepted and
    // leaves the remaining channels as the session set them up.
    if (!channels.is_array() || channels.size() > kChannels)
        throw CliError("'channels' must be a list of at most four channels", 1);
    for (std::size_t k = 0; k < channels.size(); ++k) {
        const nlohmann::json& channel = channels[k];
        if (!channel.is_object())
            throw CliError("a channel must be a JSON object", 1);
        // Both fields are optional and independent: giving a name does not mark it as set. For
        // "set", true is stored as 1 and false as 0, while an integer is stored as given.
        for (const auto& [field, value] : channel.items()) {
            if (field == "name" && value.is_string()) {
                state.kanalName[k] = value.get<std::string>();
            } else if (field == "set" && (value.is_boolean() || value.is_number_integer())) {
                state.kanalNameGesetzt[k] =
                    value.is_boolean() ? value.get<bool>() : value.get<std::int32_t>();
            } else {
                throw CliError("channel field '" + field + "': unknown field or wrong type", 1);
            }
        }
    }
}

// The fields `project show` prints besides those `project create` reads, so that the output of
// one can be given to the other.
bool ShowOnlyField(const std::string& field) {
    // These are accepted without being used: the clock comes from the --clock option, and the
    // places are counted anew from the entries.
    return field == "clock" || field == "family" || field == "code" || field == "name" ||
           field == "places";
}

// All input is read and checked before WriteProjectFile is called, so refused JSON or too many
// entries leave an existing project file as it was. The JSON printed at the end appears after a
// successful write.
void CreateProject(const CliContext& context, const ProjectOptions& options,
                   const std::string& file) {
    // Status 2 is what main returns for command-line errors; faults in the JSON input give 1.
    if (options.clock.empty())
        throw CliError("project create needs --clock", 2);
    nlohmann::json input;
    try {
        input = nlohmann::json::parse(ReadStandardInput());
    } catch (const nlohmann::json::exception& error) {
        throw CliError(std::string("invalid JSON on standard input: ") + error.what(), 1);
    }
    if (!input.is_object())
        throw CliError("standard input must hold one JSON object", 1);
    // Names are checked before the session starts, so a misspelled field is reported instead of
    // being silently lost.
    for (const auto& [field, value] : input.items()) {
        if (field != "description" && field != "customer" && field != "author" &&
            field != "channels" && field != "cycles" && field != "entries" &&
            !ShowOnlyField(field)) {
            throw CliError("unknown field '" + field + "'", 1);
        }
    }

    // The session sets up the state for the clock type. The check for cycles and the limit on
    // places below depend on it.
    const auto session = StartSession(context, options, options.clock);
    ProjectState& state = session->state;
    state.projektBeschreibung = Text(input, "description");
    state.kundenName = Text(input, "customer");
    state.autor = Text(input, "author");
    ReadChannels(input, state);
    const nlohmann::json cycles = input.value("cycles", nlohmann::json());
    // A clock family without cycles still accepts null or an empty list, so the output of show for
    // such a clock passes; a list with content is refused rather than dropped.
    if (!FamilyStoresCycles(state.modellFamilie) && !cycles.is_null() && !cycles.empty())
        throw CliError("clock type '" + state.uhrTypName + "' keeps no cycles", 1);
    state.zyklen = CyclesFromJson(cycles);

    std::vector<m_felder> entries;
    // A missing list means no entries. An explicit null is refused here, unlike for channels and
    // cycles, because value() returns the stored null and not the default.
    const nlohmann::json list = input.value("entries", nlohmann::json::array());
    if (!list.is_array())
        throw CliError("'entries' must be a list", 1);
    for (const nlohmann::json& entry : list) {
        entries.push_back(EntryFromJson(entry));
        // The number of places depends on the selected write channels as well as on the entry, so
        // the same list can take a different number under other options.
        state.belegtePlaetze += PlacesOf(entries.back(), session->writeBoxes);
    }
    // Filling the clock exactly is allowed: with 300 places, 300 pass and 301 are refused.
    if (state.belegtePlaetze > state.maxPlaetze) {
        throw CliError("the entries take " + std::to_string(state.belegtePlaetze) +
                           " places; clock type '" + state.uhrTypName + "' has " +
                           std::to_string(state.maxPlaetze),
                       1);
    }

    const std::string path = AbsolutePath(file);
    CliPort port;
    if (!WriteProjectFile(path, state, entries, session->texts, port))
        port.Refuse(path + ": cannot be written");
    PrintJson({{"file", path}, {"entries", entries.size()}, {"places", state.belegtePlaetze}});
}

struct ProjectCommand {
    ProjectOptions options;
    std::string file;
    std::string output;
};

}  // namespace

// The callbacks run inside app.parse, so a CliError thrown by a command reaches the handlers in
// main. Each subcommand has its own ProjectCommand, kept alive by its callback; output is used by
// csv.
void RegisterProjectCommands(CLI::App& app, CliContext& context) {
    auto* project = app.add_subcommand("project", "project files");
    project->require_subcommand(1);

    auto show = std::make_shared<ProjectCommand>();
    auto* showCommand = project->add_subcommand("show", "open a project file and print it");
    showCommand->add_option("FILE", show->file, "project file (.cld)")->required();
    AddProjectOptions(*showCommand, show->options);
    showCommand->callback([&context, show] { ShowProject(context, show->options, show->file); });

    auto csv = std::make_shared<ProjectCommand>();
    auto* csvCommand = project->add_subcommand("csv", "export an opened project as CSV");
    csvCommand->add_option("FILE", csv->file, "project file (.cld)")->required();
    csvCommand->add_option("-o", csv->output, "CSV file to write")->required();
    AddProjectOptions(*csvCommand, csv->options);
    csvCommand->callback(
        [&context, csv] { ExportProjectCsv(context, csv->options, csv->file, csv->output); });

    auto create = std::make_shared<ProjectCommand>();
    auto* createCommand =
        project->add_subcommand("create", "save a project given as JSON on standard input");
    createCommand->add_option("FILE", create->file, "project file to write")->required();
    AddProjectOptions(*createCommand, create->options);
    createCommand->callback(
        [&context, create] { CreateProject(context, create->options, create->file); });
}

}  // namespace vorlan::cli
