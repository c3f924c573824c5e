#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "project/entry.h"
#include "project/project_file_open.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan::cli {

// The core's messages. Warnings that end an operation become its error; the others (entries
// refused for lack of places) are passed on to standard error as they come.
class CliPort : public UserPort {
  public:
    std::string last;
    bool echo = false;

    void ShowMessage(const std::string& text, MessageIcon) override;
    // No flow of these commands asks; "no" never overwrites or discards anything.
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    void Beep() override {}
};

// The running program: its folders and texts, the chosen clock type and the editor's settings.
struct Session {
    Configuration config;
    CVermischtes texts;
    ProjectState state;
    std::array<bool, kChannels> writeBoxes{};
    OpenSettings settings;
};

std::unique_ptr<Session> StartSession(const CliContext& context, const ProjectOptions& options,
                                      const std::string& clockName);

std::string AbsolutePath(const std::string& file);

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

}  // namespace vorlan::cli
