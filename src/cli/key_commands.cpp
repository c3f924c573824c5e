// key build, show and dump: key images made from projects and read as the program reads them.

#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/cli_port.h"
#include "cli/commands.h"
#include "cli/entry_json.h"
#include "cli/key_dump.h"
#include "cli/key_support.h"
#include "cli/project_session.h"
#include "datakey/key_import.h"
#include "project/channel_lists.h"
#include "resources/terminal_text.h"

namespace vorlan::cli {

namespace {

// Each subcommand has its own instance, so options given to one do not reach another. Of the
// three, build is the one that uses output.
struct KeyOptions {
    ProjectOptions project;
    std::string file;
    std::string output;
};

void BuildKey(const KeyOptions& options, const CliContext& context) {
    const OpenedProject opened = OpenProject(context, options.project, options.file);
    ProjectState& state = opened.session->state;
    // BuildImage receives the state and not the entries, so the channel lists must be filled from
    // the entries before it runs.
    BuildChannelLists(opened.entries, state);
    const BuiltImage built = BuildImage(state, opened.session->writeBoxes);
    WriteImage(options.output, built.image);
    // Dropped records are reported as a count beside the capacity and do not make the command
    // fail; a caller that needs every record on the key has to look at that number.
    PrintJson(
        {{"records", built.records}, {"capacity", built.capacity}, {"dropped", built.dropped}});
}

void ShowKey(const KeyOptions& options, const CliContext& context) {
    const Installation installation(context);
    const DataKeyImage image = ReadImage(options.file);
    // A clock named in the options takes precedence over the code in the image. An unknown name
    // throws inside Clock, while a code that no clock has comes back as null and is handled below.
    const _uhrdata* clock = options.project.clock.empty()
                                ? ClockOfCode(installation, ImageClockCode(image))
                                : &Clock(installation, options.project.clock);
    if (clock == nullptr) {
        // "0x", four hex digits of a 16-bit code and the terminator take 7 bytes.
        char code[8];
        std::snprintf(code, sizeof code, "0x%04x", ImageClockCode(image));
        throw CliError(std::string("no clock type of the catalogue has the code ") + code);
    }
    // The image is imported into the state of a fresh session, set up for the chosen clock. The
    // clock pointer refers to the catalogue in installation, which therefore has to live at least
    // this long.
    const std::unique_ptr<Session> session = StartSession(context, options.project, clock->name);
    ProjectState& state = session->state;
    CliPort port;
    PlaceCountingSink sink(state, session->texts, port, session->writeBoxes);
    // The import passes its entries to the sink, from which they are read back below. A refusal
    // has to leave the function here, because the JSON further down states "accepted" as true
    // without another check.
    if (!ImportDataKey(image, state, session->settings.referenceDate, session->texts, port,
                       sink)) {
        port.Refuse(options.file + ": refused");
    }
    port.PrintWarnings();
    nlohmann::json entries = nlohmann::json::array();
    for (const m_felder& entry : sink.Entries())
        entries.push_back(EntryJson(entry));
    PrintJson({{"accepted", true},
               {"names", state.kanalName},
               {"cycles", CyclesJson(state.zyklen)},
               {"entries", entries}});
}

// The listing shows the key's texts as they are, with what a terminal would act on escaped.
void DumpKey(const KeyOptions& options, const CliContext& context) {
    const Installation installation(context);
    const DataKeyImage image = ReadImage(options.file);
    // Unlike show, dump goes on when no clock has the code: the empty name makes the listing say
    // so in its header line.
    const _uhrdata* clock = ClockOfCode(installation, ImageClockCode(image));
    std::cout << TerminalSafe(KeyDumpText(image, clock != nullptr ? clock->name : "",
                                          ReferenceYear(options.project),
                                          installation.zeichenTabelle),
                              LineBreaks::Keep);
}

}  // namespace

void RegisterKeyCommands(CLI::App& app, CliContext& context) {
    auto* key = app.add_subcommand("key", "data-key images");
    // Calling key without a subcommand is a parse error, which main turns into exit status 2.
    key->require_subcommand(1);

    auto build = std::make_shared<KeyOptions>();
    auto* buildCommand = key->add_subcommand("build", "build the key image of a project");
    buildCommand->add_option("FILE", build->file, "project file (.cld)")->required();
    buildCommand->add_option("-o", build->output, "image file to write")->required();
    AddProjectOptions(*buildCommand, build->project);
    buildCommand->callback([build, &context] { BuildKey(*build, context); });

    auto show = std::make_shared<KeyOptions>();
    auto* showCommand = key->add_subcommand("show", "read an image as into an empty project");
    showCommand->add_option("IMAGE", show->file, "key image")->required();
    AddProjectOptions(*showCommand, show->project);
    showCommand->callback([show, &context] { ShowKey(*show, context); });

    auto dump = std::make_shared<KeyOptions>();
    auto* dumpCommand = key->add_subcommand("dump", "list what an image holds");
    dumpCommand->add_option("IMAGE", dump->file, "key image")->required();
    // Of the project options dump offers the year alone; the other fields of dump->project keep
    // their defaults, and DumpKey does not use them.
    dumpCommand->add_option("--year", dump->project.year,
                            "year of Easter and of the n-th weekdays (default: this year)");
    dumpCommand->callback([dump, &context] { DumpKey(*dump, context); });
}

}  // namespace vorlan::cli
