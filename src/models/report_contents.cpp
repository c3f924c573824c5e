/*
 * Collects the texts and grids of the customer report from the open editor into one plain
 * structure, so that the painter needs no access to the project. MakeReportContents fills the
 * header, the fields and the table, then AddStrips adds the year and week charts. Project texts
 * typed by the user pass through PrintableText on the way. The order in which fields are appended
 * is the order in which they stand in the report. Two further helpers build the page number and
 * the proposed file name.
 */
#include "models/report_contents.h"

#include <algorithm>
#include <cstdio>

#include "models/clock_editor.h"
#include "models/compass_letters.h"
#include "models/view_layout.h"
#include "resources/utf8.h"
#include "timecalc/location_choice.h"

namespace vorlan {

namespace {

constexpr std::string_view kCut = "...";

// The control ranges below 0x20 and from 0x7F to 0x9F, and the Unicode line and paragraph
// separators, which would also break a line.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// "50° 07' N": degrees, minutes and direction in the letters of the texts; no direction when
// none is set.
std::string CoordinateText(const CVermischtes& texts, int degrees, int minutes, char direction) {
    char text[48];
    // The degree sign is written as its two UTF-8 bytes. The blank after it also ends the hex
    // escape: a digit or a letter from A to F there would be read as part of it.
    std::snprintf(text, sizeof text, "%d\xC2\xB0 %02d'", degrees, minutes);
    std::string result = text;
    if (direction == 'N' || direction == 'S' || direction == 'E' || direction == 'W')
        result += " " + CompassLetter(texts, direction);
    return result;
}

std::string LocationText(const ProjectState& state, const CVermischtes& texts,
                         const std::string& city) {
    const Location& l = state.location;
    std::string text = city.empty() ? std::string() : PrintableText(city, kReportTextLimit) + ", ";
    text += CoordinateText(texts, l.LatHour, l.LatMin, l.LatDir) + ", " +
            CoordinateText(texts, l.LongHour, l.LongMin, l.LongDir) + ", " +
            TimeZoneText(texts.GetString("AST", "7"), l.TZ);
    return text;
}

// A cell with a check box gives a mark in place of its text; when the box is hidden, the cell is
// empty even if it has a text.
std::string CellText(const CellView& cell) {
    if (!cell.hasCheckBox)
        return cell.text;
    if (!cell.checkBoxShown)
        return {};
    return std::string(cell.checked ? kReportMarkOn : kReportMarkOff);
}

void AddProjectFields(const ProjectState& state, const CVermischtes& texts,
                      std::vector<ReportField>& fields) {
    // An empty value gets no field, so no label stands alone. `multiLine` goes both to the
    // cleaning and to the field, so line breaks are kept exactly where the field is marked for
    // them.
    const auto field = [&](const char* key, const std::string& value, bool multiLine = false) {
        if (!value.empty()) {
            fields.push_back({texts.GetString("PJD", key),
                              PrintableText(value, kReportTextLimit, multiLine), multiLine});
        }
    };
    field("3", state.kundenName);
    field("5", state.autor);
    field("4", state.projektBeschreibung, true);
}

void AddStrips(const CClockEditor& editor, int week, ReportContents& report) {
    const ProjectState& state = editor.State();
    const CVermischtes& texts = editor.Texts();
    report.week = week;
    report.bezugsJahr = state.bezugsJahr;
    const std::array<MonthSpan, 12> months = MonthSpans(texts, state.bezugsJahr);
    report.yearStrip = {YearTitle(texts, state.bezugsJahr),
                        {months.begin(), months.end()},
                        ColumnHeadings(ViewKind::Year, texts, state.bezugsJahr),
                        Legend(ViewKind::Year, state.modellFamilie, texts)};
    report.weekStrip = {WeekTitle(texts, state.bezugsJahr, week),
                        {},
                        WeekHeadings(texts, state.bezugsJahr, week),
                        Legend(ViewKind::Week, state.modellFamilie, texts)};
    editor.FillYearGrid(report.yearGrid);
    BuildWeekGrid(state, texts, week, report.weekGrid);
    report.channelRows = ChannelRows(state);
    // Labels are filled for all kChannels places, also for channels the clock lacks;
    // `shownChannels` tells which of them count. Channel 0 takes key 1 of JAHR.
    for (int k = 0; k < kChannels; ++k) {
        const auto channel = static_cast<std::size_t>(k);
        report.shownChannels[channel] = ChannelAvailable(state, k);
        report.channelLabels[channel] = texts.GetString("JAHR", std::to_string(k + 1));
    }
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t limit, bool keepLineBreaks) {
    // Decoded first, so that the limit counts characters, not bytes, and the cut cannot fall
    // inside a UTF-8 sequence.
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters) {
        if (IsControl(c) && !(keepLineBreaks && c == U'\n'))
            c = U' ';
    }
    if (characters.size() > limit) {
        // The dots count towards the limit: with 500, a text of 501 characters keeps 497 and gets
        // three dots. The comparison keeps the unsigned subtraction from wrapping round for a
        // small limit.
        characters.resize(limit > kCut.size() ? limit - kCut.size() : 0);
        characters.append(kCut.begin(), kCut.end());
    }
    return EncodeUtf8(characters);
}

// Replaces the place holders by hand instead of giving the translated text to printf, where a
// stray '%' would ask for an argument that is not there. For page 2 of 5, "Page %d of %d" becomes
// "Page 2 of 5"; a third "%d" would be copied as it stands.
std::string PageNumberText(const CVermischtes& texts, int page, int pages) {
    const std::string format = texts.GetString("REP", "2");
    std::string text;
    const int numbers[] = {page, pages};
    std::size_t used = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (used < std::size(numbers) && format.compare(i, 2, "%d") == 0) {
            text += std::to_string(numbers[used++]);
            // Skips the 'd'; the loop's own step passes the '%'.
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string ReportFileName(const std::string& projektName, const std::string& fallback,
                           const std::string& extension) {
    std::u32string name = DecodeUtf8(projektName);
    // The minimum matters: a plain resize to the limit would pad a short name with null
    // characters.
    name.resize(std::min(name.size(), kReportTextLimit));
    for (char32_t& c : name) {
        if (IsControl(c) || c == U'/' || c == U'\\')
            c = U'_';
    }
    const std::string text = EncodeUtf8(name);
    // "." and ".." are directory names, so they count as no name. The parentheses let the
    // extension follow either choice: "a/b" gives "a_b.pdf", an empty name gives the fallback with
    // ".pdf".
    return (text.empty() || text == "." || text == ".." ? fallback : text) + extension;
}

std::string ReportTitle(const ReportContents& report, const CVermischtes& texts) {
    return report.projectName.empty() ? texts.GetString("REP", "600") : report.projectName;
}

ReportContents MakeReportContents(const CClockEditor& editor, const ReportOccasion& occasion) {
    const ProjectState& state = editor.State();
    const CVermischtes& texts = editor.Texts();
    ReportContents report;
    // An unnamed project stays empty here; ReportTitle puts the substitute in when the title is
    // asked for.
    report.projectName = PrintableText(state.projektName, kReportTextLimit);
    report.clockType = PrintableText(state.uhrTypName, kReportTextLimit);

    AddProjectFields(state, texts, report.fields);
    // The date in the form of the texts' language (an English reader takes 02.01. for 1 February).
    const std::string dateFormat = texts.GetString("REP", "400");
    report.fields.push_back(
        {texts.GetString("REP", "3"),
         occasion.printDate.Format(dateFormat.empty() ? "%d.%m.%Y" : dateFormat.c_str())});
    if (editor.Family().astro) {
        report.fields.push_back(
            {texts.GetString("REP", "4"), LocationText(state, texts, occasion.city)});
    }
    // Only the channels that have a name: a bare "Kanal 1:" tells the customer nothing.
    for (int k = 0; k < state.kanalAnzahl && k < kChannels; ++k) {
        if (state.kanalName[static_cast<std::size_t>(k)].empty())
            continue;
        // The keys of CHD for channel names start at 3, so the second channel (k = 1) takes key 4.
        report.fields.push_back(
            {texts.GetString("CHD", std::to_string(k + 3)),
             PrintableText(state.kanalName[static_cast<std::size_t>(k)], kReportTextLimit)});
    }

    report.tableTitle = texts.GetString("REP", "5");
    for (int c = 0; c < editor.ColumnCount(); ++c)
        report.headers.push_back(editor.HeaderText(c));
    for (int r = 0; r < editor.RowCount(); ++r) {
        // The reference holds for this row alone: the next emplace_back may move the rows.
        std::vector<ReportCell>& row = report.rows.emplace_back();
        for (int c = 0; c < editor.ColumnCount(); ++c) {
            const CellView cell = editor.Cell(r, c);
            row.push_back({CellText(cell), cell.colour});
        }
    }
    AddStrips(editor, occasion.week, report);
    return report;
}

}  // namespace vorlan
