/*
 * Exercises the start-up settings: the configuration with its colours and character map, the
 * metrics, and the choice of the project folder. The tests write small INI and text files into a
 * TempFolder, load them and compare the result, including the defaults used when a file or value
 * is missing or malformed. Where the code would show a message or ask a question, a ScriptedUser
 * supplies the answers and records what was shown. The TempFolder comes first in each test that
 * uses one, because the home and profile paths depend on the environment it sets.
 */
#include "resources/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "resources/char_map_file.h"
#include "resources/colour_file.h"
#include "resources/file_io.h"
#include "resources/project_folder.h"
#include "support/scripted_user.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

// Fills in the first folder alone and leaves the second empty. The callers pass a path ending in
// '/', below which the INI folder is expected.
ProgramFolders FoldersAt(const std::string& path) {
    return ProgramFolders{path, {}};
}

TEST(Configuration, ReadsPathsNamesColoursAndMap) {
    test::TempFolder folder;
    folder.Write("prog/INI/config.ini",
                 "[MAIN]\nCAP=Vorlan Pro\n[PATH]\nSLPATH=/srv/projekte\n[DBS]\nNAME=VORLAN KEY\n");
    folder.Write("prog/INI/colors.txt", "[COL]\nVIEWBG=255,0,0\nNACHT=0, 0,128\n");
    folder.Write("prog/INI/Maplist.txt", "65,A\n");
    const Configuration config = LoadConfiguration(FoldersAt(folder / "prog/"));

    EXPECT_EQ(config.configIniPath, folder / "prog/INI/config.ini");
    EXPECT_EQ(config.appName, "Vorlan Pro");
    EXPECT_EQ(config.slPath, "/srv/projekte");
    // The path is kept as written in slPath, while projektOrdner gets a closing '/' so that file
    // names can be appended to it.
    EXPECT_EQ(config.projektOrdner, "/srv/projekte/");
    EXPECT_EQ(config.deviceName, "VORLAN KEY");
    EXPECT_EQ(config.farben[ColourKey::VIEWBG], (Colour{255, 0, 0}));
    EXPECT_EQ(config.farben[ColourKey::NACHT], (Colour{0, 0, 128}));
    // ASTRO has no line in colors.txt, so it keeps the default colour.
    EXPECT_EQ(config.farben[ColourKey::ASTRO], Colour{});
    EXPECT_EQ(config.zeichenTabelle[0], (CharMapPair{65, U'A'}));
}

TEST(Configuration, MissingFilesGiveDefaults) {
    test::TempFolder folder;
    const Configuration config = LoadConfiguration(FoldersAt(folder / "prog/"));
    EXPECT_EQ(config.appName, "");
    EXPECT_EQ(config.slPath, "");
    // The fallback is built from HOME, which the TempFolder has pointed at its own home folder.
    EXPECT_EQ(config.projektOrdner, folder / "home/Documents/");
    EXPECT_EQ(config.farben.colours, ColourTable{}.colours);
    EXPECT_EQ(config.zeichenTabelle, CharMap{});
}

TEST(ColourFile, ValuesKeepTheirLowEightBits) {
    struct Case {
        const char* value;
        Colour colour;
    };
    // Each part is cut to eight bits: 300 is 256 + 44 and gives 44, -1 gives 255 and 256 gives 0.
    // A part that is missing or not a number counts as 0, a fourth part is ignored, and blanks
    // around a number do no harm.
    for (const Case& c : {Case{"255,0,0", {255, 0, 0}}, Case{"300,0,0", {44, 0, 0}},
                          Case{"1,2,3,4", {1, 2, 3}}, Case{" 10 , 20 , 30", {10, 20, 30}},
                          Case{"-1,256,x", {255, 0, 0}}, Case{"7", {7, 0, 0}}, Case{"", {}}}) {
        EXPECT_EQ(ParseColour(c.value), c.colour) << c.value;
    }
}

TEST(CharMapFile, ReadsExactly127LinesOfCodeAndCharacter) {
    std::string content =
        "44,\",\"\r\n"  // a quoted comma is the character
        "32,\" \"\r\n"  // so is a quoted space
        "33, \n"        // an unquoted space
        "196,\xC4\n"    // Ä in Windows-1252
        "Z\n"           // no comma: code 0, first character
        "\n"
        "70,\"\n";  // nothing after the quote
    // The seven lines above fill entries 0 to 6 and this loop adds 120 more, for entries 7 to 126.
    // That makes exactly 127 lines, so a change to the lines above must also change the start of
    // the loop.
    for (int i = 7; i < 127; ++i)
        content += "1,x\n";
    content += "99,y\n";  // line 128 is never read
    const CharMap map = ParseCharMap(content);
    EXPECT_EQ(map[0], (CharMapPair{44, U','}));
    EXPECT_EQ(map[1], (CharMapPair{32, U' '}));
    EXPECT_EQ(map[2], (CharMapPair{33, U' '}));
    EXPECT_EQ(map[3], (CharMapPair{196, U'Ä'}));
    EXPECT_EQ(map[4], (CharMapPair{0, U'Z'}));
    EXPECT_EQ(map[5], (CharMapPair{0, 0}));
    EXPECT_EQ(map[6], (CharMapPair{70, 0}));
    // The last entry still comes from the loop, which shows that the extra line with code 99 did
    // not replace it.
    EXPECT_EQ(map[126], (CharMapPair{1, U'x'}));

    // A file that ends early, even without a line break, leaves the remaining entries at their
    // default.
    const CharMap shortMap = ParseCharMap("65,A");
    EXPECT_EQ(shortMap[0], (CharMapPair{65, U'A'}));
    EXPECT_EQ(shortMap[1], CharMapPair{});
}

TEST(Metrics, FontQuotientMustBeAPositiveInteger) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT", "[CONF]\n1=Fehler\n2=in TYPES.TXT\n3=120 gilt\n");
    const CVermischtes texts(folder / "INI");
    struct Case {
        const char* quotient;
        int expected;
        bool error;
    };
    // The whole text must be a number above zero: "12a" is refused rather than read as 12. Every
    // refused value gives 120 and one error message.
    for (const Case& c : {Case{"150", 150, false}, Case{"", 120, true}, Case{"abc", 120, true},
                          Case{"0", 120, true}, Case{"-5", 120, true}, Case{"12a", 120, true}}) {
        // TYPES.TXT is rewritten for each case although texts was built before the loop, so this
        // relies on the values being read when LoadMetrics is called.
        folder.Write("INI/TYPES.TXT", std::string("[METRIK]\nFONT=14\nHSCROLLOFFSET=-3\n"
                                                  "FONTQUOTIENT=") +
                                          c.quotient + "\n");
        // A new port for each case, so that the count of shown messages covers this load alone.
        test::ScriptedUser port;
        const Metrics metrics = LoadMetrics(texts, port);
        EXPECT_EQ(metrics.schriftQuotient, c.expected) << c.quotient;
        // A refused quotient does not affect the other metrics, which are still taken from the
        // file.
        EXPECT_EQ(metrics.schriftGroesse, 14);
        EXPECT_EQ(metrics.hScrollOffset, -3);
        if (c.error) {
            ASSERT_EQ(port.shown.size(), 1u) << c.quotient;
            // The message is texts 1 to 3 of [CONF], joined by line breaks.
            EXPECT_EQ(port.shown[0].text, "Fehler\nin TYPES.TXT\n120 gilt");
            EXPECT_EQ(port.shown[0].icon, MessageIcon::Error);
        } else {
            EXPECT_TRUE(port.shown.empty());
        }
    }
    // FONT is left out here: a missing font size gives 0, unlike a missing quotient, which falls
    // back to 120 with a message.
    folder.Write("INI/TYPES.TXT", "[METRIK]\nFONTQUOTIENT=100\n");
    test::ScriptedUser port;
    EXPECT_EQ(LoadMetrics(texts, port).schriftGroesse, 0);
}

TEST(ProjectFolder, ChoosingKeepsTheFolderInTheProfile) {
    test::TempFolder folder;
    UserProfile profile;
    std::string projektOrdner = "/old/";
    ASSERT_TRUE(StoreProjectFolder(profile, "/srv/neu", projektOrdner));
    EXPECT_EQ(projektOrdner, "/srv/neu/");
    // The profile keeps the folder as it was chosen, without the '/' added for use in the program.
    EXPECT_EQ(profile.ReadText(profile_key::ProjectFolder), "/srv/neu");

    // A profile whose folder is a file cannot be written.
    folder.Write("blocked", "");
    UserProfile blocked(folder / "blocked/Vorlan.conf");
    std::string error;
    // The folder chosen is used all the same, for this run.
    EXPECT_FALSE(StoreProjectFolder(blocked, "/srv/x", projektOrdner, &error));
    EXPECT_EQ(projektOrdner, "/srv/x/");
    EXPECT_FALSE(error.empty());
}

TEST(ProjectFolder, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    test::TempFolder folder;
    // An empty result means that the folder can be written; otherwise the result is the system's
    // text for the error.
    EXPECT_EQ(FolderWriteProblem(folder.Path()), std::nullopt);
    EXPECT_EQ(FolderWriteProblem(folder / "missing"), SystemErrorText(ENOENT));
    EXPECT_EQ(FolderWriteProblem(folder.Write("file", "")), SystemErrorText(ENOTDIR));
}

TEST(ProjectFolder, PromptAndTitleTexts) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT",
                 "[PROMPTS]\n1=Ordner w\xE4hlen\n2=Kein Ordner.\n3=Bitte w\xE4hlen.\n4=Jetzt?\n");
    UserProfile profile;
    ASSERT_TRUE(profile.WriteText(profile_key::ProjectFolder, "/srv/p"));
    const CVermischtes texts(folder / "INI");
    // The folder stored in the profile takes precedence over the one passed as the last argument.
    // The byte E4 in the file is Windows-1252 and comes back as UTF-8.
    EXPECT_EQ(ProjectFolderBrowserTitle(texts, profile, "/home/u/Dokumente/"),
              "Ordner wählen\n/srv/p");
    // Before one is chosen, the folder in use: the documents folder.
    EXPECT_EQ(
        ProjectFolderBrowserTitle(texts, UserProfile(folder / "none.conf"), "/home/u/Dokumente/"),
        "Ordner wählen\n/home/u/Dokumente/");
    test::ScriptedUser port;
    port.answers = {true};
    UserProfile fresh(folder / "fresh.conf");
    EXPECT_TRUE(OfferProjectFolderChoice(texts, port, fresh));
    // Texts 2 and 3 stand on lines of their own, and a blank line sets off the question in text 4.
    EXPECT_EQ(port.shown.at(0).text, "Kein Ordner.\nBitte wählen.\n\nJetzt?");
}

// Yes asks again at the next start until a folder is chosen; No is remembered, in the profile
// the next start reads.
TEST(ProjectFolder, ANoAtStartUpIsAskedOnce) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT", "[PROMPTS]\n2=Kein Ordner.\n");
    const CVermischtes texts(folder / "INI");
    const std::string path = folder / "profile.conf";
    // Yes has to come before No: the No is stored under path, so in the reverse order the second
    // round would show nothing and the count of 1 would fail.
    for (const bool answer : {true, false}) {
        test::ScriptedUser port;
        port.answers = {answer};
        // A new UserProfile on the same path stands for the next start of the program, so the
        // answer has to reach the file and not just the object.
        UserProfile profile(path);
        EXPECT_EQ(OfferProjectFolderChoice(texts, port, profile), answer);
        EXPECT_EQ(port.shown.size(), 1u) << answer;
    }
    test::ScriptedUser later;
    UserProfile profile(path);
    EXPECT_FALSE(OfferProjectFolderChoice(texts, later, profile));
    EXPECT_TRUE(later.shown.empty());
}

}  // namespace
}  // namespace vorlan
