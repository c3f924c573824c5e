#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/entry.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The answers to the question whether to save a changed project before it is closed.
enum class SaveAnswer { Save, Discard, Cancel };

// What saving asks of the user besides messages and questions.
class ProjectFilePort : public virtual UserPort {
  public:
    // The project-name dialog with `offered` filled in: the name entered, or nothing when the
    // user cancels.
    virtual std::optional<std::string> AskProjectName(const std::string& offered) = 0;
    // A warning box with Yes (Save), No (Discard) and Cancel; Escape and closing the box are
    // Cancel.
    virtual SaveAnswer AskSaveChanges(const std::string& text) = 0;
};

// The file of a project: project folder, name and extension.
std::string ProjectFilePath(const ProjectState& state, const std::string& projektName);

// Writes the project with its entries to `path` as the program saves it, replacing any file
// there safely. A failure is shown as a warning (the system's text, or key 19 of SLD naming
// the text that holds characters the file cannot store) and leaves any old file as it was.
bool WriteProjectFile(const std::string& path, const ProjectState& state,
                      const std::vector<m_felder>& entries, const CVermischtes& texts,
                      UserPort& port);

// Saves the project with its entries as the program saves it. Without a project name the
// name dialog, offering the name of the project's file (for "Speichern unter"), is shown until the
// user cancels or gives a name whose file does not exist or may be overwritten; a name that cannot
// be a file name is refused with key 13 of SLD. A file other than the project's own (`projektPfad`)
// is overwritten only after the user agrees (key 3 of SLD, the path, a line break, key 4). The file
// is replaced safely: a failure leaves any old file as it was and says that nothing was saved (key
// 12 of SLD, the path and the system's reason). On success `projektPfad` and `projektName` are set;
// on any failure the state is unchanged.
bool SaveProjectFile(ProjectState& state, const std::vector<m_felder>& entries,
                     const CVermischtes& texts, ProjectFilePort& port);

}  // namespace vorlan
