/*
 * Sends the open key comparison to the printer path or the PDF export. Both outputs share one
 * record, built from the session, the editor and a fresh report occasion.
 */
#include "shell/comparison_output.h"

#include "models/key_comparison_report.h"
#include "shell/main_view.h"
#include "shell/report_output.h"

namespace vorlan {

void OutputKeyComparison(CVorlanView& view, const ProjectState& state, const CVermischtes& texts,
                         ShellDialogs& dialogs, bool pdf) {
    if (!view.Commands().Comparison().Open())
        return;
    // The lists are computed anew first; the comparison follows them.
    const std::optional<ReportOccasion> occasion = CurrentReportOccasion(view, texts);
    const KeyComparisonSession& session = view.Commands().Comparison();
    // Tested after the recomputation, because the comparison may have changed with it and both
    // pointers are dereferenced below.
    if (!occasion || session.Current() == nullptr || view.Editor() == nullptr)
        return;
    const ReportContents record = ComparisonReportContents(*session.Current(), *view.Editor(),
                                                           *occasion, session.CheckedAt());
    if (!pdf) {
        PrintContents(record, state, texts, dialogs);
        return;
    }
    const std::string title = texts.GetString("VERGLEICH", "25");
    // A project named "Halle" with the title "Vergleich" gives "Halle - Vergleich"; a nameless
    // project gives the title alone.
    const std::string name = state.projektName.empty() ? title : state.projektName + " - " + title;
    ExportContentsPdf(view, record, state, ReportFileName(name, title), texts, dialogs);
}

}  // namespace vorlan
