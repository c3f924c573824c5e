// Opening a project as the program does, shared by the commands that work on project files.

#include "cli/project_session.h"

#include <filesystem>
#include <iostream>

#include "evaluation/schalt_to_min.h"
#include "project/clock_catalogue.h"
#include "project/project_settings.h"
#include "resources/file_io.h"
#include "resources/ini_file.h"

namespace vorlan::cli {

// Works in dependent steps: the configuration names the folders, the catalogue read from there
// yields the clock, and the clock sets up the state that the channel options and open settings are
// taken from. Throws CliError when the catalogue lacks the clock.
std::unique_ptr<Session> StartSession(const CliContext& context, const ProjectOptions& options,
                                      const std::string& clockName) {
    auto session = std::make_unique<Session>();
    session->config = LoadConfiguration(CliProgramFolders(context));
    session->texts.SetIniFolder(session->config.iniFolder);
    // The named local keeps the catalogue alive while `clock` is in use below.
    const CUhrenList catalogue = ReadClockCatalogue(session->config.folders.DataFile("CKG"));
    const _uhrdata* clock = catalogue.Find(clockName);
    if (clock == nullptr)
        throw CliError("unknown clock type '" + clockName + "'", 1);

    ProjectState& state = session->state;
    ApplyConfiguration(session->config, state);
    // Group 1 reads MAN1; every other group falls back to MAN2.
    const std::string groupKey = clock->gruppe == 1 ? "MAN1" : "MAN2";
    state.SetClockType(*clock, ReadIniValue(session->config.configIniPath, "MAIN", groupKey));
    state.StartUp(ReferenceYear(options));
    state.location = CommandLocation(options);
    state.taeglicheAstrozeiten = options.dailyAstro;
    // The channel list is parsed against the state's channel count, so this has to come after
    // SetClockType.
    session->writeBoxes = ParseWriteChannels(options.channels, state.kanalAnzahl);

    OpenSettings& settings = session->settings;
    settings.uhrTypName = state.uhrTypName;
    settings.modellFamilie = state.modellFamilie;
    settings.kanalAnzahl = state.kanalAnzahl;
    settings.clockTypeMapPath = session->config.clockTypeMapPath;
    settings.location = state.location;
    settings.referenceDate = ReferenceDate(options);
    return session;
}

// Reads just the first kClockNameBytes bytes, so the type can be found before a session exists.
std::optional<std::string> FileClockType(const std::string& path) {
    const std::optional<std::string> header = ReadFileStart(path, kClockNameBytes);
    if (!header)
        return std::nullopt;
    return DecodeProjectClockType(*header);
}

std::string ProjectClockName(const CliContext& context, const ProjectOptions& options,
                             const std::string& path) {
    if (!options.clock.empty())
        return options.clock;
    if (const std::optional<std::string> fileClock = FileClockType(path))
        return *fileClock;
    // Unreadable or too short: opening says why in the program's words.
    CliPort port;
    const Configuration config = LoadConfiguration(CliProgramFolders(context));
    // The result is dropped: this call is made with default settings only for what it reports to
    // `port`. Refuse must not return, since no value follows it.
    OpenProjectFile(path, OpenSettings{}, CVermischtes(config.iniFolder), port);
    port.Refuse(path + ": cannot be opened");
}

// A relative name is resolved against the current directory and "." and ".." are removed from the
// text alone: "a/../b.cld" in /work becomes /work/b.cld. The file need not exist.
std::string AbsolutePath(const std::string& file) {
    if (file.empty())
        throw CliError("no file name given", 2);
    return std::filesystem::absolute(file).lexically_normal().string();
}

OpenedProject OpenProject(const CliContext& context, const ProjectOptions& options,
                          const std::string& file) {
    const std::string path = AbsolutePath(file);
    OpenedProject opened;
    // The clock type has to be settled first, because the session is built around it and the
    // settings for opening come from that session.
    opened.session = StartSession(context, options, ProjectClockName(context, options, path));
    Session& session = *opened.session;
    CliPort port;
    const auto loaded = OpenProjectFile(path, session.settings, session.texts, port);
    if (!loaded)
        port.Refuse(path + ": cannot be opened");
    ApplyLoadedProject(*loaded, session.state, opened.entries, session.writeBoxes, session.texts,
                       port);
    // Printed after the entries are taken over, so that warnings from both steps appear.
    port.PrintWarnings();
    opened.layoutFamily = loaded->layoutFamily;
    return opened;
}

// The entries are only read; the results are left in `state`, where the views and the report find
// them.
void EvaluateProgram(ProjectState& state, const std::vector<m_felder>& entries,
                     const WriteChannels& writeBoxes) {
    CliPort port;
    if (!CSchaltToMin(state, port).Evaluate(entries, writeBoxes, false))
        port.Refuse("the evaluation failed");
}

}  // namespace vorlan::cli
