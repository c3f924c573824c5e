// render, run as a script runs it: the geometry it prints and the PNG it writes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorlan {
namespace {

using nlohmann::json;

// Pixels are compared for exact equality, so a changed colour in the shipped settings fails these
// tests.
const QColor kSignal(46, 125, 50);  // SIGNAL of the shipped colours
const QColor kWhite(255, 255, 255);

json Weekly(int modus, int state, const char* time, json days, json channels) {
    // The same impulse length goes into every entry, but the tests look for its effect on the
    // modus 1 entry alone.
    return {{"belegt", 1},     {"art", 0},     {"modus", modus},    {"schaltzustand", state},
            {"uhrzeit", time}, {"tage", days}, {"kanal", channels}, {"impulsDauer", "01:30"}};
}

// Channel 1 ON from 06:05 to 18:00 on working days, channel 2 an impulse at 10:00 every day.
json Project() {
    return {{"entries",
             {Weekly(0, 1, "06:05:00", {1, 1, 1, 1, 1, 0, 0}, {1, 0, 0, 0}),
              Weekly(0, 0, "18:00:00", {1, 1, 1, 1, 1, 0, 0}, {1, 0, 0, 0}),
              Weekly(1, 1, "10:00:00", {1, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 0})}}};
}

// Every test starts from the same a.cld and renders into the same out.png. A later Render
// overwrites the picture, so an image has to be loaded before the next call, and loaded again
// after it.
class RenderCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(
            test::RunCli(folder, "project create " + File() + " --clock 'Quin 4'", Project().dump())
                .status,
            0);
    }
    std::string File() const { return "'" + folder / "a.cld" + "'"; }
    std::string Png() const { return folder / "out.png"; }
    // The year decides which dates the weeks fall on, so it is always passed. In 2011 week 1
    // begins on Monday 3 January, which the expected dates build on.
    test::CliResult Render(const std::string& arguments, int year = 2011) {
        return test::RunCli(folder, "render " + arguments + " " + File() + " --year " +
                                        std::to_string(year) + " -o '" + Png() + "'");
    }

    test::TempFolder folder;
};

TEST_F(RenderCommandTest, ChartOfEachViewWithItsGeometry) {
    struct Case {
        const char* arguments;
        const char* geometry;
    };
    // The numbers hang together: width is columns times columnWidth, columnWidth is steps times
    // stepWidth, and height is rows times two half rows. For the week that is 7 * 144 = 1008 and 4
    // * 2 * 12 = 96. Days count from 0 for Monday, so day 6 of week 52 in 2011 is Sunday 1 January
    // 2012.
    const Case cases[] = {
        {"year",
         R"({"view":"year","width":1113,"height":96,"columnWidth":21,"stepWidth":3,"halfRow":12,
             "rows":4,"columns":53,"steps":7,"year":2011,"week":1,"day":0,"hour":0,"date":null})"},
        {"week --week 2",
         R"({"view":"week","width":1008,"height":96,"columnWidth":144,"stepWidth":1,"halfRow":12,
             "rows":4,"columns":7,"steps":144,"year":2011,"week":2,"day":0,"hour":0,
             "date":"2011-01-10"})"},
        {"day --week 52 --day 6",
         R"({"view":"day","width":720,"height":96,"columnWidth":30,"stepWidth":1,"halfRow":12,
             "rows":4,"columns":24,"steps":30,"year":2011,"week":52,"day":6,"hour":0,
             "date":"2012-01-01"})"},
        {"hour --day 2 --hour 10",
         R"({"view":"hour","width":1200,"height":96,"columnWidth":20,"stepWidth":2,"halfRow":12,
             "rows":4,"columns":60,"steps":10,"year":2011,"week":1,"day":2,"hour":10,
             "date":"2011-01-05"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const test::CliResult result = Render(c.arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const json geometry = json::parse(c.geometry);
        EXPECT_EQ(json::parse(result.out), geometry);
        const QImage image(QString::fromStdString(Png()));
        // The size is read from the picture itself, so the printed geometry has to be true of the
        // file. If the PNG did not load, the image would be null with width 0.
        EXPECT_EQ(image.width(), geometry["width"].get<int>());
        EXPECT_EQ(image.height(), geometry["height"].get<int>());
    }
}

// The painted chart is the GUI's: channel 1's high line over Monday 06:10..17:50 of week 2, the
// impulse of channel 2 in the hour view, and a hidden channel's white row.
TEST_F(RenderCommandTest, PaintsTheTracesAndHidesChannels) {
    ASSERT_EQ(Render("week --week 2").status, 0);
    QImage week(QString::fromStdString(Png()));
    // In the week view x is day * 144 plus the minutes of the day divided by 10: 10:00 is minute
    // 600, hence 60. The row of channel 1 begins at y 0, with the high line at y 2 and the low
    // line at y 10.
    EXPECT_EQ(week.pixelColor(60, 2), kSignal);                // 10:00 on Monday, high line
    EXPECT_EQ(week.pixelColor(20, 10), kSignal);               // 03:20, low line
    EXPECT_EQ(week.pixelColor(20, 2), QColor(250, 250, 250));  // BGSIGNAL above it
    EXPECT_EQ(week.pixelColor(6 * 144 + 60, 2), QColor(250, 250, 250));  // Sunday stays low

    // The digits are single channels again, 1 and 3.
    ASSERT_EQ(Render("week --week 2 --hide 13").status, 0);
    week.load(QString::fromStdString(Png()));
    EXPECT_EQ(week.pixelColor(60, 2), kWhite);
    // A point between the two lines is checked as well, because hiding has to clear the row's
    // background and not just the trace.
    EXPECT_EQ(week.pixelColor(60, 6), kWhite);

    ASSERT_EQ(Render("hour --day 2 --hour 10").status, 0);
    // A minute is 20 pixels wide in the hour view, so x 10 lies in minute 0 and x 110 in minute 5.
    // The impulse lasts 1:30 from 10:00 and is over by then. Channel 2's high line is at 24 + 2.
    const QImage hour(QString::fromStdString(Png()));
    // Minute 0 of 10:00 is ON in the row of channel 2 (y 24..47); minute 5 is OFF again.
    EXPECT_EQ(hour.pixelColor(10, 26), kSignal);
    EXPECT_EQ(hour.pixelColor(110, 26), QColor(250, 250, 250));
}

// 2026 has a week 53 (28 December 2026 to 3 January 2027): its days of 2026 carry the program,
// its days of 2027 are blank. 2011 and 2027 end with week 52.
TEST_F(RenderCommandTest, Week53OfAYearThatHasOne) {
    // The second argument replaces the fixture's 2011, which has no week 53.
    const test::CliResult result = Render("week --week 53", 2026);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(json::parse(result.out)["date"], "2026-12-28");
    const QImage week(QString::fromStdString(Png()));
    EXPECT_EQ(week.pixelColor(60, 2), kSignal);                         // Monday 10:00
    // Friday is column 4, so 10:00 on that day is at x 636. It would be on by the weekly program;
    // it is white because the day belongs to the next year.
    EXPECT_EQ(week.pixelColor(4 * 144 + 60, 2), kWhite);                // Friday 1 January
    EXPECT_EQ(week.pixelColor(4 * 144 + 60, 10), kWhite);               // ... without a low line
    // The last step of Thursday, halfway between the lines. A trace that was joined to the blank
    // Friday would leave a vertical stroke here.
    EXPECT_EQ(week.pixelColor(4 * 144 - 1, 6), QColor(250, 250, 250));  // no edge at 24:00
    for (const int year : {2011, 2027}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(Render("week --week 53", year).status, 2);
    }
    // Week 54 is out of range even in a year that has a week 53.
    EXPECT_EQ(Render("week --week 54", 2026).status, 2);
}

// --date reaches every day of the year: 1 January 2027 lies in the week before week 1, which
// the views title as week 53; the year strip has a column for it.
TEST_F(RenderCommandTest, DateShowsTheWeekAndDayThatHoldIt) {
    const test::CliResult week = Render("week --date 2027-01-01", 2027);
    ASSERT_EQ(week.status, 0) << week.err;
    const json out = json::parse(week.out);
    // The test above shows --week 53 refused for 2027, so the printed number is a title and cannot
    // be passed back as --week.
    EXPECT_EQ(out["week"], 53);
    EXPECT_EQ(out["day"], 4);
    EXPECT_EQ(out["date"], "2027-01-01");
    EXPECT_EQ(out["days"], json::parse(R"(["2026-12-28","2026-12-29","2026-12-30","2026-12-31",
                                           "2027-01-01","2027-01-02","2027-01-03"])"));
    // This is the reverse of week 53 seen from 2026: the same seven days, but now the last three
    // carry the program and the first four are blank.
    EXPECT_EQ(out["inYear"], json::parse("[false,false,false,false,true,true,true]"));
    const QImage image(QString::fromStdString(Png()));
    EXPECT_EQ(image.pixelColor(3 * 144 + 60, 2), kWhite);   // Thursday 31 December 2026
    EXPECT_EQ(image.pixelColor(4 * 144 + 60, 2), kSignal);  // Friday 1 January, 10:00

    struct Case {
        const char* arguments;
        int year;
        int week, day;
        const char* date;
    };
    // The last case is the opposite edge: Tuesday 31 December 2024 already lies in week 1 of the
    // following year, so week 1 is printed for a date at the end of 2024.
    for (const Case& c : {Case{"day --date 2026-12-31", 2026, 53, 3, "2026-12-31"},
                          Case{"hour --date 2027-01-03 --hour 10", 2027, 53, 6, "2027-01-03"},
                          Case{"day --date 2024-12-31", 2024, 1, 1, "2024-12-31"}}) {
        SCOPED_TRACE(c.arguments);
        const test::CliResult result = Render(c.arguments, c.year);
        ASSERT_EQ(result.status, 0) << result.err;
        const json shown = json::parse(result.out);
        EXPECT_EQ(shown["week"], c.week);
        EXPECT_EQ(shown["day"], c.day);
        EXPECT_EQ(shown["date"], c.date);
        // The list of seven days belongs to the week view; the day and hour views give their one
        // date.
        EXPECT_FALSE(shown.contains("days"));
    }
    const test::CliResult year = Render("year", 2027);
    ASSERT_EQ(year.status, 0) << year.err;
    // 1 to 3 January take a column of their own in front of the 52 weeks that start on 4 January.
    EXPECT_EQ(json::parse(year.out)["columns"], 53);

    // Three different reasons for one status: a date outside the given year, a date together with
    // a week that would compete with it, and a month that does not exist.
    for (const char* wrong :
         {"week --date 2026-12-31", "week --date 2027-01-01 --week 2", "day --date 2027-13-01"}) {
        const test::CliResult refused = Render(wrong, 2027);
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_EQ(refused.err.rfind("vorlan-cli: ", 0), 0u) << wrong << ": " << refused.err;
    }
}

TEST_F(RenderCommandTest, WholeViewIsLargerThanItsChart) {
    for (const char* view : {"year", "week", "day", "hour"}) {
        SCOPED_TRACE(view);
        const test::CliResult result = Render(std::string(view) + " --whole");
        ASSERT_EQ(result.status, 0) << result.err;
        const json geometry = json::parse(result.out);
        const QImage image(QString::fromStdString(Png()));
        // With --whole the printed geometry still describes the chart, not the picture, so a
        // script must not take it for the size of the PNG.
        EXPECT_GT(image.width(), geometry["width"].get<int>());
        EXPECT_GT(image.height(), geometry["height"].get<int>());
    }
}

TEST_F(RenderCommandTest, RefusesWrongUsageAndUnreadableFiles) {
    // These sit just past the allowed ranges: days run from 0 to 6, hours from 0 to 23, and week
    // 53 is wrong for the fixture's 2011.
    const std::pair<const char*, int> cases[] = {
        {"week --week 53", 2}, {"week --week 0", 2}, {"day --day 7", 2},
        {"hour --hour 24", 2}, {"week --hide 5", 2}, {"month", 2},
    };
    for (const auto& [arguments, status] : cases) {
        const test::CliResult result = Render(arguments);
        EXPECT_EQ(result.status, status) << arguments;
        EXPECT_EQ(result.err.rfind("vorlan-cli: ", 0), 0u) << arguments << ": " << result.err;
    }
    // Render always names a.cld, so the missing file needs a call of its own. The usage is
    // correct, which is why the status is 1 here.
    const test::CliResult missing =
        test::RunCli(folder, "render week '" + folder / "none.cld" + "' -o '" + Png() + "'");
    EXPECT_EQ(missing.status, 1);
}

}  // namespace
}  // namespace vorlan
