#pragma once

// What the customer report prints, as texts: the page header, the fields of the first page and
// the entry table as the editor's table shows it. The report painter lays these out on paper.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "models/view_grid.h"
#include "models/year_grid.h"
#include "resources/colours.h"
#include "resources/texts.h"
#include "timecalc/date_time.h"

namespace vorlan {

class CClockEditor;

// The most characters a project text (name, description, customer, author, channel name) takes
// on the report; the rest is cut.
inline constexpr std::size_t kReportTextLimit = 500;
// The marks of a check-box cell: checked, not checked; a cell without a check box stays empty.
inline constexpr std::string_view kReportMarkOn = "X";
inline constexpr std::string_view kReportMarkOff = "-";

// A text from outside made printable: every control character (line breaks too, unless
// `keepLineBreaks`) becomes a blank, and the text is cut to `limit` characters with "..." at the
// cut.
std::string PrintableText(std::string_view text, std::size_t limit, bool keepLineBreaks = false);

// "Page %d of %d" of the text tables with the two numbers put in; a text without the place
// holders stays as it is, and other '%' signs are printed as they stand.
std::string PageNumberText(const CVermischtes& texts, int page, int pages);

// The file name the PDF export proposes: the project's name with every character a file name
// cannot hold ('/', '\\', control characters) as '_', else `fallback`; with `extension` (the
// CSV export proposes the same name).
std::string ReportFileName(const std::string& projektName, const std::string& fallback,
                           const std::string& extension = ".pdf");

struct ReportField {
    std::string label;
    std::string value;
    bool multiLine = false;  // the value keeps its line breaks and wraps (the description)
};

struct ReportCell {
    std::string text;
    ColourKey colour = ColourKey::WEISS;
};

// The texts around a strip's chart, as its view shows them.
struct ReportStrip {
    std::string title;
    std::vector<MonthSpan> months;      // the year strip's month names; none for the week
    std::vector<std::string> headings;  // over each column
    std::vector<LegendBox> legend;
};

// The report of one project in the active language.
struct ReportContents {
    std::string projectName;  // the page header's title
    std::string clockType;
    std::vector<ReportField> fields;  // the first page, before the table
    std::string tableTitle;
    std::vector<std::string> headers;  // a column's header with its line break as '\n'
    std::vector<std::vector<ReportCell>> rows;

    // The strips of the evaluated program: the year with the chosen week marked, and that week.
    std::array<std::string, kChannels> channelLabels;  // beside the rows of both charts
    int channelRows = kChannels;                       // the rows of the clock's channels
    ReportStrip yearStrip;
    ReportStrip weekStrip;
    YearGrid yearGrid{};
    TraceGrid weekGrid{};
    std::array<bool, kChannels> shownChannels{};  // the channels the clock has
    int week = 1;                                 // a view week (year_weeks.h)
    int bezugsJahr = 0;
};

// What the report needs besides the editor: the day it is printed, the name of the stored
// city (empty when the location is not a stored city) and the view week shown.
struct ReportOccasion {
    DateTime printDate;
    std::string city;
    int week = 1;
};

// The title every page of the report carries: the project's name, or for a project that was
// never saved key 600 of REP ("Unbenanntes Projekt").
std::string ReportTitle(const ReportContents& report, const CVermischtes& texts);

// The texts of the report of the project open in `editor`: project texts, clock type, date of
// printing, the location of astro clocks, the names of the clock's channels, then every row of
// the editor's table with the cell texts it shows, and the year and week strips sampled from
// the minute grids of the project state (empty when they were not computed). The strips have
// rows only for the clock's channels.
ReportContents MakeReportContents(const CClockEditor& editor, const ReportOccasion& occasion);

}  // namespace vorlan
