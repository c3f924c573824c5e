#pragma once

// Datei → Drucken… and Datei → Als PDF exportieren…: the customer report of the open project.
// Both recalculate the lists first, as "Listen neu berechnen" does, so that the strips of the
// report show the entries as they stand; the week shown is the one selected in the views.

#include "project/project_state.h"
#include "resources/texts.h"
#include "shell/shell_dialogs.h"

namespace vorlan {

class CVorlanView;

void PrintReport(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                 ShellDialogs& dialogs);
// The save dialog opens in the project folder with the project's name proposed; a file that
// cannot be written is reported, and a file already there is left as it was.
void ExportReportPdf(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                     ShellDialogs& dialogs);

}  // namespace vorlan
