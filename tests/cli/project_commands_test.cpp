// project create and project show, run as a script runs them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "resources/texts.h"

namespace vorlan {
namespace {

using nlohmann::json;

using Result = test::CliResult;

// There is no SetUp: the tests create their own project files, in a folder that is new for each
// test because gtest builds a new fixture object every time.
class ProjectCommandsTest : public ::testing::Test {
  protected:
    test::TempFolder folder;

    Result Run(const std::string& arguments, const std::string& input = "") {
        return test::RunCli(folder, arguments, input);
    }

    // `arguments` is the quoted path with any options after it, so callers can add --channels or
    // --location.
    json Show(const std::string& arguments) {
        const Result shown = Run("project show " + arguments);
        EXPECT_EQ(shown.status, 0) << shown.err;
        return json::parse(shown.out);
    }
};

// A complete entry with `fields` laid over it, so a test names just what matters to it. The
// defaults are an entry for Monday to Friday at 06:30 on channel 1.
json Entry(int art, int modus, json fields) {
    json entry = {{"geloescht", 0},
                  {"belegt", 1},
                  {"art", art},
                  {"modus", modus},
                  {"schaltzustand", 1},
                  {"uhrzeit", "06:30:00"},
                  {"datumVon", "1899-12-30"},
                  {"datumBis", "1899-12-30"},
                  {"alleTage", 0},
                  {"tage", {1, 1, 1, 1, 1, 0, 0}},
                  {"impulsDauer", "00:00"},
                  {"zyklusNr", -1},
                  {"kanal", {1, 0, 0, 0}},
                  {"astroOffset", 0},
                  {"astroZeit", "00:00:00"},
                  {"zusatz", {0, 0, 0}}};
    // update replaces a whole value and does not merge into it: a "kanal" given in `fields` takes
    // the place of the full array. It throws unless `fields` is an object, so an entry without
    // changes needs json::object() and not {}, which would be null.
    entry.update(fields);
    return entry;
}

json EveryKind() {
    // Ten entries that differ in art and modus, including one with a null time and one marked
    // geloescht with belegt 0. The astro entry has to agree with itself: 07:40 less 45 minutes is
    // the 06:55 in uhrzeit.
    return json::array({
        Entry(0, 0, {{"schaltzustand", 0}, {"alleTage", 1}, {"tage", {1, 1, 1, 1, 1, 1, 1}}}),
        Entry(0, 1, {{"impulsDauer", "05:30"}, {"kanal", {0, 1, 0, 0}}}),
        Entry(0, 2, {{"zyklusNr", 2}, {"kanal", {1, 0, 1, 1}}}),
        Entry(0, 3, {{"astroOffset", -45}, {"astroZeit", "07:40:00"}, {"uhrzeit", "06:55:00"}}),
        Entry(0, 5, {{"uhrzeit", "23:00:00"}}),
        Entry(1, 0,
              {{"datumVon", "2024-07-01"},
               {"datumBis", "2024-08-15"},
               {"uhrzeit", nullptr},
               {"zusatz", {0, 1, 0}}}),
        Entry(2, 0, {{"datumVon", "2024-12-24"}, {"zusatz", {0, 0, 1}}}),
        Entry(7, 4, {{"datumVon", "2024-03-29"}, {"datumBis", "2024-04-01"}}),
        Entry(12, 1, {{"impulsDauer", "59:59"}, {"tage", {0, 0, 0, 0, 0, 0, 1}}}),
        Entry(0, 2, {{"geloescht", 1}, {"belegt", 0}, {"zyklusNr", 3}}),
    });
}

json Project() {
    // The texts hold a line break, an ampersand and umlauts, which must survive the trip through
    // the file. Name and "set" vary independently: channel 2 has a name but is not set, channel 3
    // has neither.
    return {{"description", "Halle 3\nBeleuchtung außen"},
            {"customer", "Müller & Söhne"},
            {"author", "J. Weiß"},
            {"channels",
             {{{"name", "Hof"}, {"set", true}},
              {{"name", "Tor-Nord 2"}, {"set", false}},
              {{"name", ""}, {"set", false}},
              {{"name", "Garten"}, {"set", true}}}},
            {"cycles",
             {{{"active", true}, {"pulse", "00:01:30"}, {"pause", "01:00:00"}},
              {{"active", false}, {"pulse", "00:00:01"}, {"pause", "00:00:01"}},
              {{"active", true}, {"pulse", "12:00:00"}, {"pause", "00:00:05"}},
              {{"active", false}, {"pulse", "00:00:01"}, {"pause", "00:00:01"}}}},
            {"entries", EveryKind()}};
}

TEST_F(ProjectCommandsTest, CreateThenShowGivesBackEveryField) {
    const json input = Project();
    const Result created =
        Run("project create '" + folder / "Halle.cld" + "' --clock 'Mero 4 Profi'", input.dump());
    ASSERT_EQ(created.status, 0) << created.err;
    // The count includes the entry marked geloescht, the last of the ten.
    EXPECT_EQ(json::parse(created.out)["entries"], 10);

    const json shown = Show("'" + folder / "Halle.cld" + "'");
    // These fields come from the input and must return unchanged. The ones checked after the loop
    // are not in it: the clock comes from --clock, and the name is the file's name without its
    // extension.
    for (const char* field :
         {"description", "customer", "author", "channels", "cycles", "entries"}) {
        EXPECT_EQ(shown[field], input[field]) << field;
    }
    EXPECT_EQ(shown["clock"], "Mero 4 Profi");
    EXPECT_EQ(shown["family"], 3);
    EXPECT_EQ(shown["name"], "Halle");
    // A place is one channel of one entry. Nine of the ten entries have one channel and the cycle
    // entry on channels 1, 3 and 4 has three, which makes 12.
    EXPECT_EQ(shown["places"], 12);  // channels set on the entries, all write boxes checked
    // The digits are read one by one, as channels 2 and 4. Channel 2 occurs in the impulse entry
    // and channel 4 in the three-channel cycle entry, so 2 places remain.
    EXPECT_EQ(Show("'" + folder / "Halle.cld" + "' --channels 24")["places"], 2);
}

TEST_F(ProjectCommandsTest, ShownProjectSavesToTheSameBytes) {
    ASSERT_EQ(
        Run("project create '" + folder / "a.cld" + "' --clock 'Quin 4'", Project().dump()).status,
        0);
    const Result shown = Run("project show '" + folder / "a.cld" + "'");
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The output of show goes back in unedited, so create has to accept the fields that show adds,
    // such as "family" and "places", and not refuse them as unknown.
    const Result again =
        Run("project create '" + folder / "b.cld" + "' --clock 'Quin 4'", shown.out);
    ASSERT_EQ(again.status, 0) << again.err;
    // Comparing bytes also catches a loss in data that show does not print, which a comparison of
    // fields would miss.
    EXPECT_EQ(test::TempFolder::Read(folder / "b.cld"), test::TempFolder::Read(folder / "a.cld"));
}

TEST_F(ProjectCommandsTest, TalaAstroShowsTheAstroTimesOfTheReferenceDate) {
    json input = {
        {"entries",
         {Entry(0, 3, {{"astroOffset", 30}, {"astroZeit", "12:00:00"}}),
          Entry(1, 0, {{"kanal", {1, 0, 0, 0}}}), Entry(1, 0, {{"kanal", {1, 1, 0, 0}}})}}};
    const std::string file = "'" + folder / "astro.cld" + "'";
    ASSERT_EQ(Run("project create " + file + " --clock 'Tala A2'", input.dump()).status, 0);
    // Location and reference date are given here so that the sun time does not depend on the day
    // the test runs.
    const json shown = Show(file + " --location 50:00N,8:00E,1 --ref-date 2011-12-21");
    // For this clock type cycles is null rather than a list of inactive ones.
    EXPECT_EQ(shown["cycles"], nullptr);
    // The stored 12:00 is replaced by the time worked out for the place and date. The switching
    // time follows from it: 16:28 plus the offset of 30 minutes is 16:58.
    EXPECT_EQ(shown["entries"][0]["astroZeit"], "16:28:00");
    EXPECT_EQ(shown["entries"][0]["uhrzeit"], "16:58:00");
    // The second period entry loses channel 1, which the first one has.
    EXPECT_EQ(shown["entries"][2]["kanal"], json({0, 1, 0, 0}));
}

TEST_F(ProjectCommandsTest, EntriesBeyondThePlacesAreDroppedWithAWarning) {
    json entries = json::array();
    // Each entry takes two places, one per channel, so 150 of them need 300.
    for (int i = 0; i < 150; ++i)
        entries.push_back(Entry(0, 0, {{"kanal", {1, 1, 0, 0}}}));
    const std::string file = "'" + folder / "full.cld" + "'";
    // Counted on channel 1 alone the 150 entries fit the 200 places.
    ASSERT_EQ(Run("project create " + file + " --clock 'Tala A2' --channels 1",
                  json{{"entries", entries}}.dump())
                  .status,
              0);
    // Opened without --channels both channels count. The 200 places hold 100 entries; the other 50
    // are dropped, and the command still exits with 0.
    const Result shown = Run("project show " + file);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(json::parse(shown.out)["entries"].size(), 100u);
    EXPECT_EQ(json::parse(shown.out)["places"], 200);
    // The expected text is read from the program's own message file, so the test holds when the
    // wording changes there.
    const std::string warning =
        CVermischtes(std::string(VORLAN_DATA_DIR) + "/INI").GetString("ALL", "20");
    // The 50 equal warnings arrive as one line with a count, not as 50 lines.
    EXPECT_EQ(shown.err, "vorlan-cli: warning: " + warning + " (50 times)\n");

    // Creating is stricter than opening: the same 150 entries, counted on both channels, are
    // refused outright instead of being cut to 100.
    const Result refused =
        Run("project create " + file + " --clock 'Tala A2'", json{{"entries", entries}}.dump());
    EXPECT_EQ(refused.status, 1);
}

// copy-channel saves the copy as a new file and leaves the original alone; a copy the clock's
// rules refuse writes nothing and exits with the program's message.
TEST_F(ProjectCommandsTest, CopyChannelWritesTheCopyAsANewFile) {
    const std::string file = "'" + folder / "two.cld" + "'";
    const std::string out = folder / "copy.cld";
    // Each channel has one weekly entry and one period. A swap keeps it at one period per channel,
    // whereas a plain copy would not.
    const json entries = json::array(
        {Entry(0, 0, json::object()),
         Entry(0, 1, {{"impulsDauer", "00:30"}, {"kanal", {0, 1, 0, 0}}}),
         Entry(1, 0, {{"datumVon", "2011-03-01"}, {"datumBis", "2011-03-05"}}),
         Entry(1, 0,
               {{"datumVon", "2011-07-01"}, {"datumBis", "2011-07-05"}, {"kanal", {0, 1, 0, 0}}})});
    ASSERT_EQ(
        Run("project create " + file + " --clock 'Tala L2'", json{{"entries", entries}}.dump())
            .status,
        0);
    // Reduces a saved project to the channel marks of its entries in file order, the part a swap
    // must change.
    const auto channels = [&](const std::string& path) {
        std::vector<json> kanal;
        // The document needs a name of its own: looping straight over Show(...)["entries"] would
        // leave a reference into a temporary that is gone before the first step.
        const json shown = Show("'" + path + "'");
        for (const json& entry : shown["entries"])
            kanal.push_back(entry["kanal"]);
        return kanal;
    };
    // Taken before the copy, to prove afterwards that the source file was not touched.
    const std::vector<json> before = channels(folder / "two.cld");

    const Result swapped =
        Run("project copy-channel " + file + " --from 1 --to 2 --swap -o '" + out + "'");
    ASSERT_EQ(swapped.status, 0) << swapped.err;
    EXPECT_EQ(json::parse(swapped.out)["entries"], 4);
    // The marks alternate between the channels, so after the swap every entry shows the opposite
    // of what it had.
    EXPECT_EQ(channels(out),
              (std::vector<json>{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(channels(folder / "two.cld"), before);

    // Copying channel 1 onto 2 would give channel 2 a second period.
    std::filesystem::remove(out);
    // The output of the swap has just been removed. Otherwise the check below would find that old
    // file and could not tell whether this run wrote one.
    const Result refused =
        Run("project copy-channel " + file + " --from 1 --to 2 -o '" + out + "'");
    EXPECT_EQ(refused.status, 1);
    const CVermischtes texts(std::string(VORLAN_DATA_DIR) + "/INI");
    EXPECT_EQ(refused.err, "vorlan-cli: " + texts.GetString("NEU", "15") + "\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    // Status 2 means wrong usage, unlike the 1 given when the clock's rules refuse a copy. The
    // pairs are a channel onto itself, one below the range and one above what this clock accepts.
    for (const char* wrong : {"--from 1 --to 1", "--from 0 --to 2", "--from 1 --to 3"}) {
        const Result usage =
            Run("project copy-channel " + file + " " + wrong + " -o '" + out + "'");
        EXPECT_EQ(usage.status, 2) << wrong;
        EXPECT_EQ(usage.err.rfind("vorlan-cli: ", 0), 0u) << wrong << ": " << usage.err;
    }
}

TEST_F(ProjectCommandsTest, RefusalsAndWrongUsage) {
    const CVermischtes texts(std::string(VORLAN_DATA_DIR) + "/INI");
    const std::string missing = folder / "missing.cld";
    // An empty message means that the test checks the status alone and leaves the wording open.
    struct Case {
        std::string arguments;
        std::string input;
        int status;
        std::string message;
    };
    // The creating cases all name the same x.cld, so one look at the end covers them. In the last
    // case the missing file would give 1; the expected 2 shows that --channels 5 is refused before
    // the file matters. The arrow in the author is refused although umlauts are accepted
    // elsewhere.
    const std::vector<Case> cases = {
        {"project show '" + missing + "'", "", 1,
         // The program's two-line message, joined into the one line of standard error.
         "vorlan-cli: " + texts.GetString("SLD", "6") + " " + missing + "\n"},
        {"project create '" + folder / "x.cld" + "' --clock 'Tala X'", "{}", 1,
         "vorlan-cli: unknown clock type 'Tala X'\n"},
        {"project create '" + folder / "x.cld" + "'", "{}", 2, ""},
        {"project create '" + folder / "x.cld" + "' --clock 'Quin 4'", "{", 1, ""},
        {"project create '" + folder / "x.cld" + "' --clock 'Quin 4'",
         R"({"entries":[{"uhrZeit":"06:00:00"}]})", 1,
         "vorlan-cli: entry field 'uhrZeit': unknown field\n"},
        {"project create '" + folder / "x.cld" + "' --clock 'Quin 4'",
         R"({"entries":[{"uhrzeit":"24:00:00"}]})", 1, ""},
        {"project create '" + folder / "x.cld" + "' --clock 'Tala A2'",
         R"({"cycles":[{"active":true}]})", 1, ""},
        {"project create '" + folder / "x.cld" + "' --clock 'Quin 4'", R"({"author":"Pfeil →"})", 1,
         ""},
        {"project show '" + missing + "' --clock 'Quin 4' --channels 5", "", 2, ""},
    };
    for (const Case& c : cases) {
        const Result result = Run(c.arguments, c.input);
        // The input is printed as well, since several cases share the same arguments and differ in
        // their JSON alone.
        EXPECT_EQ(result.status, c.status) << c.arguments << " " << c.input << "\n" << result.err;
        if (!c.message.empty()) {
            EXPECT_EQ(result.err, c.message) << c.arguments;
        }
        EXPECT_TRUE(result.out.empty()) << c.arguments;
    }
    // A refused create must leave no file behind, not even an empty or partial one.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.cld"));
}

TEST_F(ProjectCommandsTest, CsvExportsTheOpenedProject) {
    const json input = {{"entries", json::array({Entry(0, 1, {{"impulsDauer", "05:30"}}),
                                                 Entry(1, 0,
                                                       {{"datumVon", "2024-07-01"},
                                                        {"datumBis", "2024-08-15"},
                                                        {"kanal", {0, 1, 0, 0}}})})}};
    const std::string project = "'" + folder / "Halle.cld" + "'";
    ASSERT_EQ(Run("project create " + project + " --clock 'Mero 4 Profi'", input.dump()).status, 0);
    const Result exported = Run("project csv " + project + " -o '" + folder / "Halle.csv" + "'");
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    const std::string csv = test::TempFolder::Read(folder / "Halle.csv");
    const std::size_t header = csv.find("\r\n");
    // This has to stop the test: npos + 2 would wrap round to 1, and the comparison below would
    // run on nearly the whole file.
    ASSERT_NE(header, std::string::npos);
    // The heading line is skipped and the rows are compared to the last separator. Times appear
    // without seconds and dates as day and month without the year, so 2024-07-01 becomes 01.07.
    EXPECT_EQ(csv.substr(header + 2),
              "X;Wochenprogramm;Impuls;;06:30;;;;X;X;X;X;X;;;05:30;;;;;;X;;;\r\n"
              "X;Zeitraum;;EIN;;01.07;15.08;;;;;;;;;;;;;;;;X;;\r\n");

    // The output folder does not exist, which is a failure at run time and so gives 1, not the 2
    // of wrong usage.
    EXPECT_EQ(Run("project csv " + project + " -o '" + folder / "no/such/folder.csv" + "'").status,
              1);
}

}  // namespace
}  // namespace vorlan
