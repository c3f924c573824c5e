#pragma once

// Datei → Drucken… and Datei → Als PDF exportieren…: the customer report of the open project.
// Both recalculate the lists first, as "Listen neu berechnen" does, so that the strips of the
// report show the entries as they stand; the week shown is the one selected in the views.

#include <optional>
#include <string>

#include "models/report_contents.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "shell/shell_dialogs.h"

namespace vorlan {

class CVorlanView;

// The occasion of a report now: the lists recalculated, today, the stored city and the week
// the views show; nothing without an editor.
std::optional<ReportOccasion> CurrentReportOccasion(CVorlanView& view, const CVermischtes& texts);
// The print preview of `report`, then the printer the user chooses.
void PrintContents(const ReportContents& report, const ProjectState& state,
                   const CVermischtes& texts, ShellDialogs& dialogs);
// The save dialog in the project folder with `proposedName`, then `report` as a PDF file; a
// file that cannot be written is reported, and one already there is left as it was.
void ExportContentsPdf(CVorlanView& view, const ReportContents& report, const ProjectState& state,
                       const std::string& proposedName, const CVermischtes& texts,
                       ShellDialogs& dialogs);

void PrintReport(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                 ShellDialogs& dialogs);
// The save dialog opens in the project folder with the project's name proposed; a file that
// cannot be written is reported, and a file already there is left as it was.
void ExportReportPdf(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                     ShellDialogs& dialogs);

}  // namespace vorlan
