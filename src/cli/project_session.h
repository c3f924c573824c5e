#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_port.h"
#include "cli/commands.h"
#include "project/entry.h"
#include "project/project_file_open.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan::cli {

// The running program: its folders and texts, the chosen clock type and the editor's settings.
struct Session {
    Configuration config;
    CVermischtes texts;
    ProjectState state;
    WriteChannels writeBoxes{};
    OpenSettings settings;
};

std::unique_ptr<Session> StartSession(const CliContext& context, const ProjectOptions& options,
                                      const std::string& clockName);

std::string AbsolutePath(const std::string& file);

// The clock type named in the file's header, when the file has one.
std::optional<std::string> FileClockType(const std::string& path);
// The clock type a project is opened as: --clock, else the one in the file's header. Throws
// CliError with the program's message when the file has none.
std::string ProjectClockName(const CliContext& context, const ProjectOptions& options,
                             const std::string& path);

// A project file opened exactly as the program opens it, with its session.
struct OpenedProject {
    std::unique_ptr<Session> session;
    std::vector<m_felder> entries;
    int layoutFamily = 0;
};

// Throws CliError with the program's message when the file cannot be opened. Warnings while
// the entries are taken over go to standard error.
OpenedProject OpenProject(const CliContext& context, const ProjectOptions& options,
                          const std::string& file);

// The minute grids of `entries`, as "Listen neu berechnen" computes them. Throws CliError with
// the program's message when the evaluation fails.
void EvaluateProgram(ProjectState& state, const std::vector<m_felder>& entries,
                     const WriteChannels& writeBoxes);

}  // namespace vorlan::cli
