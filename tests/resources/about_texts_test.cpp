/*
 * Checks that the about texts are put together from the product section of the configuration file,
 * the language texts and a version string passed in.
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
    // Only the commas of the version turn into points; the blanks after them stay.
    const AboutTexts about = LoadAboutTexts(texts, config, "1, 2, 3, 4");
    EXPECT_EQ(about.productVersion, "Vorlan 2");
    EXPECT_EQ(about.fileVersion, "File-Version: 1. 2. 3. 4");
    EXPECT_EQ(about.copyright, "");  // missing, shown empty
    EXPECT_EQ(about.companyName, "Firma");
    EXPECT_EQ(about.licence, "GPL-3.0-or-later");  // from the active language's texts
}

}  // namespace
}  // namespace vorlan
