#include "project/project_file_save.h"

#include "project/project_file.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"

namespace vorlan {

namespace {

// The overwrite question for a file other than the project's own; existence counts anything
// at the path, so that a file the user cannot read is never replaced without asking.
bool MayWrite(const std::string& path, const ProjectState& state, const CVermischtes& texts,
              UserPort& port) {
    if (path == state.projektPfad || !PathExists(path))
        return true;
    return port.AskYesNoDestructive(
        texts.GetString("SLD", "3") + " " + path + "\n" + texts.GetString("SLD", "4"),
        MessageIcon::Warning);
}

// A name the file system can hold as one file name in the project folder.
bool UsableName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The project name a project file stands for: its name without the extension.
std::string NameOfFile(const std::string& path) {
    std::string name = FileNameOf(path);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

// The name to save under, asking for one when the project has none.
std::optional<std::string> ChooseName(const ProjectState& state, const CVermischtes& texts,
                                      ProjectFilePort& port) {
    if (!state.projektName.empty()) {
        if (!MayWrite(ProjectFilePath(state, state.projektName), state, texts, port))
            return std::nullopt;
        return state.projektName;
    }
    const std::string offered = NameOfFile(state.projektPfad);
    for (;;) {
        const auto name = port.AskProjectName(offered);
        if (!name)
            return std::nullopt;
        if (!UsableName(*name)) {
            port.ShowMessage(texts.GetString("SLD", "13"), MessageIcon::Warning);
            continue;
        }
        if (MayWrite(ProjectFilePath(state, *name), state, texts, port))
            return name;
    }
}

ProjectFileContent ContentOf(const ProjectState& state, const std::vector<m_felder>& entries) {
    ProjectFileContent content;
    content.Data() = state.Data();
    content.uhrTypName = state.uhrTypName;
    content.uhrTypCode = state.uhrTypCode;
    content.modellFamilie = state.modellFamilie;
    content.entries = entries;
    return content;
}

// Writes the file; why it could not be written, nothing on success.
std::optional<std::string> FailureOfWrite(const std::string& path, const ProjectState& state,
                                          const std::vector<m_felder>& entries,
                                          const CVermischtes& texts) {
    std::string unstorable;
    const auto bytes =
        EncodeProjectFile(ContentOf(state, entries), state.modellFamilie, &unstorable);
    if (!bytes) {
        std::string text = texts.GetString("SLD", "19");
        if (const auto mark = text.find("%1"); mark != std::string::npos)
            text.replace(mark, 2, unstorable);
        return text;
    }
    std::string error;
    if (!WriteFileReplacing(path, *bytes, &error))
        return error;
    return std::nullopt;
}

}  // namespace

std::string ProjectFilePath(const ProjectState& state, const std::string& projektName) {
    return state.projektOrdner + projektName + kProjectExtension;
}

bool WriteProjectFile(const std::string& path, const ProjectState& state,
                      const std::vector<m_felder>& entries, const CVermischtes& texts,
                      UserPort& port) {
    if (const auto failure = FailureOfWrite(path, state, entries, texts)) {
        port.ShowMessage(*failure, MessageIcon::Warning);
        return false;
    }
    return true;
}

bool SaveProjectFile(ProjectState& state, const std::vector<m_felder>& entries,
                     const CVermischtes& texts, ProjectFilePort& port) {
    const auto name = ChooseName(state, texts, port);
    if (!name)
        return false;
    const std::string path = ProjectFilePath(state, *name);
    if (const auto failure = FailureOfWrite(path, state, entries, texts)) {
        port.ShowMessage(texts.GetString("SLD", "12") + "\n" + path + "\n(" + *failure + ")",
                         MessageIcon::Warning);
        return false;
    }
    state.projektPfad = path;
    state.projektName = *name;
    return true;
}

}  // namespace vorlan
