/*
 * Tests how the program finds its folders and files and how it remembers the user's choices. Paths
 * are resolved without regard to case, the program folder comes from the environment or from where
 * the executable lies, and data files are looked up in the language's own folder before the common
 * one. Language and project folder are read from the user's profile first and otherwise taken over
 * from older INI files. The tests build small installations and a home inside a temporary folder,
 * so the order in which files are written or removed decides which source wins.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "resources/folder_paths.h"
#include "resources/language_switch.h"
#include "resources/program_folders.h"
#include "resources/texts.h"
#include "resources/user_settings.h"
#include "resources/xdg_folders.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

TEST(FolderPaths, ResolvesEachComponentCaseBlind) {
    test::TempFolder folder;
    folder.Write("prog/INI/Deutsch/Strings.TXT", "x");
    const std::string base = folder / "prog";
    // Each component is matched against the names on disk, and the result carries the spelling
    // found there, not the one asked for.
    EXPECT_EQ(ResolveInFolder(base, "ini/deutsch/STRINGS.TXT"), base + "/INI/Deutsch/Strings.TXT");
    // Missing components stay as asked for, so the result names where to create the file.
    EXPECT_EQ(ResolveInFolder(base, "ini/English/strings.txt"), base + "/INI/English/strings.txt");
    EXPECT_EQ(ResolvePath(base + "/INI/DEUTSCH"), base + "/INI/Deutsch");
}

TEST(ProgramFolder, FoundFromTheEnvironmentOrTheExecutable) {
    test::TempFolder folder;
    folder.Write("bin/INI/CONFIG.INI", "");
    folder.Write("usr/bin/vorlan", "");
    {
        test::EnvironmentVariable home("VORLAN_HOME", folder / "elsewhere");
        // The variable wins although the folder it names does not exist and bin/ holds a
        // CONFIG.INI. The missing slash at the end is added.
        EXPECT_EQ(FindProgramFolder(folder / "bin"), folder / "elsewhere/");
    }
    ::unsetenv("VORLAN_HOME");
    // With the variable unset, the executable's folder is taken when it holds INI/CONFIG.INI.
    // usr/bin has none, so the answer is share/vorlan beside it, even though that folder does not
    // exist here.
    EXPECT_EQ(FindProgramFolder(folder / "bin/"), folder / "bin/");
    EXPECT_EQ(FindProgramFolder(folder / "usr/bin"), folder / "usr/share/vorlan/");
}

TEST(ProgramFolder, LanguageFilesComeFromTheLanguagesOwnFolder) {
    test::TempFolder folder;
    folder.Write("prog/INI/English/Strings.txt", "en");
    folder.Write("prog/PIC/English/Splash2.bmp", "en splash");
    folder.Write("prog/PIC/Splash1.bmp", "common splash");
    ProgramFolders folders = PrepareProgramFolders(folder / "prog");
    const std::string prog = folder / "prog/";
    EXPECT_EQ(folders.IniFolder(), prog + "INI/");
    EXPECT_EQ(folders.LanguageIniFolder(), prog + "INI/");  // no language yet
    folders.language = "English";
    EXPECT_EQ(folders.LanguageIniFolder(), prog + "INI/English/");
    // Splash2.bmp is found in the language's folder although the request does not name it.
    // Splash1.bmp exists only in the common folder, and CKG exists nowhere, so it gives the plain
    // path under the program folder.
    EXPECT_EQ(folders.DataFile("pic/splash2.bmp"), prog + "PIC/English/Splash2.bmp");
    EXPECT_EQ(folders.DataFile("PIC/Splash1.bmp"), prog + "PIC/Splash1.bmp");
    EXPECT_EQ(folders.DataFile("CKG"), prog + "CKG");

    const CVermischtes texts(folders.IniFolder(), folders.LanguageIniFolder());
    EXPECT_EQ(texts.FilePath("STRINGS.TXT"), prog + "INI/English/Strings.txt");
    EXPECT_EQ(texts.FilePath("COLORS.TXT"), prog + "INI/COLORS.TXT");  // the language has none
}

TEST(XdgFolders, DocumentsFolderFollowsTheUserDirsFile) {
    test::TempFolder folder;
    const std::string home = folder / "home/";
    EXPECT_EQ(DocumentsFolder(), home + "Documents/");  // made when missing
    EXPECT_TRUE(std::filesystem::is_directory(home + "Documents"));
    // The folder that the user-dirs file will name is made first, so the next call has an existing
    // folder to return.
    std::filesystem::create_directories(home + "Dokumente");
    folder.Write("home/.config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DocumentsFolder(), home + "Dokumente/");
    EXPECT_EQ(ConfigHomeFolder(), home + ".config/");
    // The XDG rules accept only absolute paths in this variable, so a relative one is ignored and
    // the default .config in the home applies.
    test::EnvironmentVariable relative("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(ConfigHomeFolder(), home + ".config/");
}

// Earlier versions kept the language and the project folder in an INI folder they wrote into:
// the program folder's or a per-user copy of it. The profile takes them from there once.
class UserSettingsTest : public ::testing::Test {
  protected:
    // The order of these members matters: folders is initialised from folder, which must therefore
    // be declared first. Both are ready before SetUp writes the files, so the program folder is
    // still empty when it is prepared.
    test::TempFolder folder;
    ProgramFolders folders = PrepareProgramFolders(folder / "prog");
    UserProfile profile;

    void SetUp() override {
        // The empty line and the line of blanks must not become languages; the list read from this
        // file has exactly two names.
        folder.Write("prog/INI/LANG.TXT", "Deutsch\r\n\r\nEnglish\r\n  \r\n");
        // The active STRINGS.TXT has the same bytes as the one in Deutsch/, which marks German as
        // the active language of this installation.
        folder.Write("prog/INI/STRINGS.TXT", "de strings");
        folder.Write("prog/INI/Deutsch/STRINGS.TXT", "de strings");
        folder.Write("prog/INI/English/STRINGS.TXT", "en strings");
    }
    void WriteCopy(const std::string& name, const std::string& bytes) {
        folder.Write("home/.local/share/vorlan/INI/" + name, bytes);
    }
};

TEST_F(UserSettingsTest, LanguageFromTheProfileElseFromTheOldPlaceOnce) {
    struct Case {
        const char* name;
        const char* profile;      // nullptr: none stored
        const char* copyStrings;  // STRINGS.TXT of the per-user copy; nullptr: no copy
        std::string expected;
    };
    const Case cases[] = {
        {"fresh installation", nullptr, nullptr, "Deutsch"},
        {"switched in the old copy", nullptr, "en strings", "English"},
        {"profile wins", "Deutsch", "en strings", "Deutsch"},
        {"unlisted profile value", "../x", "en strings", "English"},
    };
    for (const Case& c : cases) {
        // Clears the stored profile and the old per-user copy, so that no case inherits the
        // language an earlier one has saved.
        std::filesystem::remove_all(folder / "home");
        if (c.profile)
            ASSERT_TRUE(profile.WriteText(profile_key::Language, c.profile));
        if (c.copyStrings) {
            WriteCopy("STRINGS.TXT", c.copyStrings);
            WriteCopy("LANG.TXT", "Deutsch\nEnglish\n");
            WriteCopy("English/STRINGS.TXT", "en strings");
        }
        EXPECT_EQ(UserLanguage(folders, profile), c.expected) << c.name;
        // The answer is also stored. In the last case the unlisted ../x in the profile is thus
        // replaced by English, taken from the old copy.
        EXPECT_EQ(profile.ReadText(profile_key::Language), c.expected) << c.name;
    }
    EXPECT_EQ(ReadLanguageNames(folders.IniFolder()),
              (std::vector<std::string>{"Deutsch", "English"}));
}

TEST_F(UserSettingsTest, ProjectFolderFromTheProfileElseFromTheOldConfigOnce) {
    // An empty result does not settle the matter: the INI files written next are still consulted.
    EXPECT_EQ(UserProjectFolder(folders, profile), "");
    folder.Write("prog/INI/CONFIG.INI", "[PATH]\r\nSLPATH=/srv/alle\r\n");
    WriteCopy("CONFIG.INI", "[PATH]\r\nSLPATH=/home/me/projekte\r\n");
    // The per-user copy takes precedence over the program folder's CONFIG.INI, which names another
    // path.
    EXPECT_EQ(UserProjectFolder(folders, profile), "/home/me/projekte");
    // With the old copy gone, only the profile can still supply its path, which proves that the
    // first call saved it.
    std::filesystem::remove_all(folder / "home/.local");
    EXPECT_EQ(UserProjectFolder(folders, profile), "/home/me/projekte");  // kept
    ASSERT_TRUE(profile.WriteText(profile_key::ProjectFolder, "/srv/neu"));
    EXPECT_EQ(UserProjectFolder(folders, profile), "/srv/neu");
    EXPECT_EQ(test::TempFolder::Read(folder / "prog/INI/CONFIG.INI"),
              "[PATH]\r\nSLPATH=/srv/alle\r\n");
}

TEST_F(UserSettingsTest, SwitchTakesOnlyListedLanguagesAndWritesOnlyTheProfile) {
    std::string error;
    ASSERT_TRUE(SwitchLanguage(folders, "English", profile, &error)) << error;
    EXPECT_EQ(folders.language, "English");
    EXPECT_EQ(profile.ReadText(profile_key::Language), "English");
    EXPECT_EQ(test::TempFolder::Read(folder / "prog/INI/STRINGS.TXT"), "de strings");
    // Some of these names lead to folders that exist, such as . and English/.. below INI/. Only
    // membership in the language list counts, not whether the path can be opened.
    for (const char* name : {"", ".", "..", "../English", "English/..", "Klingonisch"}) {
        EXPECT_FALSE(SwitchLanguage(folders, name, profile, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // The refused names have changed neither the language in memory nor the stored one.
    EXPECT_EQ(folders.language, "English");
    EXPECT_EQ(profile.ReadText(profile_key::Language), "English");
}

}  // namespace
}  // namespace vorlan
