// A project opened into the editor of its clock family, as the program opens it.

#include "cli/editor_project.h"

namespace vorlan::cli {

// Builds the parts in the order they depend on each other: the session for the clock name, the
// editor on its state, then the project in the editor. They hang on one heap object, so the
// session and port handed to MakeEditor stay at their addresses when the pointer is returned.
std::unique_ptr<EditorProject> OpenThroughEditor(const CliContext& context,
                                                 const ProjectOptions& options,
                                                 const std::string& file) {
    const std::string path = AbsolutePath(file);
    auto opened = std::make_unique<EditorProject>();
    opened->session = StartSession(context, options, ProjectClockName(context, options, path));
    Session& session = *opened->session;
    opened->editor = MakeEditor(session.state.modellFamilie, session.state, session.texts,
                                opened->port, session.settings.referenceDate);
    if (!opened->editor) {
        throw CliError("clock type '" + session.state.uhrTypName + "' has no model family", 1);
    }
    for (int k = 0; k < kChannels; ++k)
        opened->editor->SetWriteBox(k, session.writeBoxes[k]);
    YearGrid yearGrid;
    // Refuse throws, so the lines below run for an opened project only; what the port gathered on
    // the way is then printed as warnings.
    if (!opened->editor->OpenProject(yearGrid, path))
        opened->port.messages.Refuse(path + ": cannot be opened");
    opened->port.messages.PrintWarnings();
    return opened;
}

}  // namespace vorlan::cli
