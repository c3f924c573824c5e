/*
 * Checks how LoadAboutTexts joins three sources: the [PRODUCT] section of the configuration file,
 * the [ABOUT] texts of a CVermischtes and a version string from the caller. Each test writes its
 * own files into a TempFolder before it loads, then compares the fields that come back.
 */
#include "resources/about_texts.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vorlan {
namespace {

TEST(AboutTexts, ProductTextsAndFileVersionWithPoints) {
    test::TempFolder folder;
    const std::string config =
        folder.Write("INI/CONFIG.INI", "[PRODUCT]\nVERS=Vorlan 2\nCOMPNAME=Firma\n");
    folder.Write("INI/STRINGS.TXT", "[ABOUT]\n1=GPL-3.0-or-later\n2=File-Version:\n");
    const CVermischtes texts(folder / "INI/");
    // The commas of the version become points while its blanks stay, so "1, 2, 3, 4" follows the
    // label of text 2 as "1. 2. 3. 4".
    const AboutTexts about = LoadAboutTexts(texts, config, "1, 2, 3, 4");
    EXPECT_EQ(about.productVersion, "Vorlan 2");
    EXPECT_EQ(about.fileVersion, "File-Version: 1. 2. 3. 4");
    EXPECT_EQ(about.copyright, "");  // missing, shown empty
    EXPECT_EQ(about.companyName, "Firma");
    EXPECT_EQ(about.licence, "GPL-3.0-or-later");  // from the active language's texts
}

// The legal notice and the company name follow the language where its texts have them.
TEST(AboutTexts, ProductWordsInTheActiveLanguage) {
    test::TempFolder folder;
    const std::string config = folder.Write(
        "INI/CONFIG.INI", "[PRODUCT]\nVERS=Vorlan 2\nCOPYRIGHT=(c) Projekt\nCOMPNAME=Projekt\n");
    folder.Write("INI/STRINGS.TXT", "[ABOUT]\n2=Dateiversion:\n");
    folder.Write("INI/English/STRINGS.TXT",
                 "[ABOUT]\n2=File version:\n401=(c) the project\n402=\n");
    const AboutTexts english =
        LoadAboutTexts(CVermischtes(folder / "INI/", folder / "INI/English/"), config, "1");
    EXPECT_EQ(english.copyright, "(c) the project");
    EXPECT_EQ(english.companyName, "Projekt");  // an empty text leaves CONFIG.INI's
    EXPECT_EQ(english.productVersion, "Vorlan 2");
    // With no second folder given, neither 401 nor 402 is found, so both values come from the
    // configuration file.
    const AboutTexts german = LoadAboutTexts(CVermischtes(folder / "INI/"), config, "1");
    EXPECT_EQ(german.copyright, "(c) Projekt");
    EXPECT_EQ(german.companyName, "Projekt");
}

}  // namespace
}  // namespace vorlan
