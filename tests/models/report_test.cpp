// The customer report's texts and pages, without paper.

#include <gtest/gtest.h>

#include <algorithm>

#include "editor_fixture.h"
#include "models/report_contents.h"
#include "models/report_pages.h"
#include "resources/utf8.h"

namespace vorlan::test {
namespace {

// A place is a page, counted from 0, and a distance from its top. In the first case the fields
// fill 0 to 30, the headers 30 to 45, the rows start at 45 and 55, and the strips run from 65 to
// 95.
TEST(ReportPagesTest, RowsNeverSplitAndHeadersRepeat) {
    struct Case {
        const char* what;
        std::vector<ReportBlock> blocks;
        std::vector<BlockPlace> places;
        std::vector<BlockPlace> headers;
        int pages;
    };
    // The false marks a block outside the table, which needs no headers above it.
    const ReportBlock fields{30, false};
    // A table row brings the headers along on each page where rows appear. After fields of 30,
    // five rows end at 95; a sixth would end at 105, so it moves to page 1 and starts at 15, below
    // the repeated headers.
    const ReportBlock row{10, true};
    // Blocks outside the table move whole and without headers: after one row the page is used up
    // to 55, so a block of 60 would end at 115 and starts at the top of the next page.
    const ReportBlock strips{30, false};
    // Body 100, headers 15.
    const Case cases[] = {
        {"all on one page",
         {fields, row, row, strips},
         {{0, 0}, {0, 45}, {0, 55}, {0, 65}},
         {{0, 30}},
         1},
        {"a row that would cross the edge opens the next page under the headers",
         {fields, row, row, row, row, row, row},
         {{0, 0}, {0, 45}, {0, 55}, {0, 65}, {0, 75}, {0, 85}, {1, 15}},
         {{0, 30}, {1, 0}},
         2},
        {"a row exactly at the edge stays",
         {fields, row, row, row, row, row},
         {{0, 0}, {0, 45}, {0, 55}, {0, 65}, {0, 75}, {0, 85}},
         {{0, 30}},
         1},
        {"headers never stand alone at the foot of a page",
         {ReportBlock{80, false}, row},
         {{0, 0}, {1, 15}},
         {{1, 0}},
         2},
        {"the strips go to the next page whole",
         {fields, row, ReportBlock{60, false}},
         {{0, 0}, {0, 45}, {1, 0}},
         {{0, 30}},
         2},
        {"a block taller than a page stands alone",
         {fields, ReportBlock{150, false}, row},
         {{0, 0}, {1, 0}, {2, 15}},
         {{2, 0}},
         3},
        {"no table rows, no headers", {fields}, {{0, 0}}, {}, 1},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the checks below are the same for all of
        // them.
        SCOPED_TRACE(c.what);
        const ReportPages pages = FlowReport(c.blocks, 100, 15);
        EXPECT_EQ(pages.blocks, c.places);
        EXPECT_EQ(pages.headers, c.headers);
        EXPECT_EQ(pages.pageCount, c.pages);
    }
}

TEST(ReportTextTest, OutsideTextsArePrintableAndBounded) {
    // Each control character becomes one space, so "\r\n" leaves two, and the escape character
    // goes while the plain "[2J" after it stays.
    EXPECT_EQ(PrintableText("Halle\t1\r\nOst\x1b[2J", 100), "Halle 1  Ost [2J");
    // With the last argument true the line break is kept, but other control characters are still
    // replaced.
    EXPECT_EQ(PrintableText("Zeile 1\nZeile\x07 2", 100, true), "Zeile 1\nZeile  2");
    // U+0085 and U+2028 also break lines. Each becomes one space per character, not one per byte.
    EXPECT_EQ(PrintableText("\xC2\x85\xE2\x80\xA8", 100), "  ");
    // The limit counts characters and includes the dots: 5 letters + 3 dots = 8, although "Ö"
    // takes two bytes in UTF-8.
    EXPECT_EQ(PrintableText("Öffnungszeiten", 8), "Öffnu...");
    // A text of exactly the limit is not shortened.
    EXPECT_EQ(PrintableText(std::string(500, 'x'), 500), std::string(500, 'x'));
    EXPECT_EQ(Utf8Length(PrintableText(std::string(2000, 'x'), 500)), 500u);
}

TEST(ReportTextTest, TheProposedFileName) {
    EXPECT_EQ(ReportFileName("Schule Nord", "Bericht"), "Schule Nord.pdf");
    // Slash, backslash and tab each turn into an underscore, so the name can't point into another
    // folder.
    EXPECT_EQ(ReportFileName("a/b\\c\td", "Bericht"), "a_b_c_d.pdf");
    EXPECT_EQ(ReportFileName("", "Bericht"), "Bericht.pdf");
    // A name of dots alone is treated like an empty one and gives way to the fallback.
    EXPECT_EQ(ReportFileName("..", "Bericht"), "Bericht.pdf");
}

class ReportContentsTest : public ::testing::Test {
  protected:
    ReportContentsTest() : bench(familie::kTalaAstro, 2) {
        std::string strings = TempFolder::Read(bench.folder / "INI/STRINGS.TXT");
        // The new lines are put right behind the section's header, whose text is 6 characters
        // long, so that they join the existing section. If the header were absent, find would
        // return npos and replace would throw.
        strings.replace(strings.find("[AST]\n"), 6, "[AST]\n7=UTC\n400=N\n401=S\n402=O\n403=W\n");
        bench.folder.Write("INI/STRINGS.TXT",
                           strings +
                               "[REP]\n2=Seite %d von %d\n3=Gedruckt am:\n4=Standort:\n"
                               "5=Schaltzeiten\n600=Unbenanntes Projekt\n"
                               "[PJD]\n3=Kunde:\n4=Beschreibung:\n5=Bearbeiter:\n"
                               "[CHD]\n3=Kanal 1:\n4=Kanal 2:\n5=Kanal 3:\n6=Kanal 4:\n");
    }

    EditorBench bench;
};

// The first %d takes the page and the second the page count. The text is not used as a printf
// format: in the second case "%s", "%%" and "%n" come out unchanged, and the count 7 finds no
// place.
TEST_F(ReportContentsTest, PageNumbersTakeTheirPlaces) {
    EXPECT_EQ(PageNumberText(bench.texts, 1, 3), "Seite 1 von 3");
    // The rewritten file takes effect without pointing `texts` at the folder again.
    bench.folder.Write("INI/STRINGS.TXT", "[REP]\n2=%s %d%% %n\n");
    EXPECT_EQ(PageNumberText(bench.texts, 2, 7), "%s 2%% %n");
}

// An English report prints its date in a form no reader takes for another day.
TEST_F(ReportContentsTest, ThePrintDateTakesTheFormOfTheTexts) {
    std::string strings = TempFolder::Read(bench.folder / "INI/STRINGS.TXT");
    // Text 400 is the date pattern. The fixture leaves it out, which is why the other tests see
    // the form 15.12.2026.
    strings.replace(strings.find("[REP]\n"), 6, "[REP]\n400=%Y-%m-%d\n");
    bench.folder.Write("INI/STRINGS.TXT", strings);
    const ReportContents report =
        MakeReportContents(*bench.editor, {DateTime::FromDate(2026, 12, 15), "Frankfurt am Main"});
    // Searched by label because the position depends on which optional fields the report has.
    const auto printed =
        std::find_if(report.fields.begin(), report.fields.end(),
                     [](const auto& field) { return field.label == "Gedruckt am:"; });
    // Stops the test before an end iterator is dereferenced.
    ASSERT_NE(printed, report.fields.end());
    EXPECT_EQ(printed->value, "2026-12-15");
}

TEST_F(ReportContentsTest, FieldsOfTheFirstPage) {
    // The tab here, the escape character in the description and the carriage return in the channel
    // name must each come out as a space; the line break in the description stays.
    bench.state.projektName = "Schule\tNord";
    bench.state.kundenName = "Stadt Ost";
    bench.state.projektBeschreibung = "Turnhalle\nund Aula\x1b";
    bench.state.kanalName = {"Licht", "Heizung\r", "", ""};
    // 50° 7' north, 8° 41' east, one hour ahead of UTC; in print the minutes are padded to two
    // digits.
    bench.state.location = {50, 7, 'N', 8, 41, 'E', 1};
    const ReportContents report =
        MakeReportContents(*bench.editor, {DateTime::FromDate(2026, 12, 15), "Frankfurt am Main"});
    EXPECT_EQ(report.projectName, "Schule Nord");
    EXPECT_EQ(report.clockType, "Uhr A");
    struct Expected {
        const char* label;
        const char* value;
    };
    // No author: no author field. The clock has two channels, and its strips two rows.
    EXPECT_EQ(report.channelRows, 2);
    const Expected expected[] = {
        {"Kunde:", "Stadt Ost"},
        {"Beschreibung:", "Turnhalle\nund Aula "},
        {"Gedruckt am:", "15.12.2026"},
        // East in the letter of the texts.
        {"Standort:", "Frankfurt am Main, 50° 07' N, 8° 41' O, UTC + 01:00"},
        {"Kanal 1:", "Licht"},
        {"Kanal 2:", "Heizung "},
    };
    // Has to stop the test on a mismatch, as the loop indexes both lists with the same counter.
    ASSERT_EQ(report.fields.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(report.fields[i].label, expected[i].label);
        EXPECT_EQ(report.fields[i].value, expected[i].value);
        // Only the description, at index 1, may run over several lines.
        EXPECT_EQ(report.fields[i].multiLine, i == 1);
    }
}

// A project never saved is titled as such, and channels without a name get no line.
TEST_F(ReportContentsTest, AnUnnamedProjectWithoutChannelNames) {
    bench.state.projektName.clear();
    bench.state.kanalName = {"", "Tor", "", ""};
    const ReportContents report =
        MakeReportContents(*bench.editor, {DateTime::FromDate(2026, 12, 15), ""});
    EXPECT_EQ(ReportTitle(report, bench.texts), "Unbenanntes Projekt");
    bench.state.projektName = "Halle";
    // The title follows the project's name as soon as it has one; the labels checked below still
    // come from the report made before that.
    EXPECT_EQ(ReportTitle(MakeReportContents(*bench.editor, {}), bench.texts), "Halle");
    std::vector<std::string> labels;
    for (const ReportField& field : report.fields)
        labels.push_back(field.label);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Kanal 1:"), 0);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Kanal 2:"), 1);
}

TEST_F(ReportContentsTest, TheTableAsTheEditorShowsIt) {
    CClockEditor& editor = bench.With(
        {Weekly(modus::kSwitch, {1}, {0, 4}, 7, 5), Weekly(modus::kAstro, {0}, kAllDays)});
    const ReportContents report = MakeReportContents(editor, {DateTime::FromDate(2026, 1, 2), ""});
    ASSERT_EQ(report.headers.size(), static_cast<std::size_t>(editor.ColumnCount()));
    // A heading keeps its line break, so it can be printed on two lines.
    EXPECT_EQ(report.headers[4], "Uhr\nzeit");
    ASSERT_EQ(report.rows.size(), 2u);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < editor.ColumnCount(); ++c) {
            const CellView cell = editor.Cell(r, c);
            const ReportCell& printed =
                report.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            EXPECT_EQ(printed.colour, cell.colour);
            // Cells with a check box have no text to compare; their marks are checked further
            // down.
            if (!cell.hasCheckBox)
                EXPECT_EQ(printed.text, cell.text) << r << "," << c;
        }
    }
    // Weekday and channel boxes as marks: Monday and Friday on channel 2.
    const std::vector<ReportCell>& row = report.rows[0];
    // Columns 8 to 14 are Monday to Sunday, so the days {0, 4} give "X---X--". The channel columns
    // start where the family says, and channel index 1 of two gives "-X".
    std::string days, channels;
    for (int d = 8; d <= 14; ++d)
        days += row[static_cast<std::size_t>(d)].text;
    for (int k = 0; k < 2; ++k)
        channels += row[static_cast<std::size_t>(editor.Family().firstChannelColumn + k)].text;
    EXPECT_EQ(days, "X---X--");
    EXPECT_EQ(channels, "-X");
    EXPECT_EQ(row[4].text, "07:05");
    // A location without a stored city: coordinates and zone alone.
    EXPECT_EQ(report.fields[1].value, "50° 00' N, 8° 00' O, UTC + 01:00");
}

// Week 53 of 2026 in print: the three days of 2027 are headed as lying outside the year and
// carry no trace, as on the screen.
TEST_F(ReportContentsTest, Week53MarksTheDaysOfTheNextYear) {
    bench.state.bezugsJahr = 2026;
    // The last value picks the week to print, here the one from Monday 28 December 2026 to Sunday
    // 3 January 2027.
    const ReportContents report =
        MakeReportContents(*bench.editor, {DateTime::FromDate(2026, 12, 15), "", 53});
    EXPECT_EQ(report.weekStrip.title, WeekTitle(bench.texts, 2026, 53));
    EXPECT_EQ(report.weekStrip.headings, WeekHeadings(bench.texts, 2026, 53));
    // Index 3 is Thursday 31 December and index 4 Friday 1 January, the first day outside the
    // year.
    EXPECT_NE(report.weekStrip.headings[4], report.weekStrip.headings[3]);
    EXPECT_NE(report.weekStrip.headings[4].find("01.01.2027"), std::string::npos);
    EXPECT_EQ(report.yearStrip.headings.size(), static_cast<std::size_t>(YearColumnCount(2026)));
    for (const TraceChannel& channel : report.weekGrid) {
        // The size is checked first because the steps are then read by index.
        ASSERT_EQ(channel.Steps(), kWeekSteps);
        // Day number times steps per day is a day's first step: day 3 still lies in 2026, day 4
        // does not.
        EXPECT_EQ(channel.imJahr[3 * kWeekStepsPerDay], 1);
        EXPECT_EQ(channel.imJahr[4 * kWeekStepsPerDay], 0);
    }
}

}  // namespace
}  // namespace vorlan::test
