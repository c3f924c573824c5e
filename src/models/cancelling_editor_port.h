#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/editor_port.h"

namespace vorlan {

// An editor port for places without anyone to answer the editor's dialogs (the command line,
// tests of other parts): every dialog is cancelled. Messages are left to the derived port.
class CancellingEditorPort : public EditorPort {
  public:
    std::optional<std::string> AskProjectName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFile(const SaveFileRequest&) override { return std::nullopt; }
    SaveAnswer AskSaveChanges(const std::string&) override { return SaveAnswer::Cancel; }
    std::optional<DateTime> AskDateTime(const DateTimeRequest&) override { return std::nullopt; }
    std::optional<int> AskAstroOffset(const AstroOffsetRequest&) override { return std::nullopt; }
    std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest&) override {
        return std::nullopt;
    }
    std::optional<ProjectFileItem> ChooseProjectFile(const ProjectFileChoice&) override {
        return std::nullopt;
    }
};

}  // namespace vorlan
