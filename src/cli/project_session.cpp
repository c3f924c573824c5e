// Opening a project as the program does, shared by the commands that work on project files.

#include "cli/project_session.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "project/clock_catalogue.h"
#include "project/project_settings.h"
#include "resources/ini_file.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/today.h"

namespace vorlan::cli {

namespace {

std::array<bool, kChannels> ParseChannels(const std::string& text, int kanalAnzahl) {
    if (text.empty())
        return AllWriteBoxes(kanalAnzahl);
    std::array<bool, kChannels> boxes{};
    for (char c : text) {
        const int channel = c - '0';
        if (channel < 1 || channel > kanalAnzahl || boxes[channel - 1]) {
            throw CliError("invalid --channels '" + text + "' (digits 1.." +
                               std::to_string(kanalAnzahl) + ", each once)",
                           2);
        }
        boxes[channel - 1] = true;
    }
    return boxes;
}

int ReferenceYear(const ProjectOptions& options) {
    if (!options.year)
        return Today().Year();
    if (*options.year < 100 || *options.year > 9999)
        throw CliError("invalid --year " + std::to_string(*options.year), 2);
    return *options.year;
}


}  // namespace

std::unique_ptr<Session> StartSession(const CliContext& context, const ProjectOptions& options,
                                      const std::string& clockName) {
    auto session = std::make_unique<Session>();
    session->config = LoadConfiguration(CliProgramFolders(context));
    session->texts.SetIniFolder(session->config.iniFolder);
    const CUhrenList catalogue = ReadClockCatalogue(session->config.folders.DataFile("CKG"));
    const _uhrdata* clock = catalogue.Find(clockName);
    if (clock == nullptr)
        throw CliError("unknown clock type '" + clockName + "'", 1);

    ProjectState& state = session->state;
    ApplyConfiguration(session->config, state);
    const std::string groupKey = clock->gruppe == 1 ? "MAN1" : "MAN2";
    state.SetClockType(*clock, ReadIniValue(session->config.configIniPath, "MAIN", groupKey));
    state.StartUp(ReferenceYear(options));
    if (const auto location = ParseLocationOptions(options)) {
        state.location = *location;
    } else {
        ReadStoredLocation(UserProfile(), state.location);
    }
    session->writeBoxes = ParseChannels(options.channels, state.kanalAnzahl);

    OpenSettings& settings = session->settings;
    settings.uhrTypName = state.uhrTypName;
    settings.modellFamilie = state.modellFamilie;
    settings.kanalAnzahl = state.kanalAnzahl;
    settings.clockTypeMapPath = session->config.clockTypeMapPath;
    settings.location = state.location;
    settings.referenceDate = options.refDate.empty() ? Today() : ParseIsoDate(options.refDate);
    return session;
}

std::optional<std::string> FileClockType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string header(kClockNameBytes, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        return std::nullopt;
    return DecodeProjectClockType(header);
}

std::string AbsolutePath(const std::string& file) {
    return std::filesystem::absolute(file).lexically_normal().string();
}

OpenedProject OpenProject(const CliContext& context, const ProjectOptions& options,
                          const std::string& file) {
    const std::string path = AbsolutePath(file);
    const auto fileClock = FileClockType(path);
    CliPort port;
    if (options.clock.empty() && !fileClock) {
        // Unreadable or too short: opening says why in the program's words.
        const Configuration config = LoadConfiguration(CliProgramFolders(context));
        OpenProjectFile(path, OpenSettings{}, CVermischtes(config.iniFolder), port);
        port.Refuse(path + ": cannot be opened");
    }
    OpenedProject opened;
    opened.session =
        StartSession(context, options, options.clock.empty() ? *fileClock : options.clock);
    Session& session = *opened.session;
    const auto loaded = OpenProjectFile(path, session.settings, session.texts, port);
    if (!loaded)
        port.Refuse(path + ": cannot be opened");
    ApplyLoadedProject(*loaded, session.state, opened.entries, session.writeBoxes, session.texts,
                       port);
    port.PrintWarnings();
    opened.layoutFamily = loaded->layoutFamily;
    return opened;
}

}  // namespace vorlan::cli
