#pragma once

// The comparison window's "Drucken..." and "Als PDF exportieren...": the service record of the
// open key comparison, painted by the report's painter.

#include "project/project_state.h"
#include "resources/texts.h"
#include "shell/shell_dialogs.h"

namespace vorlan {

class CVorlanView;

// Nothing while no comparison is open. `pdf`: the save dialog and a PDF file, else the print
// preview and the printer.
void OutputKeyComparison(CVorlanView& view, const ProjectState& state, const CVermischtes& texts,
                         ShellDialogs& dialogs, bool pdf);

}  // namespace vorlan
