#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/project_session.h"
#include "models/clock_editor.h"

namespace vorlan::cli {

// The editor's dialogs have no one to answer them here: every one is cancelled. Messages go
// to the commands' shared port.
class CliEditorPort : public EditorPort {
  public:
    CliPort messages;

    void ShowMessage(const std::string& text, MessageIcon icon) override {
        messages.ShowMessage(text, icon);
    }
    bool AskYesNo(const std::string& text, MessageIcon icon) override {
        return messages.AskYesNo(text, icon);
    }
    void Beep() override {}
    std::optional<std::string> AskProjectName() override { return std::nullopt; }
    std::optional<DateTime> AskDateTime(const DateTimeRequest&) override { return std::nullopt; }
    std::optional<int> AskAstroOffset(const AstroOffsetRequest&) override { return std::nullopt; }
    std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest&) override {
        return std::nullopt;
    }
    std::optional<ProjectFileItem> ChooseProjectFile(const std::string&, const std::string&,
                                                     const std::vector<ProjectFileItem>&) override {
        return std::nullopt;
    }
};

// An editor of the clock's family with the project opened in it, exactly as the program
// opens a project into a fresh editor.
struct EditorProject {
    std::unique_ptr<Session> session;
    CliEditorPort port;
    std::unique_ptr<CClockEditor> editor;
};

// Throws CliError with the program's message when the file cannot be opened.
std::unique_ptr<EditorProject> OpenThroughEditor(const CliContext& context,
                                                 const ProjectOptions& options,
                                                 const std::string& file);

}  // namespace vorlan::cli
