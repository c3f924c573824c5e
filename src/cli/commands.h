#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "project/project_state.h"
#include "resources/program_folders.h"
#include "timecalc/date_time.h"
#include "timecalc/location.h"

namespace vorlan::cli {

// Input that the program refuses (exit status 1) or wrong usage (exit status 2). Commands
// throw it; main prints "vorlan-cli: <message>" and exits with the status.
class CliError : public std::runtime_error {
  public:
    CliError(const std::string& message, int exitStatus = 1)
        : std::runtime_error(message), m_exitStatus(exitStatus) {}
    int ExitStatus() const { return m_exitStatus; }

  private:
    int m_exitStatus;
};

// Options every command can see.
struct CliContext {
    std::string dataDir;  // --data: the program folder; empty means the one the GUI would use
};

// The folders the GUI would use, or those of --data.
ProgramFolders CliProgramFolders(const CliContext& context);

// The common options of the project commands.
struct ProjectOptions {
    std::string clock;
    std::optional<int> year;
    std::string lat, lon, location;
    std::optional<int> tz;
    std::string refDate;
    std::string channels;
    bool dailyAstro = false;
};
void AddProjectOptions(CLI::App& command, ProjectOptions& options);
// --daily-astro: astro entries switch at each day's own sun time in the evaluation.
void AddDailyAstroOption(CLI::App& command, ProjectOptions& options);

void PrintJson(const nlohmann::json& document);

// YYYY-MM-DD; throws CliError (status 2) on anything else.
DateTime ParseIsoDate(const std::string& text);
// "YYYY-MM-DD", or null when the value is not valid.
nlohmann::json DateJson(const DateTime& value);
// A time field in the given format ("%H:%M:%S", "%M:%S"), or null when not valid.
nlohmann::json TimeJson(const DateTime& value, const char* format);

// --lat 50:00N --lon 8:00E --tz 1, or --location 50:00N,8:00E,1. Returns nothing when neither
// is given (the caller then uses the stored location). Throws CliError (status 2) on bad input,
// also for a latitude above 90°, a longitude above 180° or a time zone outside -12..+14.
std::optional<Location> ParseLocationOptions(const ProjectOptions& options);
// The location of the options, else the one stored in the user profile.
Location CommandLocation(const ProjectOptions& options);

// --channels "1234": the write boxes checked; by default every channel of the clock. Throws
// CliError (status 2) for a digit outside the clock's channels or one given twice.
WriteChannels ParseWriteChannels(const std::string& text, int kanalAnzahl);
// --year, 100..9999, by default this year; throws CliError (status 2) otherwise.
int ReferenceYear(const ProjectOptions& options);
// --ref-date, by default today.
DateTime ReferenceDate(const ProjectOptions& options);

// One Register function per command group; main calls them in turn.
void RegisterCalendarCommands(CLI::App& app, CliContext& context);
void RegisterAstroCommands(CLI::App& app, CliContext& context);
void RegisterProjectCommands(CLI::App& app, CliContext& context);
// Adds copy-channel to the project commands; after RegisterProjectCommands.
void RegisterCopyChannelCommand(CLI::App& app, CliContext& context);
void RegisterKeyCommands(CLI::App& app, CliContext& context);
void RegisterEvaluateCommands(CLI::App& app, CliContext& context);
// Adds write and read to the key commands; after RegisterKeyCommands.
void RegisterAdapterCommands(CLI::App& app, CliContext& context);
// Adds compare to the key commands; after RegisterKeyCommands.
void RegisterKeyCompareCommand(CLI::App& app, CliContext& context);
void RegisterRenderCommand(CLI::App& app, CliContext& context);
void RegisterReportCommand(CLI::App& app, CliContext& context);

}  // namespace vorlan::cli
