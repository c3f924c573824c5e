// Which language's texts are active, for the toolkit's own button texts.

#include <QtTest>

#include "../resources/temp_folder.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "shell/active_language.h"
#include "shell/qt_shell_dialogs.h"

namespace vorlan::test {

class ActiveLanguageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theLanguageWhoseTextsAreActiveIsFound();
    void onlyGermanNeedsTheToolkitTranslation();
    void toolkitButtonsFollowTheActiveTexts();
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

// Qt's own button texts (Cancel, Yes, No) in German while German is the active language, and
// back in English when English is.
void ActiveLanguageTest::toolkitButtonsFollowTheActiveTexts() {
    TempFolder folder;
    folder.Write("INI/LANG.TXT", "Deutsch\r\nEnglish\r\n");
    folder.Write("INI/Deutsch/STRINGS.TXT", "[ALL]\r\n2=Abbrechen\r\n");
    folder.Write("INI/English/STRINGS.TXT", "[ALL]\r\n2=Cancel\r\n");
    Configuration config;
    config.iniFolder = folder / "INI/";
    ProjectState state;
    const CVermischtes texts(config.iniFolder);
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        QtShellDialogs dialogs(state, texts, config, [] { return nullptr; });
        for (const char* language : {"Deutsch", "English", "Deutsch"}) {
            config.folders.language = language;
            dialogs.TextsLoaded();
            QCOMPARE(cancel(), QString::fromUtf8(language == std::string("Deutsch") ? "Abbrechen"
                                                                                    : "Cancel"));
        }
    }
    // The program's end takes the translation with it.
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::ActiveLanguageTest)
#include "active_language_test.moc"
