// holidays --region and --regions, run as a script runs them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorlan {
namespace {

using nlohmann::json;

// The expected row has just these three keys. JSON objects compare as a whole, so a missing or
// additional key in the output also fails a comparison.
json Row(const char* date, const char* name, const char* rule) {
    return {{"date", date}, {"name", name}, {"rule", rule}};
}

// For rows whose position does not matter to the test.
bool HasRow(const json& rows, const json& row) {
    for (const json& r : rows) {
        if (r == row)
            return true;
    }
    return false;
}

// The region is given in lower case and must come back as DE-SN. The size is asserted before rows
// are indexed, so a short answer ends the test there.
TEST(HolidaysCommand, RegionRowsInDateOrderWithTheirRule) {
    test::TempFolder folder;
    const test::CliResult result = test::RunCli(folder, "holidays 2024 --region de-sn");
    ASSERT_EQ(result.status, 0) << result.err;
    const json out = json::parse(result.out);
    EXPECT_EQ(out["year"], 2024);
    EXPECT_EQ(out["region"], "DE-SN");
    const json& rows = out["rows"];
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], Row("2024-01-01", "Neujahr", "fixed"));
    EXPECT_EQ(rows[1], Row("2024-03-29", "Karfreitag", "easter"));
    EXPECT_TRUE(HasRow(rows, Row("2024-11-20", "Buß- und Bettag", "weekday")));
    // Dates written year-month-day sort as text just as they do in time. Equal neighbours pass,
    // since two holidays may share a date.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1]["date"], rows[i]["date"]);

    // A holiday of a single year, looked up in that year, covers the "once" rule.
    const json berlin = json::parse(test::RunCli(folder, "holidays 2020 --region DE-BE").out);
    EXPECT_TRUE(HasRow(berlin["rows"], Row("2020-05-08", "Tag der Befreiung", "once")));
}

TEST(HolidaysCommand, NamesInTheUsersLanguage) {
    test::TempFolder folder;
    // Written before the first run, because the English names below depend on this setting.
    folder.Write("home/.config/VORLAN/Vorlan.conf", "[VORLAN]\nLanguage=English\n");
    const json out = json::parse(test::RunCli(folder, "holidays 2024 --region AT-9").out);
    EXPECT_TRUE(
        HasRow(out["rows"], Row("2024-11-15", "St Leopold's Day (state holiday)", "fixed")));
    const json regions = json::parse(test::RunCli(folder, "holidays --regions").out)["regions"];
    ASSERT_EQ(regions.size(), 54u);
    // The additional parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(regions[0], (json{{"code", "DE"}, {"name", "Germany"}}));
    EXPECT_EQ(regions[2], (json{{"code", "DE-BY"}, {"name", "Germany – Bavaria"}}));
    EXPECT_EQ(regions[53], (json{{"code", "CH-JU"}, {"name", "Switzerland – Jura"}}));
}

// Unknown regions end with status 1; a missing year, a year beside --regions and the year 1500 end
// with 2.
TEST(HolidaysCommand, RefusalsAndTheUnchangedTable) {
    test::TempFolder folder;
    struct Case {
        const char* arguments;
        int status;
    };
    for (const Case& c :
         {Case{"holidays 2024 --region DE-XX", 1}, Case{"holidays 2024 --region FR", 1},
          Case{"holidays --region DE", 2}, Case{"holidays 2024 --regions", 2},
          Case{"holidays 1500 --region DE", 2}}) {
        const test::CliResult result = test::RunCli(folder, c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(result.err.rfind("vorlan-cli: ", 0), 0u) << c.arguments << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << c.arguments;
    }
    // Without --region the rows keep their own form of key, date and text.
    const json table = json::parse(test::RunCli(folder, "holidays 2011").out);
    ASSERT_EQ(table["rows"].size(), 14u);
    EXPECT_EQ(table["rows"][0],
              (json{{"key", 1}, {"date", "2011-01-01"}, {"text", "Saturday,01.01.2011"}}));
}

}  // namespace
}  // namespace vorlan
