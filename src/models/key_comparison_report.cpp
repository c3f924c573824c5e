/*
 * Turns a key comparison into the contents of a report. It starts from the editor's ordinary
 * report, puts the comparison's title before the project name, exchanges the date field for the
 * time of the check, adds the clock type and the summary, and replaces the table with the lines of
 * ComparisonSections.
 */
#include "models/key_comparison_report.h"

#include "datakey/image_check.h"
#include "models/key_comparison_text.h"

namespace vorlan {

namespace {

std::string Text(const CVermischtes& texts, const char* key) {
    return texts.GetString("VERGLEICH", key);
}

}  // namespace

ReportContents ComparisonReportContents(const KeyComparison& comparison, const CClockEditor& editor,
                                        const ReportOccasion& occasion,
                                        const std::string& checkedAt) {
    const CVermischtes& texts = editor.Texts();
    ReportContents report = MakeReportContents(editor, occasion);
    const std::string title = Text(texts, "25");
    report.projectName = report.projectName.empty() ? title : title + ": " + report.projectName;

    // The printing date gives way to the time of the check, right after the project's texts.
    std::erase_if(report.fields, [&](const ReportField& field) {
        return field.label == texts.GetString("REP", "3");
    });
    report.fields.push_back({Text(texts, "26"), checkedAt});
    // With equal codes the project's own type name serves for the key too; otherwise the name has
    // to come from the key's code.
    const std::string keyClock = comparison.ClockMatches() ? editor.State().uhrTypName
                                                           : ClockTypeName({}, comparison.keyClock);
    report.fields.push_back({Text(texts, "31"), PrintableText(keyClock, kReportTextLimit)});
    report.fields.push_back({Text(texts, "27"), ComparisonSummary(comparison, texts)});

    report.tableTitle = Text(texts, "28");
    report.headers = {Text(texts, "30"), Text(texts, "28")};
    report.rows.clear();
    // Each line becomes a row that repeats its section's heading, so a row can be read by itself.
    // An identical key leaves the headers without rows.
    for (const ComparisonSection& section : ComparisonSections(comparison, editor)) {
        for (const std::string& line : section.lines) {
            report.rows.push_back({{PrintableText(section.heading, kReportTextLimit)},
                                   {PrintableText(line, kReportTextLimit)}});
        }
    }
    return report;
}

}  // namespace vorlan
