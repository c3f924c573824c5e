// key compare, run as a script runs it: the contract's document for an identical key and for
// one that differs, and the refusals.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorlan {
namespace {

using nlohmann::json;

// One program entry as `project create` reads it, active on all seven days. The nested braces
// become a JSON object because each inner list is a pair that starts with a string, while a plain
// list such as {1, 0, 0, 0} stays an array.
json Switch(bool on, const char* time, json kanal) {
    return {{"belegt", 1},
            {"art", 0},
            {"modus", 0},
            {"schaltzustand", on ? 1 : 0},
            {"uhrzeit", time},
            {"alleTage", 1},
            {"tage", {1, 1, 1, 1, 1, 1, 1}},
            {"kanal", std::move(kanal)}};
}

// Light on channel 1 from `onTime` to 22:00 every day.
json Project(const char* onTime, const char* secondName) {
    // Channel 2 switches on at 08:00 and has no off entry. Both projects share that, so its name
    // is the one thing about it that can differ, and the minute comparison has to report channel 1
    // alone.
    return {{"channels",
             {{{"name", "Licht"}, {"set", true}},
              {{"name", secondName}, {"set", true}},
              {{"name", ""}, {"set", false}},
              {{"name", ""}, {"set", false}}}},
            {"entries",
             {Switch(true, onTime, {1, 0, 0, 0}), Switch(false, "22:00:00", {1, 0, 0, 0}),
              Switch(true, "08:00:00", {0, 1, 0, 0})}}};
}

// Each test gets a fresh folder with a key image built from a.cld, then compares that image with a
// project file. Comparing with a.cld gives equality, and b.cld gives a later start and another
// name.
class KeyCompareCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Create("a.cld", Project("06:30:00", "Tor"));
        Create("b.cld", Project("06:45:00", "Hof"));
        // a.cld has to exist before this step, since the image is built from it. b.cld never goes
        // into an image.
        const test::CliResult built =
            Run("key build '" + folder / "a.cld" + "' -o '" + folder / "a.bin" + "'");
        ASSERT_EQ(built.status, 0) << built.err;
    }

    void Create(const std::string& name, const json& project) {
        const test::CliResult created =
            Run("project create '" + folder / name + "' --clock 'Quin 4'", project.dump());
        // ASSERT returns from Create alone, so SetUp still runs on after a failure here. The fatal
        // failure it records makes gtest skip the test body.
        ASSERT_EQ(created.status, 0) << created.err;
    }

    test::CliResult Run(const std::string& arguments, const std::string& input = "") {
        // The year is pinned because the comparison counts minutes over a whole year: 2025 has 365
        // days, and the expected totals and dates depend on it.
        return test::RunCli(folder, arguments + " --year 2025", input);
    }

    json Compare(const std::string& project) {
        const test::CliResult compared =
            Run("key compare '" + folder / "a.bin" + "' '" + folder / project + "'");
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. If the
        // command printed nothing, the parse below throws and the test still fails.
        EXPECT_EQ(compared.status, 0) << compared.err;
        return json::parse(compared.out);
    }

    test::TempFolder folder;
};

TEST_F(KeyCompareCommandTest, KeyWrittenFromTheProjectIsIdentical) {
    const json compared = Compare("a.cld");
    // The whole document is compared, so an added or missing field fails too. The order of the
    // keys does not matter to json equality.
    EXPECT_EQ(compared, json::parse(R"({"identical":true,
        "clock":{"key":"Quin 4","project":"Quin 4","match":true},
        "names":[],"cycles":[],"records":[],"minutes":[]})"));
}

TEST_F(KeyCompareCommandTest, DifferencesFollowTheContract) {
    const json compared = Compare("b.cld");
    EXPECT_FALSE(compared["identical"]);
    EXPECT_TRUE(compared["clock"]["match"]);
    // Channel numbers count from 1 here, although the name is the second element of the project's
    // array.
    EXPECT_EQ(compared["names"], json::parse(R"([{"channel":2,"key":"Tor","project":"Hof"}])"));
    EXPECT_EQ(compared["cycles"], json::array());

    ASSERT_EQ(compared["records"].size(), 1u);
    const json& records = compared["records"][0];
    EXPECT_EQ(records["channel"], 1);
    ASSERT_EQ(records["onlyOnKey"].size(), 1u);
    ASSERT_EQ(records["onlyInProject"].size(), 1u);
    // The 22:00 entry is the same on both sides and is therefore not listed; the moved start shows
    // up once per side.
    EXPECT_EQ(records["onlyOnKey"][0]["uhrzeit"], "06:30:00");
    EXPECT_EQ(records["onlyOnKey"][0]["kanal"], json::parse("[1,0,0,0]"));
    EXPECT_EQ(records["onlyInProject"][0]["uhrzeit"], "06:45:00");

    ASSERT_EQ(compared["minutes"].size(), 1u);
    const json& minutes = compared["minutes"][0];
    EXPECT_EQ(minutes["channel"], 1);
    // The key is on from 06:30 and the project from 06:45, so 15 minutes differ on each of 365
    // days, 5475 in all.
    EXPECT_EQ(minutes["differ"], 15 * 365);  // all of them, beyond the intervals listed
    EXPECT_EQ(minutes["first"], "2025-01-01T06:30");
    ASSERT_EQ(minutes["intervals"].size(), 50u);
    // "to" is the last minute that differs, not the first that agrees again: 06:30 to 06:44 is 15
    // minutes.
    EXPECT_EQ(minutes["intervals"][0], json::parse(R"({"from":"2025-01-01T06:30",
        "to":"2025-01-01T06:44","key":1,"project":0})"));
    // With one interval a day, index 49 is the 50th day of the year: 31 days of January and 19 of
    // February.
    EXPECT_EQ(minutes["intervals"][49]["from"], "2025-02-19T06:30");
}

TEST_F(KeyCompareCommandTest, RefusedImageOrProjectExitsWithOne) {
    std::string image = test::TempFolder::Read(folder / "a.bin");
    // XOR flips the lowest bit, so the byte changes whatever value the build gave it.
    image[2] = static_cast<char>(image[2] ^ 0x01);  // a record byte of block 0
    folder.Write("damaged.bin", image);
    folder.Write("blank.bin", std::string(1667, '\xFF'));
    folder.Write("broken.cld", "not a project");
    // The first two cases pair a bad image with a good project, the last two a good image with a
    // bad project, so every refusal has a single cause.
    const std::string cases[] = {
        "key compare '" + folder / "damaged.bin" + "' '" + folder / "a.cld" + "'",
        "key compare '" + folder / "blank.bin" + "' '" + folder / "a.cld" + "'",
        "key compare '" + folder / "a.bin" + "' '" + folder / "broken.cld" + "'",
        "key compare '" + folder / "a.bin" + "' '" + folder / "missing.cld" + "'",
    };
    for (const std::string& arguments : cases) {
        const test::CliResult result = Run(arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        // rfind with position 0 can match at the start only, which makes this a test for the
        // prefix.
        EXPECT_EQ(result.err.rfind("vorlan-cli: ", 0), 0u) << result.err;
        EXPECT_TRUE(result.out.empty()) << arguments;
    }
}

}  // namespace
}  // namespace vorlan
