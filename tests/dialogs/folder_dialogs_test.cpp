// The language dialog and the project folder choice, in temporary program folders.

#include <QComboBox>
#include <QFileDialog>
#include <QtTest>
#include <filesystem>

#include "dialog_fixture.h"
#include "dialogs/language_dialog.h"
#include "dialogs/project_folder_choice.h"
#include "page_script.h"
#include "quiet_offscreen.h"
#include "resources/program_folders.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

void WriteLanguages(const ProgramFolder& program) {
    program.Write("INI/LANG.TXT", "Deutsch\n\nEnglish\n");
    program.Write("INI/STRINGS.TXT",
                  "[ALL]\n1=OK\n2=Abbrechen\n[LANG]\n1=Sprache:\n2=Sprache umgestellt\n");
    program.Write("INI/English/strings.txt",
                  "[ALL]\n1=OK\n2=Cancel\n[LANG]\n1=Language:\n2=Language switched\n");
}

// Chooses the language at this list position and presses OK; the message that follows is
// kept in `message`.
std::vector<PageStep> PickLanguage(int index, QStringList& items, QString& message) {
    return OnScreen({
        [index, &items](QWidget* d) {
            auto* list = Child<QComboBox>(d, "languageBox");
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            Click(d, "okButton");
        },
        [&message](QWidget* box) { message = TakeMessage(box); },
    });
}

void WriteFolderPrompts(const ProgramFolder& program, const std::string& slPath) {
    program.Write("INI/CONFIG.INI", "[PATH]\nSLPATH=" + slPath + "\n");
    program.Write("INI/STRINGS.TXT",
                  "[PROMPTS]\n1=Ordner w\xE4hlen\n2=Kein Ordner.\n3=Dokumente.\n4=Jetzt?\n");
}

}  // namespace

class FolderDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    void languageSwitchSpeaksTheNewLanguageAtOnce() {
        ProgramFolder program;
        WriteLanguages(program);
        QStringList items;
        QString message;
        ScreenScript script(PickLanguage(1, items, message));
        QVERIFY(ChooseLanguage(program.config.folders, program.texts, "Vorlan Test"));
        QCOMPARE(items, (QStringList{"Deutsch", "English"}));
        QCOMPARE(message, QString("Language switched"));
        QCOMPARE(program.texts.GetString("ALL", "2"), std::string("Cancel"));
    }

    void readOnlyProgramFolderSwitchesThePerUserCopy() {
        ProgramFolder program;
        WriteLanguages(program);
        const ProgramFolders folders = PrepareProgramFolders(program.folder.Path(), false);
        QVERIFY(folders.writableOrdner != folders.programmOrdner);
        const CVermischtes texts(folders.IniFolder());
        QStringList items;
        QString message;
        ScreenScript script(PickLanguage(1, items, message));
        QVERIFY(ChooseLanguage(folders, texts, "Vorlan Test"));
        QCOMPARE(message, QString("Language switched"));
        // The installed texts stay German.
        QCOMPARE(program.texts.GetString("ALL", "2"), std::string("Abbrechen"));
    }

    void failedCopyIsReportedNotAnnouncedAsDone() {
        ProgramFolder program;
        WriteLanguages(program);
        // The active file's place is taken by a folder: the copy cannot replace it.
        std::filesystem::remove(program.folder / "INI/STRINGS.TXT");
        std::filesystem::create_directories(program.folder / "INI/strings.txt/blocked");
        QStringList items;
        QString message;
        ScreenScript script(PickLanguage(1, items, message));
        QVERIFY(!ChooseLanguage(program.config.folders, program.texts, "Vorlan Test"));
        QVERIFY(!message.isEmpty());
        QVERIFY(message != QString("Language switched"));
    }

    void chosenProjectFolderIsStored() {
        ProgramFolder program;
        WriteFolderPrompts(program, "");
        const std::string chosen = program.folder / "Projekte";
        std::filesystem::create_directories(chosen);
        std::string projektOrdner = program.folder.Path();
        QString title;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            auto* browser = qobject_cast<QFileDialog*>(d);
            title = browser->windowTitle();
            browser->setDirectory(QString::fromStdString(chosen));
            QMetaObject::invokeMethod(browser, "accept");
        }}));
        QVERIFY(ChooseProjectFolder(program.texts, program.config.configIniPath, projektOrdner));
        QCOMPARE(title, QString("Ordner w\u00e4hlen "));
        QCOMPARE(projektOrdner, chosen + "/");
        QCOMPARE(program.texts.GetIniText(program.config.configIniPath, "PATH", "SLPATH", true),
                 chosen);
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
        std::string projektOrdner = "/home/";
        QString question;
        ScreenScript script(OnScreen({[&](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        }}));
        OfferProjectFolderAtStart(program.texts, program.config.configIniPath, projektOrdner);
        QTest::qWait(50);
        QCOMPARE(!question.isEmpty(), asked);
        if (asked)
            QCOMPARE(question, QString("Kein Ordner.\nDokumente.\n\nJetzt?"));
        QCOMPARE(projektOrdner, std::string("/home/"));
    }
};

QTEST_MAIN(FolderDialogsTest)
#include "folder_dialogs_test.moc"
