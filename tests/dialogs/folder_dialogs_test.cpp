// The language dialog and the project folder choice, in temporary program folders.

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QtTest>
#include <filesystem>

#include "dialog_fixture.h"
#include "dialogs/file_dialog_language.h"
#include "dialogs/language_dialog.h"
#include "dialogs/project_folder_choice.h"
#include "page_script.h"
#include "quiet_offscreen.h"
#include "resources/program_folders.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// Writes the buttons under [ALL] and the label under [LANG], the texts the language test looks
// for.
void WriteLanguageTexts(const ProgramFolder& program) {
    program.Write("INI/STRINGS.TXT", "[ALL]\n1=OK\n2=Abbrechen\n[LANG]\n1=Sprache:\n");
}

// Prepares both sources the folder choice reads: the folder remembered in the user profile and the
// prompts in the program folder. An empty chosenFolder stands for no folder configured.
void WriteFolderPrompts(const ProgramFolder& program, const std::string& chosenFolder) {
    // Written through a profile object of its own, before the test opens the one it passes on.
    UserProfile().WriteText(profile_key::ProjectFolder, chosenFolder);
    // The file holds the umlaut as the single byte E4. The title is later compared with the
    // Unicode letter, so the conversion on reading is covered too.
    program.Write("INI/STRINGS.TXT",
                  "[PROMPTS]\n1=Ordner w\xE4hlen\n2=Kein Ordner.\n3=Dokumente.\n4=Jetzt?\n");
}

}  // namespace

// Each test sets up its own ProgramFolder. Where a call blocks in a dialog, a ScreenScript made
// beforehand answers it.
class FolderDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // The dialog opens at the active language, so that OK alone keeps it; Escape chooses
    // nothing.
    void languageDialogStartsAtTheActiveLanguage_data() {
        // downs is the number of Down keys sent before OK. From Deutsch, the first entry, one step
        // leads to English.
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("downs");  // -1: Escape
        QTest::addColumn<QString>("chosen");
        QTest::newRow("OK keeps English") << "English" << 0 << "English";
        QTest::newRow("OK keeps Deutsch") << "Deutsch" << 0 << "Deutsch";
        QTest::newRow("one down from Deutsch") << "Deutsch" << 1 << "English";
        QTest::newRow("Escape") << "English" << -1 << "";
    }
    void languageDialogStartsAtTheActiveLanguage() {
        QFETCH(QString, active);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        ProgramFolder program;
        WriteLanguageTexts(program);
        QString label;
        // The script has to exist before ChooseLanguage is called, as that call returns after the
        // dialog has closed.
        ScreenScript script(OnScreen({[&](QWidget* d) {
            auto* list = Child<QComboBox>(d, "languageBox");
            label = Child<QLabel>(d, "languageLabel")->text();
            if (downs < 0) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            Click(d, "okButton");
        }}));
        const auto result =
            ChooseLanguage({"Deutsch", "English"}, active.toStdString(), program.texts);
        QCOMPARE(label, QString("Sprache:"));
        // Escape gives an empty optional, which value_or turns into the empty string of that row.
        QCOMPARE(QString::fromStdString(result.value_or(std::string())), chosen);
    }

    void chosenProjectFolderIsStored() {
        ProgramFolder program;
        WriteFolderPrompts(program, "");
        const std::string chosen = program.folder / "Projekte";
        // The folder must exist before the browser can be sent into it.
        std::filesystem::create_directories(chosen);
        // Starts as the program folder, which the title must name and the choice must replace.
        std::string projektOrdner = program.folder.Path();
        QString title;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            auto* browser = qobject_cast<QFileDialog*>(d);
            title = browser->windowTitle();
            browser->setDirectory(QString::fromStdString(chosen));
            // QFileDialog declares accept as protected, so it is called by name.
            QMetaObject::invokeMethod(browser, "accept");
        }}));
        UserProfile profile;
        QVERIFY(ChooseProjectFolder(program.texts, profile, projektOrdner));
        // Before a folder is chosen, the title names the one in use.
        QCOMPARE(title,
                 QString("Ordner w\u00e4hlen ") + QString::fromStdString(program.folder.Path()));
        // The path in use gets a trailing slash, while the profile keeps the folder as it was
        // chosen.
        QCOMPARE(projektOrdner, chosen + "/");
        QCOMPARE(profile.ReadText(profile_key::ProjectFolder), chosen);
        // The program folder is not written.
        QVERIFY(!std::filesystem::exists(program.folder / "INI/CONFIG.INI"));
    }

    void startUpPromptOnlyWithoutAConfiguredFolder_data() {
        QTest::addColumn<QString>("slPath");
        QTest::addColumn<bool>("asked");
        QTest::newRow("none configured") << "" << true;
        QTest::newRow("configured") << "/daten/projekte" << false;
    }
    void startUpPromptOnlyWithoutAConfiguredFolder() {
        QFETCH(QString, slPath);
        QFETCH(bool, asked);
        ProgramFolder program;
        WriteFolderPrompts(program, slPath.toStdString());
        // Must come out unchanged in both rows: in one the question is answered with No, in the
        // other it is not asked.
        std::string projektOrdner = "/home/";
        QString question;
        ScreenScript script(OnScreen({[&](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        }}));
        UserProfile profile;
        OfferProjectFolderAtStart(program.texts, profile, projektOrdner);
        // Gives a late question 50 ms to appear, so that an empty text means none was asked.
        QTest::qWait(50);
        QCOMPARE(!question.isEmpty(), asked);
        // The question joins prompts 2 and 3 with a line break and sets prompt 4 off with an empty
        // line.
        if (asked)
            QCOMPARE(question, QString("Kein Ordner.\nDokumente.\n\nJetzt?"));
        QCOMPARE(projektOrdner, std::string("/home/"));
    }

    // Qt's own dialog writes sizes and dates as the program's language does, whatever the
    // machine's locale is.
    void fileDialogWritesSizesAndDatesInTheProgramLanguage() {
        const QLocale german(QLocale::German, QLocale::Germany);
        // The default locale stands for the program's language here; the expected texts below are
        // formatted with the same locale.
        QLocale::setDefault(german);
        ProgramFolder program;
        const std::string file = program.Write("projekte/Halle.cld", std::string(2000, 'x'));
        QFileDialog dialog(nullptr, QString(), QString::fromStdString(program.folder / "projekte"));
        // Called before show, because dialogs are taken up as they appear.
        FollowProgramLanguageInFileDialogs(*QCoreApplication::instance());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The proxy model is not expected at once, so the test waits for it before using it.
        QTRY_VERIFY(dialog.proxyModel() != nullptr);
        auto* proxy = dialog.proxyModel();
        auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
        QVERIFY(files != nullptr);
        const QString path = QString::fromStdString(file);
        // In QFileSystemModel, column 3 is the modification date and column 1 the size.
        const QModelIndex date = files->index(path, 3);
        // The model gathers file details in a thread of its own, so the date becomes valid some
        // time after the dialog is shown.
        QTRY_VERIFY(files->lastModified(date).isValid());
        // Read through the proxy, since that is where the dialog gets the text it displays; the
        // index has to be mapped from the source model first.
        QCOMPARE(proxy->mapFromSource(date).data().toString(),
                 german.toString(files->lastModified(date), QLocale::ShortFormat));
        QCOMPARE(proxy->mapFromSource(files->index(path, 1)).data().toString(),
                 german.formattedDataSize(2000));
        // Puts the default back to the C locale, because it applies to the whole program.
        QLocale::setDefault(QLocale::c());
        // Further dialogs are taken as they appear; this one has its columns already.
        dialog.hide();
        // A second appearance of the same dialog must not add a second programLanguageColumns
        // object.
        dialog.show();
        QTest::qWait(20);
        QCOMPARE(dialog.findChildren<QObject*>("programLanguageColumns").size(), 1);
    }
};

QTEST_MAIN(FolderDialogsTest)
#include "folder_dialogs_test.moc"
