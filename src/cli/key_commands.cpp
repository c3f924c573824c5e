#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include "cli/cli_port.h"
#include "cli/commands.h"
#include "cli/key_dump.h"
#include "cli/key_support.h"
#include "datakey/key_import.h"
#include "project/channel_lists.h"
#include "project/clock_catalogue.h"
#include "project/project_file_open.h"
#include "project/project_settings.h"
#include "resources/char_map_file.h"
#include "resources/file_io.h"
#include "resources/program_folders.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/today.h"

namespace vorlan::cli {

namespace {

struct KeyOptions {
    ProjectOptions project;
    std::string file;
    std::string output;
};

// "1234": the write boxes checked; by default every channel of the clock.
WriteChannels ParseChannels(const std::string& text, int kanalAnzahl) {
    if (text.empty())
        return AllWriteBoxes(kanalAnzahl);
    WriteChannels boxes{};
    for (char c : text) {
        const int channel = c - '0';
        if (channel < 1 || channel > kanalAnzahl) {
            throw CliError("invalid --channels '" + text + "' (channels 1.." +
                               std::to_string(kanalAnzahl) + " of the clock)",
                           2);
        }
        boxes[static_cast<std::size_t>(channel - 1)] = true;
    }
    return boxes;
}

// The clock type, year, location and character map as the program runs with them.
ProjectState RunningState(const _uhrdata& clock, const ProjectOptions& options,
                          const Installation& installation) {
    ProjectState state;
    state.SetClockType(clock, "");
    state.StartUp(options.year.value_or(Today().Year()));
    if (const std::optional<Location> location = ParseLocationOptions(options))
        state.location = *location;
    else
        ReadStoredLocation(UserProfile(), state.location);
    state.zeichenTabelle = installation.zeichenTabelle;
    return state;
}

DateTime ReferenceDate(const ProjectOptions& options) {
    return options.refDate.empty() ? Today() : ParseIsoDate(options.refDate);
}

void BuildKey(const KeyOptions& options, const CliContext& context) {
    const Installation installation(context);
    const std::optional<std::string> named = DecodeProjectClockType(ReadBytes(options.file));
    if (!named && options.project.clock.empty()) {
        throw CliError(options.file + ": not a project file");
    }
    const _uhrdata& clock =
        Clock(installation, options.project.clock.empty() ? *named : options.project.clock);
    ProjectState state = RunningState(clock, options.project, installation);
    const WriteChannels boxes = ParseChannels(options.project.channels, state.kanalAnzahl);

    CliPort port;
    const OpenSettings settings{
        state.uhrTypName,  state.modellFamilie,
        state.kanalAnzahl, installation.folders.DataFile("INI/CLOCKTYPEMAP.INI"),
        state.location,    ReferenceDate(options.project)};
    const std::optional<LoadedProject> loaded =
        OpenProjectFile(options.file, settings, installation.texts, port);
    if (!loaded)
        port.Refuse(options.file + ": cannot be opened");
    std::vector<m_felder> entries;
    ApplyLoadedProject(*loaded, state, entries, boxes, installation.texts, port);
    port.PrintWarnings();

    BuildChannelLists(entries, state);
    const BuiltImage built = BuildImage(state, boxes);
    WriteImage(options.output, built.image);
    PrintJson(
        {{"records", built.records}, {"capacity", built.capacity}, {"dropped", built.dropped}});
}

nlohmann::json EntryJson(const m_felder& e) {
    return {{"geloescht", e.geloescht},
            {"belegt", e.belegt},
            {"art", e.art},
            {"modus", e.modus},
            {"schaltzustand", e.schaltzustand},
            {"uhrzeit", TimeJson(e.uhrzeit, "%H:%M:%S")},
            {"datumVon", DateJson(e.datumVon)},
            {"datumBis", DateJson(e.datumBis)},
            {"alleTage", e.alleTage},
            {"tage", e.tage},
            {"impulsDauer", TimeJson(e.impulsDauer, "%M:%S")},
            {"zyklusNr", e.zyklusNr},
            {"kanal", e.kanal},
            {"astroOffset", e.astroOffset},
            {"astroZeit", TimeJson(e.astroZeit, "%H:%M:%S")},
            {"zusatz", e.zusatz}};
}

nlohmann::json CyclesJson(const CZyklus& zyklen) {
    nlohmann::json cycles = nlohmann::json::array();
    for (int k = 0; k < CZyklus::kSlots; ++k) {
        cycles.push_back({{"active", zyklen.IsActive(k)},
                          {"pulse", zyklen.PulseText(k)},
                          {"pause", zyklen.PauseText(k)}});
    }
    return cycles;
}

void ShowKey(const KeyOptions& options, const CliContext& context) {
    const Installation installation(context);
    const DataKeyImage image = ReadImage(options.file);
    const _uhrdata* clock = options.project.clock.empty()
                                ? ClockOfCode(installation, ImageClockCode(image))
                                : &Clock(installation, options.project.clock);
    if (clock == nullptr) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%04x", ImageClockCode(image));
        throw CliError(std::string("no clock type of the catalogue has the code ") + code);
    }
    ProjectState state = RunningState(*clock, options.project, installation);
    const WriteChannels boxes = ParseChannels(options.project.channels, state.kanalAnzahl);
    CliPort port;
    PlaceCountingSink sink(state, installation.texts, port, boxes);
    if (!ImportDataKey(image, state, ReferenceDate(options.project), installation.texts, port,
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

void DumpKey(const KeyOptions& options, const CliContext& context) {
    const Installation installation(context);
    const DataKeyImage image = ReadImage(options.file);
    const _uhrdata* clock = ClockOfCode(installation, ImageClockCode(image));
    std::cout << KeyDumpText(image, clock != nullptr ? clock->name : "",
                             options.project.year.value_or(Today().Year()),
                             installation.zeichenTabelle);
}

}  // namespace

void RegisterKeyCommands(CLI::App& app, CliContext& context) {
    auto* key = app.add_subcommand("key", "data-key images");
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
    dumpCommand->add_option("--year", dump->project.year,
                            "year of Easter and of the n-th weekdays (default: this year)");
    dumpCommand->callback([dump, &context] { DumpKey(*dump, context); });
}

}  // namespace vorlan::cli
