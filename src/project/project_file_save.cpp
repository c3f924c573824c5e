#include "project/project_file_save.h"

#include "project/project_file.h"
#include "resources/file_failure.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

// The overwrite question for a file other than the project's own; existence counts anything
// at the path, so that a file the user cannot read is never replaced without asking.
bool MayReplaceOther(const std::string& path, const CVermischtes& texts, ProjectFilePort& port) {
    if (!PathExists(path))
        return true;
    return port.AskYesNoDestructive(
        texts.GetString("SLD", "3") + " " + path + "\n" + texts.GetString("SLD", "4"),
        MessageIcon::Warning);
}

// The project's own file may have been saved by another program or instance since this one
// read or wrote it; its changes would be lost without a word.
bool MayReplaceOwn(const ProjectState& state, const CVermischtes& texts, ProjectFilePort& port) {
    if (!state.dateiStand)
        return true;
    const std::optional<FileStamp> now = StampOfFile(state.projektPfad);
    if (!now || *now == *state.dateiStand)
        return true;
    return port.AskOverwrite(WithArguments(texts.GetString("DATEI", "1"), {state.projektPfad}),
                             texts.GetString("DATEI", "2"));
}

bool MayWrite(const std::string& path, const ProjectState& state, const CVermischtes& texts,
              ProjectFilePort& port) {
    if (!state.projektPfad.empty() && path == state.projektPfad)
        return MayReplaceOwn(state, texts, port);
    return MayReplaceOther(path, texts, port);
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

bool HasProjectExtension(const std::string& path) {
    const std::string extension = kProjectExtension;
    const std::string name = FileNameOf(path);
    return name.size() > extension.size() &&
           EqualsIgnoreCase(name.substr(name.size() - extension.size()), extension);
}

// The name dialog of a new project, until a name may be written in the project folder.
std::optional<std::string> AskNewName(const ProjectState& state, const CVermischtes& texts,
                                      ProjectFilePort& port) {
    for (;;) {
        const auto name = port.AskProjectName(NameOfFile(state.projektPfad));
        if (!name)
            return std::nullopt;
        if (!UsableName(*name)) {
            port.ShowMessage(texts.GetString("SLD", "13"), MessageIcon::Warning);
            continue;
        }
        const std::string path = ProjectFilePath(state, *name);
        if (MayWrite(path, state, texts, port))
            return path;
    }
}

// The save file dialog, until a file may be written.
std::optional<std::string> AskFile(const ProjectState& state, const CVermischtes& texts,
                                   ProjectFilePort& port) {
    SaveFileRequest request;
    request.caption = texts.GetString("SLD", "1");
    request.folder = state.projektOrdner;
    const std::string name =
        state.projektName.empty() ? NameOfFile(state.projektPfad) : state.projektName;
    request.name = name.empty() ? std::string() : name + kProjectExtension;
    request.filter = texts.GetString("SLD", "17");
    for (;;) {
        std::optional<std::string> path = port.AskSaveFile(request);
        if (!path || path->empty())
            return std::nullopt;
        if (!HasProjectExtension(*path))
            *path += kProjectExtension;
        if (MayWrite(*path, state, texts, port))
            return path;
        request.folder = FolderOf(*path);
        request.name = FileNameOf(*path);
    }
}

// The file to write, asking where the target needs it.
std::optional<std::string> ChoosePath(const ProjectState& state, SaveTarget target,
                                      const CVermischtes& texts, ProjectFilePort& port) {
    if (target == SaveTarget::Choose)
        return AskFile(state, texts, port);
    if (state.projektPfad.empty() && state.projektName.empty())
        return AskNewName(state, texts, port);
    const std::string path = SaveTargetPath(state);
    if (!MayWrite(path, state, texts, port))
        return std::nullopt;
    return path;
}

}  // namespace

ProjectFileContent ContentOfProject(const ProjectState& state,
                                    const std::vector<m_felder>& entries) {
    ProjectFileContent content;
    content.Data() = state.Data();
    content.uhrTypName = state.uhrTypName;
    content.uhrTypCode = state.uhrTypCode;
    content.modellFamilie = state.modellFamilie;
    content.entries = entries;
    return content;
}

namespace {

// Writes the file; why it could not be written, nothing on success.
std::optional<std::string> FailureOfWrite(const std::string& path, const ProjectState& state,
                                          const std::vector<m_felder>& entries,
                                          const CVermischtes& texts) {
    std::string unstorable;
    const auto bytes =
        EncodeProjectFile(ContentOfProject(state, entries), state.modellFamilie, &unstorable);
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

std::string SaveTargetPath(const ProjectState& state) {
    if (!state.projektPfad.empty())
        return state.projektPfad;
    return state.projektName.empty() ? std::string() : ProjectFilePath(state, state.projektName);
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
                     const CVermischtes& texts, ProjectFilePort& port, SaveTarget target) {
    const std::optional<std::string> path = ChoosePath(state, target, texts, port);
    if (!path)
        return false;
    if (const auto failure = FailureOfWrite(*path, state, entries, texts)) {
        port.ShowMessage(texts.GetString("SLD", "12") + "\n" + *path + "\n(" +
                             FailureReason(*failure, texts) + ")",
                         MessageIcon::Warning);
        return false;
    }
    state.projektPfad = *path;
    state.projektName = NameOfFile(*path);
    state.dateiStand = StampOfFile(*path);
    return true;
}

}  // namespace vorlan
