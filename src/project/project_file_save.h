#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/entry.h"
#include "project/project_file.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The answers to the question whether to save a changed project before it is closed.
enum class SaveAnswer { Save, Discard, Cancel };

// What the save file dialog offers: it opens in `folder` with `name` filled in and lets the
// user choose any folder.
struct SaveFileRequest {
    std::string caption;
    std::string folder;
    std::string name;
    std::string filter;  // "Projektdateien (*.cld)"
};

// What saving asks of the user besides messages and questions.
class ProjectFilePort : public virtual UserPort {
  public:
    // The project-name dialog with `offered` filled in: the name entered, or nothing when the
    // user cancels.
    virtual std::optional<std::string> AskProjectName(const std::string& offered) = 0;
    // The desktop's save file dialog: the path chosen, or nothing when the user cancels. The
    // dialog itself asks nothing about existing files; saving does.
    virtual std::optional<std::string> AskSaveFile(const SaveFileRequest& request) = 0;
    // A warning box with Yes (Save), No (Discard) and Cancel; Escape and closing the box are
    // Cancel.
    virtual SaveAnswer AskSaveChanges(const std::string& text) = 0;
    // A question whose first button (`overwriteText`) replaces a file, the other one Cancel;
    // Cancel is the default and Escape's answer. A port without a box of its own asks it as a
    // destructive Yes/No question.
    virtual bool AskOverwrite(const std::string& text, const std::string& overwriteText) {
        (void)overwriteText;
        return AskYesNoDestructive(text, MessageIcon::Warning);
    }
};

// How saving finds its file.
enum class SaveTarget {
    Own,     // "Speichern": the project's own file; a new project asks for a name
    Choose,  // "Speichern unter": the save file dialog
};

// What the project file holds of the project and its entries.
ProjectFileContent ContentOfProject(const ProjectState& state,
                                    const std::vector<m_felder>& entries);

// The file of a project: project folder, name and extension.
std::string ProjectFilePath(const ProjectState& state, const std::string& projektName);

// Writes the project with its entries to `path` as the program saves it, replacing any file
// there safely. A failure is shown as a warning (the system's text, or key 19 of SLD naming
// the text that holds characters the file cannot store) and leaves any old file as it was.
bool WriteProjectFile(const std::string& path, const ProjectState& state,
                      const std::vector<m_felder>& entries, const CVermischtes& texts,
                      UserPort& port);

// The file a save writes, for the questions that name it: the project's own file, else the
// file of its name in the project folder; empty for a project without name or file.
std::string SaveTargetPath(const ProjectState& state);

// Saves the project with its entries as the program saves it.
// - Own: a project opened or saved before is written back into its file (`projektPfad`)
//   without a question. A project with a name but no file goes into the project folder; a new
//   one asks for a name (the name dialog, until the user cancels or gives a usable name whose
//   file does not exist or may be overwritten; an unusable name is refused with key 13 of SLD).
// - Choose: the save file dialog, in the project folder with the project's name, is shown
//   until the user cancels or chooses the project's own file, a new one or one that may be
//   overwritten; ".cld" is added to a name without it.
// A file other than the project's own is overwritten only after the user agrees (key 3 of
// SLD, the path, a line break, key 4; No is the default). The project's own file, changed on
// the disk since it was opened or saved, is overwritten only after the user agrees (key 1 of
// DATEI with the path; Abbrechen is the default). The file is replaced safely: a failure leaves
// any old file as it was and says that nothing was saved (key 12 of SLD, the path and the
// reason). On success `projektPfad`, `projektName` (the file's name) and `dateiStand` are set;
// on any failure the state is unchanged.
bool SaveProjectFile(ProjectState& state, const std::vector<m_felder>& entries,
                     const CVermischtes& texts, ProjectFilePort& port,
                     SaveTarget target = SaveTarget::Own);

}  // namespace vorlan
