// Which language's texts are active, for the toolkit's own button texts.

#include <QtTest>

#include "../resources/temp_folder.h"
#include "shell/active_language.h"

namespace vorlan::testing {

class ActiveLanguageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theLanguageWhoseTextsAreActiveIsFound();
    void onlyGermanNeedsTheToolkitTranslation();
};

void ActiveLanguageTest::theLanguageWhoseTextsAreActiveIsFound() {
    TempFolder folder;
    folder.Write("INI/LANG.TXT", "Deutsch\r\nEnglish\r\n");
    folder.Write("INI/Deutsch/STRINGS.TXT", "[ALL]\r\n2=Abbrechen\r\n");
    folder.Write("INI/English/strings.txt", "[ALL]\r\n2=Cancel\r\n");
    const std::string ini = folder / "INI/";
    QCOMPARE(ActiveLanguage(ini), std::string());  // no active texts at all

    const std::pair<std::string, std::string> cases[] = {
        {"[ALL]\r\n2=Cancel\r\n", "English"},
        {"[ALL]\r\n2=Abbrechen\r\n", "Deutsch"},
        {"[ALL]\r\n2=Abbrechen!\r\n", ""},  // edited by hand: none of them
    };
    for (const auto& [active, language] : cases) {
        folder.Write("INI/STRINGS.TXT", active);
        QCOMPARE(ActiveLanguage(ini), language);
    }
}

void ActiveLanguageTest::onlyGermanNeedsTheToolkitTranslation() {
    QCOMPARE(LanguageLocale("Deutsch"), std::string("de"));
    QCOMPARE(LanguageLocale("English"), std::string());
    QCOMPARE(LanguageLocale(""), std::string());
}

}  // namespace vorlan::testing

QTEST_MAIN(vorlan::testing::ActiveLanguageTest)
#include "active_language_test.moc"
