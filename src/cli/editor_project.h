#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/project_session.h"
#include "models/cancelling_editor_port.h"
#include "models/clock_editor.h"

namespace vorlan::cli {

// Messages of the editor go to the commands' shared port.
class CliEditorPort : public CancellingEditorPort {
  public:
    CliPort messages;

    void ShowMessage(const std::string& text, MessageIcon icon) override {
        messages.ShowMessage(text, icon);
    }
    bool AskYesNo(const std::string& text, MessageIcon icon) override {
        return messages.AskYesNo(text, icon);
    }
    void Beep() override {}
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
