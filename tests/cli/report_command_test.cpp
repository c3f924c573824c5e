// report, run as a script runs it: the PDF's text as pdftotext reads it.

#include <gtest/gtest.h>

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
    FILE* pipe = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    ::pclose(pipe);
    std::vector<std::string> pages;
    std::stringstream stream(text);
    for (std::string page; std::getline(stream, page, '\f');)
        pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::stringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

class ReportCommandTest : public ::testing::Test {
  protected:
    std::string Pdf() const { return folder / "report.pdf"; }
    testing::CliResult Report(const std::string& file, const std::string& arguments = "") {
        return testing::RunCli(folder, "report '" + file + "' --year 2026 -o '" + Pdf() + "' " +
                                           arguments);
    }
    json Show(const std::string& file) {
        const testing::CliResult shown = testing::RunCli(folder, "project show '" + file + "'");
        EXPECT_EQ(shown.status, 0) << shown.err;
        return json::parse(shown.out);
    }

    testing::TempFolder folder;
};

}  // namespace
}  // namespace vorlan
