/*
 * Checks text lookup over small files written into a temporary folder, so the expected strings do
 * not depend on the program's own texts. The fixture's files have mixed-case names, CRLF and LF
 * line ends and single-byte umlauts, while the tests ask in other cases and expect UTF-8. The
 * place-name test builds its own folders to compare a language folder with the German one. The
 * menu-label test reads no file: it checks the built-in table that ties lines of the menu file to
 * menus and items.
 */
#include "resources/texts.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/menu_labels.h"
#include "temp_folder.h"

namespace vorlan {
namespace {

class TextsTest : public ::testing::Test {
  protected:
    // Declared before texts, whose initialiser uses the folder's path. The files are written
    // later, in SetUp, so lookups must find files that did not exist when texts was constructed.
    test::TempFolder folder;
    CVermischtes texts{folder / "INI"};

    void SetUp() override {
        // Names differ in case from the ones the program asks for.
        folder.Write("INI/strings.txt",
                     "[SLD]\r\n6=Die Datei wurde nicht gefunden:\r\n"
                     "7=Zeile eins\\nZeile zwei\r\n8=T\xFCr\r\n");
        folder.Write("INI/Headers.txt", "[ALL]\nM5=Schalt\\nzeit\n");
        folder.Write("INI/TYPES.TXT", "[TYP]\n5=Nacht\n");
        folder.Write("INI/Colors.TXT", "[COL]\nSP=1,2,3\n");
        folder.Write("INI/tooltips.TXT", "[ALL]\n32775=Speichern\n");
        // The literal is split after \xD6 because a hex escape takes every hex digit that follows:
        // "\xD6ffnen" would be read as \xD6ff. The last line has no line end on purpose.
        folder.Write("INI/menues.txt",
                     "Datei  \r\nNeu\t\r\n\r\n\xD6"
                     "ffnen\r\nlast line");
        folder.Write("other/extra.ini", "[X]\nk=\\nv\\n\n");
    }
};

TEST_F(TextsTest, LooksUpEachTableCaseBlind) {
    EXPECT_EQ(texts.GetString("sld", "6"), "Die Datei wurde nicht gefunden:");
    EXPECT_EQ(texts.GetString("SLD", "8"), "Tür");
    EXPECT_EQ(texts.GetType("TYP", "5"), "Nacht");
    EXPECT_EQ(texts.GetColorText("COL", "sp"), "1,2,3");
    EXPECT_EQ(texts.GetTooltip("ALL", "32775"), "Speichern");
    EXPECT_EQ(texts.GetString("SLD", "99"), "");
    // A path with a folder reaches a file outside the INI folder, again with the case differing,
    // whereas a bare name such as strings.TXT is looked up inside it.
    EXPECT_EQ(texts.GetIniText(folder / "other/EXTRA.INI", "X", "K", false), "\nv\n");
}

TEST_F(TextsTest, BackslashNIsALineBreakOrNothing) {
    EXPECT_EQ(texts.GetString("SLD", "7"), "Zeile eins\nZeile zwei");
    EXPECT_EQ(texts.GetHeader("ALL", "M5", false), "Schalt\nzeit");
    EXPECT_EQ(texts.GetHeader("ALL", "M5", true), "Schaltzeit");
    EXPECT_EQ(texts.GetIniText("strings.TXT", "SLD", "7", true), "Zeile einsZeile zwei");
}

TEST_F(TextsTest, ReadLineCountsFromOneAndTrimsTheEnd) {
    struct Case {
        int n;
        const char* text;
    };
    for (const Case& c : {Case{1, "Datei"}, Case{2, "Neu"}, Case{3, ""}, Case{4, "Öffnen"},
                          Case{5, "last line"}, Case{6, ""}, Case{0, ""}, Case{-1, ""}}) {
        EXPECT_EQ(texts.ReadLine("MENUES.TXT", c.n), c.text) << c.n;
    }
    EXPECT_EQ(texts.ReadLine("LANG.TXT", 1), "");
}

TEST_F(TextsTest, MissingFolderGivesEmptyTexts) {
    const CVermischtes nowhere(folder / "none");
    EXPECT_EQ(nowhere.GetString("SLD", "6"), "");
    EXPECT_EQ(nowhere.ReadLine("MENUES.TXT", 1), "");
}

// The coordinates file names places in German; a language names those it knows otherwise.
TEST(PlaceNames, TheLanguagesNameOrTheFilesOwn) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT", "[LAENDER]\nDeutschland=Deutschland\n");
    folder.Write("INI/English/STRINGS.TXT",
                 "[LAENDER]\nDeutschland=Germany\n[STAEDTE]\nM\xFCnchen=Munich\n"
                 "Marburg an der Drau=Maribor\n");
    // Texts of the second folder win over those of the first: Deutschland stands in both and comes
    // out as Germany.
    const CVermischtes english(folder / "INI/", folder / "INI/English/");
    const CVermischtes german(folder / "INI/");
    EXPECT_EQ(CountryName(english, "Deutschland"), "Germany");
    EXPECT_EQ(CityName(english, "München"), "Munich");
    EXPECT_EQ(CityName(english, "Marburg an der Drau"), "Maribor");
    // A name without an entry comes back unchanged, so a caller has something to show in any case.
    EXPECT_EQ(CityName(english, "Berlin"), "Berlin");
    EXPECT_EQ(CountryName(english, "Schweiz"), "Schweiz");
    EXPECT_EQ(CityName(german, "München"), "München");
    EXPECT_EQ(CountryName(german, "Deutschland"), "Deutschland");
}

TEST(MenuLabels, OneRowPerLineInOrder) {
    const auto labels = MenuLabels();
    // Asserted, not just expected, because the checks at the end index up to labels[35].
    ASSERT_EQ(labels.size(), 51u);
    std::vector<int> menuPositions;
    std::set<int> items;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].line, static_cast<int>(i) + 1);
        if (labels[i].target == MenuLabel::Target::Menu) {
            menuPositions.push_back(labels[i].id);
        } else {
            // Id 0 may occur on several lines; any other item id may occur once, as insert reports
            // false for a repeated one.
            EXPECT_TRUE(labels[i].id == 0 || items.insert(labels[i].id).second) << labels[i].id;
        }
    }
    EXPECT_EQ(menuPositions, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int removed : kRemovedMenuItems)
        EXPECT_TRUE(items.contains(removed)) << removed;
    EXPECT_TRUE(items.contains(59392));  // the tool-bar toggle, in the language of the menus
    // The first lines of the menus.
    for (const auto& [line, position] :
         {std::pair{1, 0}, {14, 1}, {23, 2}, {26, 3}, {34, 4}, {36, 5}}) {
        EXPECT_EQ(labels[line - 1].target, MenuLabel::Target::Menu);
        EXPECT_EQ(labels[line - 1].id, position);
    }
}

}  // namespace
}  // namespace vorlan
