/*
 * Turns the open project into a customer report and sends it to the print preview or into a PDF
 * file. The two report commands recalculate through the view, build the contents from its editor
 * and pass them to the same steps that print or write ready contents. A caller that already holds
 * a report can use those steps directly, without a second recalculation.
 */
#include "shell/report_output.h"

#include <QPagedPaintDevice>
#include <optional>

#include "models/command_table.h"
#include "models/report_contents.h"
#include "models/status_notes.h"
#include "resources/file_failure.h"
#include "resources/user_profile.h"
#include "shell/main_view.h"
#include "timecalc/koordinaten.h"
#include "timecalc/location_choice.h"
#include "timecalc/today.h"
#include "views/report_painter.h"

namespace vorlan {

namespace {

// Dereferencing the editor below relies on the occasion: it is empty whenever the view has no
// editor.
std::optional<ReportContents> CurrentReport(CVorlanView& view, const CVermischtes& texts) {
    const std::optional<ReportOccasion> occasion = CurrentReportOccasion(view, texts);
    if (!occasion)
        return std::nullopt;
    return MakeReportContents(*view.Editor(), *occasion);
}

// Writes the report into the PDF file `path` and notes it, or says why nothing was written.
void WriteContentsPdf(CVorlanView& view, const ReportContents& report, const ProjectState& state,
                      const std::string& path, const CVermischtes& texts, ShellDialogs& dialogs) {
    std::string error;
    // A result of 0 means failure; `error` then supplies the last of the three message lines,
    // after the text and the path.
    if (WriteReportPdf(report, texts, state.farben, path, &error) == 0) {
        dialogs.User().ShowMessage(
            texts.GetString("REP", "7") + "\n" + path + "\n" + FailureReason(error, texts),
            MessageIcon::Warning);
        return;
    }
    view.ShowPassingNote(WrittenNote(texts, WrittenFile::Pdf, path));
}

}  // namespace

std::optional<ReportOccasion> CurrentReportOccasion(CVorlanView& view, const CVermischtes& texts) {
    if (view.Editor() == nullptr)
        return std::nullopt;
    // Must run before the week is read here and before CurrentReport builds the contents, or the
    // report would show stale lists.
    view.OnCommand(command::kRecalculate);
    return ReportOccasion{
        Today(),
        CityName(texts,
                 StoredCityName(LoadKoordinaten(texts.FilePath("KOORDINATEN.TXT")), UserProfile())),
        view.Selection().week};
}

void PrintContents(const ReportContents& report, const ProjectState& state,
                   const CVermischtes& texts, ShellDialogs& dialogs) {
    // A project without a name is printed under the general report title.
    const std::string title =
        report.projectName.empty() ? texts.GetString("REP", "1") : report.projectName;
    // The lambda holds `report`, `state` and `texts` by reference, so it may run only while this
    // call lasts. Each call makes its own painter, because preview and printer are painted
    // separately.
    dialogs.PrintDocument(title, [&](QPagedPaintDevice& printer) {
        ReportPainter(report, texts, state.farben).Print(printer);
    });
}

void ExportContentsPdf(CVorlanView& view, const ReportContents& report, const ProjectState& state,
                       const std::string& proposedName, const CVermischtes& texts,
                       ShellDialogs& dialogs) {
    if (const std::optional<std::string> path =
            dialogs.ChooseReportFile(state.projektOrdner, proposedName))
        WriteContentsPdf(view, report, state, *path, texts, dialogs);
}

void PrintReport(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                 ShellDialogs& dialogs) {
    if (const std::optional<ReportContents> report = CurrentReport(view, texts))
        PrintContents(*report, state, texts, dialogs);
}

void ExportReportPdf(CVorlanView& view, ProjectState& state, const CVermischtes& texts,
                     ShellDialogs& dialogs) {
    // Checked before the dialog, so that nobody picks a file for a report that cannot be made.
    if (view.Editor() == nullptr)
        return;
    // The file first: the recalculation of the report may explain the astro times, which
    // belongs after the user has chosen to go on.
    const std::optional<std::string> path = dialogs.ChooseReportFile(
        state.projektOrdner, ReportFileName(state.projektName, texts.GetString("REP", "1")));
    if (!path)
        return;
    if (const std::optional<ReportContents> report = CurrentReport(view, texts))
        WriteContentsPdf(view, *report, state, *path, texts, dialogs);
}

}  // namespace vorlan
