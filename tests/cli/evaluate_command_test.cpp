// evaluate, run as a script runs it.

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorlan {
namespace {

using nlohmann::json;

json WeeklyEntry(int modus, int state, const char* time, json days, json channels) {
    return {{"belegt", 1},     {"art", 0},     {"modus", modus},    {"schaltzustand", state},
            {"uhrzeit", time}, {"tage", days}, {"kanal", channels}, {"impulsDauer", "01:30"}};
}

// Monday 08:00 ON on channel 1, working days 17:00 OFF on channels 1 and 2, and every day at
// 10:00 an impulse of 90 seconds on channel 3.
json Project() {
    return {{"entries",
             {WeeklyEntry(0, 1, "08:00:00", {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0}),
              WeeklyEntry(0, 0, "17:00:00", {1, 1, 1, 1, 1, 0, 0}, {1, 1, 0, 0}),
              WeeklyEntry(1, 1, "10:00:00", {1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0})}}};
}

std::uint32_t CellAt(const std::string& grid, int channel, int minute) {
    const std::size_t at = (static_cast<std::size_t>(channel - 1) * 525600 + minute) * 4;
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b)
        value = value << 8 | static_cast<unsigned char>(grid[at + b]);
    return value;
}

TEST(EvaluateCommand, PrintsTheChannelsAndWritesTheGrids) {
    test::TempFolder folder;
    const std::string file = "'" + folder / "a.cld" + "'";
    ASSERT_EQ(test::RunCli(folder, "project create " + file + " --clock 'Quin 4'", Project().dump())
                  .status,
              0);
    const test::CliResult result =
        test::RunCli(folder, "evaluate " + file + " --year 2011 --grid '" + folder / "grid" + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(json::parse(result.out),
              json::parse(R"({"year":2011,"minutes":525600,"places":4,"channels":[
                  {"onMinutes":28080,"changes":104},{"onMinutes":0,"changes":0},
                  {"onMinutes":365,"changes":730},{"onMinutes":0,"changes":0}]})"));

    const std::string grid = test::TempFolder::Read(folder / "grid");
    ASSERT_EQ(grid.size(), 4u * 525600 * 4);
    const int mondayMorning = 2 * 1440 + 8 * 60;  // 3 January 2011, 08:00
    EXPECT_EQ(CellAt(grid, 1, mondayMorning), 0x21u);
    EXPECT_EQ(CellAt(grid, 2, mondayMorning), 0u);
    EXPECT_EQ(CellAt(grid, 3, mondayMorning + 120), 0x1680031u);
}

TEST(EvaluateCommand, RefusesWhatItCannotOpenOrUnderstand) {
    test::TempFolder folder;
    EXPECT_EQ(test::RunCli(folder, "evaluate '" + folder / "missing.cld" + "'").status, 1);
    ASSERT_EQ(test::RunCli(folder, "project create '" + folder / "a.cld" + "' --clock 'Quin 4'",
                           Project().dump())
                  .status,
              0);
    EXPECT_EQ(test::RunCli(folder, "evaluate '" + folder / "a.cld" + "' --channels 5").status, 2);
    EXPECT_EQ(test::RunCli(folder, "evaluate '" + folder / "a.cld" + "' --year 0").status, 2);
}

// A lamp on at sunset and off at sunrise in Berlin: with --daily-astro the nights follow the
// seasons, so the channel is on for another number of minutes than with the reference date's
// times on every night; without the option the output is the one of before.
TEST(EvaluateCommand, DailyAstroTimesFollowTheSeasons) {
    test::TempFolder folder;
    const std::string file = "'" + folder / "astro.cld" + "'";
    json sunset = WeeklyEntry(3, 1, "16:00:00", {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0});
    json sunrise = WeeklyEntry(3, 0, "08:00:00", {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0});
    const json project = {{"entries", {sunset, sunrise}}};
    ASSERT_EQ(test::RunCli(folder, "project create " + file + " --clock 'Tala A2'", project.dump())
                  .status,
              0);
    const std::string common =
        "evaluate " + file + " --year 2011 --ref-date 2011-12-21 --location 52:31N,13:24E,1";
    const test::CliResult reference = test::RunCli(folder, common);
    const test::CliResult daily = test::RunCli(folder, common + " --daily-astro");
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_EQ(daily.status, 0) << daily.err;
    const int referenceOn = json::parse(reference.out)["channels"][0]["onMinutes"];
    const int dailyOn = json::parse(daily.out)["channels"][0]["onMinutes"];
    // December nights are the longest of the year.
    EXPECT_LT(dailyOn, referenceOn);
    EXPECT_EQ(json::parse(daily.out)["channels"][0]["changes"], 2 * 365 - 1);
}

}  // namespace
}  // namespace vorlan
