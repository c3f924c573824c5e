// report, run as a script runs it: the PDF's text as pdftotext reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace vorlan {
namespace {

using nlohmann::json;

// The text of every page, as `pdftotext -layout` lays it out.
std::vector<std::string> PdfPages(const std::string& pdf) {
    // The command goes through the shell, so the path stands in quotes. Errors are discarded: if
    // the tool is absent or cannot read the file, the text is empty and the callers' checks on the
    // number of pages fail.
    FILE* pipe = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    std::string text;
    char buffer[4096];
    // fread returns 0 at the end of the output. Appending by count keeps bytes that a C string
    // would stop at.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    ::pclose(pipe);
    std::vector<std::string> pages;
    std::stringstream stream(text);
    // pdftotext ends a page with a form feed, which makes it the separator.
    for (std::string page; std::getline(stream, page, '\f');)
        pages.push_back(page);
    // Blank remains after the last form feed are not a page. Blank pages further forward stay, so
    // an index here still matches the page number.
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

// Empty lines are kept, so the difference between two indices is the distance in lines on the
// page.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Any run of blanks separates words, so the padding between columns disappears. An empty cell
// leaves no word behind, which means columns can be counted reliably from the end of a row but not
// from its start.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::stringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The tests render a PDF into the folder, turn it back into text and compare that with what
// `project show` says about the same file, so the project itself supplies the expected values.
class ReportCommandTest : public ::testing::Test {
  protected:
    std::string Pdf() const { return folder / "report.pdf"; }
    test::CliResult Report(const std::string& file, const std::string& arguments = "") {
        return test::RunCli(folder,
                            "report '" + file + "' --year 2026 -o '" + Pdf() + "' " + arguments);
    }
    json Show(const std::string& file) {
        const test::CliResult shown = test::RunCli(folder, "project show '" + file + "'");
        EXPECT_EQ(shown.status, 0) << shown.err;
        return json::parse(shown.out);
    }

    // The channels of a clock type, from the catalogue.
    std::size_t ChannelCount(const std::string& clock) {
        const json catalogue = json::parse(test::RunCli(folder, "catalogue").out);
        for (const json& entry : catalogue["clocks"]) {
            if (entry["name"] == clock)
                return entry["kanalAnzahl"];
        }
        // ADD_FAILURE records the unknown clock without leaving the function, so a value must
        // still be returned. With 0 the caller checks no channels, but the test has already
        // failed.
        ADD_FAILURE() << clock;
        return 0;
    }

    test::TempFolder folder;
};

// The lines of the table's rows: those that begin with the mark of the "Active" column.
std::vector<std::vector<std::string>> RowLines(const std::vector<std::string>& pages) {
    // Rows are collected across the page breaks in reading order, so index r here belongs to entry
    // r of the project.
    std::vector<std::vector<std::string>> rows;
    for (const std::string& page : pages) {
        for (const std::string& line : Lines(page)) {
            const std::vector<std::string> words = Words(line);
            if (!words.empty() && (words[0] == "X" || words[0] == "-"))
                rows.push_back(words);
        }
    }
    return rows;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    // Words are compared whole: "06:30" is not found in "06:30:00".
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Each family's example: the header with the project and "Page n of N", the channel names, and
// every entry in table order with its time and its channel marks, which close the row.
TEST_F(ReportCommandTest, ExampleOfEachFamily) {
    for (const char* example :
         {"Tala_A2_Beleuchtung", "Tala_L2_Schule", "Mero_2_Bewaesserung", "Quin_4_Buero"}) {
        SCOPED_TRACE(example);
        const std::string file = std::string(VORLAN_DATA_DIR) + "/examples/" + example + ".cld";
        const json project = Show(file);
        const test::CliResult result = Report(file, "--language en");
        ASSERT_EQ(result.status, 0) << result.err;
        const json printed = json::parse(result.out);
        EXPECT_EQ(printed["entries"], project["entries"].size());

        const std::vector<std::string> pages = PdfPages(Pdf());
        // This must hold before pages[0] is read below.
        ASSERT_EQ(printed["pages"], pages.size());
        const std::string count = std::to_string(pages.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string> header = Words(Lines(pages[p]).at(0));
            EXPECT_EQ(header.front(), project["name"]);
            // The last four words are taken from the end because the width of the middle part does
            // not matter there. Joined without blanks, page 1 of 3 reads "Page1of3".
            EXPECT_EQ(header.end()[-4] + header.end()[-3] + header.end()[-2] + header.back(),
                      "Page" + std::to_string(p + 1) + "of" + count);
        }
        // The page is joined with single blanks so that a channel's label and name are found
        // however the layout pads them. The blank after each word also lets the search text end in
        // one, so a longer name with the same beginning does not match.
        std::string firstPage;
        for (const std::string& line : Lines(pages[0])) {
            for (const std::string& word : Words(line))
                firstPage += word + " ";
        }
        const std::size_t channels = ChannelCount(project["clock"]);
        for (std::size_t k = 0; k < channels; ++k) {
            const std::string name = project["channels"][k]["name"];
            EXPECT_NE(firstPage.find("Channel " + std::to_string(k + 1) + ": " + name + " "),
                      std::string::npos)
                << name;
        }

        const std::vector<std::vector<std::string>> rows = RowLines(pages);
        ASSERT_EQ(rows.size(), project["entries"].size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const json& entry = project["entries"][r];
            // The time is checked for weekly entries other than astro ones. Entries of another art
            // may have a null uhrzeit, which would throw when read as a string.
            if (entry["art"] == 0 && entry["modus"] != 3) {
                const std::string time = entry["uhrzeit"];
                EXPECT_TRUE(Contains(rows[r], time.substr(0, 5))) << r << " " << time;
            }
            // An entry always stores four channel marks, but the table prints those the clock has,
            // so the comparison stops at `channels`.
            std::string marks;
            for (std::size_t k = 0; k < channels; ++k)
                marks += entry["kanal"][k] == 1 ? "X" : "-";
            std::string printedMarks;
            // Counting k down from the end reads the marks left to right: with two channels,
            // end[-2] is channel 1 and end[-1] is channel 2. The cast comes first because negating
            // an unsigned k would wrap.
            for (std::size_t k = channels; k > 0; --k)
                printedMarks += rows[r].end()[-static_cast<std::ptrdiff_t>(k)];
            EXPECT_EQ(printedMarks, marks) << r;
        }
    }
}

// Entry n is derived from its number, so a row in the wrong place is noticed. For n = 61 the time
// is 01:01, the day is 61 / 4 % 7 = 1, a Tuesday, the channel index is 1 and the state is on. The
// time is n in minutes, so n must stay below 1440.
json Weekly(int n) {
    json days = json::array({0, 0, 0, 0, 0, 0, 0});
    days[n / 4 % 7] = 1;
    json channels = json::array({0, 0, 0, 0});
    channels[n % 4] = 1;
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:00", n / 60, n % 60);
    return {{"belegt", 1},     {"art", 0},     {"modus", 0},       {"schaltzustand", n % 2},
            {"uhrzeit", time}, {"tage", days}, {"kanal", channels}};
}

// A full Quin clock runs over several pages: every page that holds rows begins them with the
// column headers, and every one of the 301 rows stands whole on one line.
TEST_F(ReportCommandTest, FullClockBreaksPagesBetweenRows) {
    json entries = json::array();
    for (int n = 0; n < 301; ++n)
        entries.push_back(Weekly(n));
    const std::string file = folder / "full.cld";
    ASSERT_EQ(test::RunCli(folder, "project create '" + file + "' --clock 'Quin 4'",
                           json{{"entries", entries}}.dump())
                  .status,
              0);
    const test::CliResult result = Report(file, "--language de --week 12");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> pages = PdfPages(Pdf());
    // The summary is compared whole: its page count must equal what the PDF really has, and it may
    // hold no other field.
    EXPECT_EQ(json::parse(result.out), (json{{"pages", pages.size()}, {"entries", 301}}));
    ASSERT_GT(pages.size(), 2u);
    EXPECT_NE(pages.back().find("Kalenderwoche 12"), std::string::npos);

    // Counts across all pages, so a row lost or printed twice at a page break shifts the rows
    // after it and fails their checks.
    int row = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(pages[p].find("Seite " + std::to_string(p + 1) + " von " +
                                std::to_string(pages.size())),
                  std::string::npos);
        // Starts again as false on each page, so headers on an earlier page do not count for this
        // one.
        bool headers = false;
        for (const std::string& line : Lines(pages[p])) {
            const std::vector<std::string> words = Words(line);
            if (!words.empty() && words[0] == "Aktiv")
                headers = true;
            // All of these entries are active, so their rows begin with X; lines that begin
            // otherwise are titles, headers or footers.
            if (words.empty() || words[0] != "X")
                continue;
            EXPECT_TRUE(headers) << "a row before the headers: " << line;
            const json& entry = entries[static_cast<std::size_t>(row)];
            const std::string time = entry["uhrzeit"];
            // Time and marks are looked for in the same line, so a row split by a page break or a
            // wrap would fail.
            EXPECT_TRUE(Contains(words, time.substr(0, 5))) << line;
            std::string marks;
            for (int k = 4; k > 0; --k)
                marks += words.end()[-k];
            // The expected marks follow from the number: row 6 has remainder 2, which gives
            // "--X-".
            EXPECT_EQ(marks, std::string(row % 4, '-') + "X" + std::string(3 - row % 4, '-'))
                << line;
            ++row;
        }
    }
    EXPECT_EQ(row, 301);
}

// Texts from outside neither reach the PDF as control characters nor push the table off the
// first page: the description wraps into its few lines, the rest is cut.
TEST_F(ReportCommandTest, HostileTextsKeepTheLayout) {
    // Escape, tab, carriage return, line feed and bell stand between ordinary words. The
    // characters after the hex escapes are not hex digits, so each escape ends where it should.
    std::string description = "Halle\x1b[31m\tOst\r\nTor\x07 ";
    while (description.size() < 500)
        description += "Flutlicht ";
    // The customer is 500 letters without a blank, so unlike the description it offers no place to
    // wrap.
    const json project = {{"description", description},
                          {"customer", std::string(500, 'K')},
                          {"entries", {Weekly(0), Weekly(1)}}};
    const std::string file = folder / "hostile.cld";
    const test::CliResult created =
        test::RunCli(folder, "project create '" + file + "' --clock 'Quin 4'", project.dump());
    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(Report(file, "--language en").status, 0);
    const std::vector<std::string> pages = PdfPages(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    const std::string& first = pages[0];
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative and count as
    // below 0x20. Form feeds are already gone, because PdfPages splits at them, so a line feed is
    // the one control character left to allow.
    for (const char c : first)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << int(c);
    const std::vector<std::string> lines = Lines(first);
    // Gives the index of the first line that contains the text anywhere in it, or -1 if none does.
    const auto at = [&lines](const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(start) != std::string::npos)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Checked first, since a -1 for the label would distort the distance in the next line.
    ASSERT_GE(at("Description:"), 0);
    // The 500 characters of description may take up at most this many lines before the print date
    // follows.
    EXPECT_LE(at("Printed on:") - at("Description:"), 8);
    EXPECT_NE(first.find("Halle"), std::string::npos);
    EXPECT_LT(at("Printed on:"), at("Switching entries"));
    // Both entries still have their rows, and on the single page asserted above.
    EXPECT_EQ(RowLines(pages).size(), 2u);
}

TEST_F(ReportCommandTest, RefusesWrongUsageAndUnwritableFiles) {
    const std::string file = std::string(VORLAN_DATA_DIR) + "/examples/Quin_4_Buero.cld";
    // 2026 has a week 53, so 54 is the first number too high, as 0 is the first too low.
    for (const char* arguments : {"--week 0", "--week 54", "--language fr"}) {
        const test::CliResult result = Report(file, arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.err.rfind("vorlan-cli: ", 0), 0u) << result.err;
    }
    // Report fixes the output path, so this case calls the command directly. The folder "missing"
    // was never created: the usage is right but writing fails, which gives 1.
    const test::CliResult unwritable =
        test::RunCli(folder, "report '" + file + "' -o '" + folder / "missing/report.pdf" + "'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err.rfind("vorlan-cli: ", 0), 0u) << unwritable.err;
}

}  // namespace
}  // namespace vorlan
