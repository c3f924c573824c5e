#include <gtest/gtest.h>

#include <filesystem>

#include "resources/folder_paths.h"
#include "resources/language_switch.h"
#include "resources/program_folders.h"
#include "resources/xdg_folders.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

TEST(FolderPaths, ResolvesEachComponentCaseBlind) {
    test::TempFolder folder;
    folder.Write("prog/INI/Deutsch/Strings.TXT", "x");
    const std::string base = folder / "prog";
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
        EXPECT_EQ(FindProgramFolder(folder / "bin"), folder / "elsewhere/");
    }
    ::unsetenv("VORLAN_HOME");
    EXPECT_EQ(FindProgramFolder(folder / "bin/"), folder / "bin/");
    EXPECT_EQ(FindProgramFolder(folder / "usr/bin"), folder / "usr/share/vorlan/");
}

TEST(ProgramFolder, ReadOnlyInstallationIsCopiedOnce) {
    test::TempFolder folder;
    folder.Write("prog/INI/CONFIG.INI", "[MAIN]\nCAP=Vorlan\n");
    folder.Write("prog/INI/Deutsch/strings.txt", "[A]\n1=de\n");
    folder.Write("prog/PIC/Splash1.bmp", "install");

    const ProgramFolders writable = PrepareProgramFolders(folder / "prog", true);
    EXPECT_EQ(writable.writableOrdner, folder / "prog/");

    const ProgramFolders copied = PrepareProgramFolders(folder / "prog", false);
    const std::string copy = UserDataFolder();
    EXPECT_EQ(copy, folder / "home/.local/share/vorlan/");
    EXPECT_EQ(copied.writableOrdner, copy);
    EXPECT_EQ(copied.IniFolder(), copy + "INI/");
    EXPECT_EQ(test::TempFolder::Read(copy + "INI/Deutsch/strings.txt"), "[A]\n1=de\n");
    EXPECT_FALSE(std::filesystem::exists(copy + "INI.partial"));
    // Pictures come from the installation until the copy has its own.
    EXPECT_EQ(copied.DataFile("pic/splash1.bmp"), folder / "prog/PIC/Splash1.bmp");

    // A later start keeps what was written into the copy.
    folder.Write("home/.local/share/vorlan/INI/CONFIG.INI", "changed");
    PrepareProgramFolders(folder / "prog", false);
    EXPECT_EQ(test::TempFolder::Read(copy + "INI/CONFIG.INI"), "changed");
}

TEST(XdgFolders, DocumentsFolderFollowsTheUserDirsFile) {
    test::TempFolder folder;
    const std::string home = folder / "home/";
    EXPECT_EQ(DocumentsFolder(), home);  // nothing else exists
    std::filesystem::create_directories(home + "Documents");
    EXPECT_EQ(DocumentsFolder(), home + "Documents/");
    std::filesystem::create_directories(home + "Dokumente");
    folder.Write("home/.config/user-dirs.dirs",
                 "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DocumentsFolder(), home + "Dokumente/");
    EXPECT_EQ(ConfigHomeFolder(), home + ".config/");
    test::EnvironmentVariable relative("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(ConfigHomeFolder(), home + ".config/");
}

class LanguageSwitchTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    ProgramFolders folders;

    void SetUp() override {
        folder.Write("prog/INI/STRINGS.TXT", "de strings");
        folder.Write("prog/INI/MENUES.TXT", "de menues");
        folder.Write("prog/INI/COLORS.TXT", "colours");
        folder.Write("prog/INI/LANG.TXT", "Deutsch\r\n\r\nEnglish\r\n  \r\n");
        folder.Write("prog/INI/English/strings.txt", "en strings");
        folder.Write("prog/INI/English/COLORS.TXT", "en colours");
        folder.Write("prog/INI/English/Tooltips.txt", "en tooltips");
        folder.Write("prog/hlp/English/Benutzerhandbuch.pdf", "en manual");
        folder.Write("prog/PIC/English/Splash2.bmp", "en splash");
        folders.programmOrdner = folders.writableOrdner = folder / "prog/";
    }
};

TEST_F(LanguageSwitchTest, CopiesTheListedFilesOverTheActiveOnes) {
    EXPECT_EQ(ReadLanguageNames(folders.IniFolder()),
              (std::vector<std::string>{"Deutsch", "English"}));
    std::string error;
    ASSERT_TRUE(SwitchLanguage(folders, "English", &error)) << error;
    const std::string prog = folder / "prog/";
    // The active file keeps its own spelling; no second file of another case appears.
    EXPECT_EQ(test::TempFolder::Read(prog + "INI/STRINGS.TXT"), "en strings");
    EXPECT_FALSE(std::filesystem::exists(prog + "INI/strings.txt"));
    EXPECT_EQ(test::TempFolder::Read(prog + "INI/Tooltips.txt"), "en tooltips");
    EXPECT_EQ(test::TempFolder::Read(prog + "INI/MENUES.TXT"), "de menues");  // no source
    EXPECT_EQ(test::TempFolder::Read(prog + "INI/COLORS.TXT"), "colours");    // not a text
    EXPECT_EQ(test::TempFolder::Read(prog + "hlp/Benutzerhandbuch.pdf"), "en manual");
    EXPECT_EQ(test::TempFolder::Read(prog + "PIC/Splash2.bmp"), "en splash");
    EXPECT_FALSE(std::filesystem::exists(prog + "PIC/Splash1.bmp"));
}

TEST_F(LanguageSwitchTest, WritesIntoTheUserCopyOfAReadOnlyInstallation) {
    folders.writableOrdner = folder / "copy/";
    folder.Write("copy/INI/STRINGS.TXT", "copied de strings");
    ASSERT_TRUE(SwitchLanguage(folders, "English"));
    EXPECT_EQ(test::TempFolder::Read(folder / "copy/hlp/Benutzerhandbuch.pdf"), "en manual");
    EXPECT_EQ(folders.DataFile("PIC/Splash2.bmp"), folder / "copy/PIC/Splash2.bmp");
    EXPECT_EQ(test::TempFolder::Read(folder / "prog/INI/STRINGS.TXT"), "de strings");
}

TEST_F(LanguageSwitchTest, RefusesNamesOutsideTheLanguageFolders) {
    for (const char* name : {"", ".", "..", "../English", "English/.."}) {
        EXPECT_FALSE(SwitchLanguage(folders, name)) << name;
    }
    EXPECT_EQ(test::TempFolder::Read(folder / "prog/INI/STRINGS.TXT"), "de strings");
}

}  // namespace
}  // namespace vorlan
