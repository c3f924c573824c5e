// What a user chooses stays with that user, and the whole window follows the language at once.

#include <QAbstractButton>
#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include <filesystem>

#include "../resources/german_only_texts.h"
#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "models/undo_steps.h"
#include "resources/ini_file.h"
#include "resources/text_rules.h"
#include "shell/status_bar.h"
#include "shell_fixture.h"

namespace vorlan::test {

namespace {

// One checksum over every file below `folder`, names included.
QByteArray FolderChecksum(const std::string& folder) {
    QStringList files;
    // Folders are not listed themselves; they count through the paths of the files in them.
    QDirIterator it(QString::fromStdString(folder), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order, and the checksum depends on it.
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : files) {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        // The name goes in with its full path, so a renamed file changes the sum, and sums compare
        // only for the same folder.
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

// Every text the main window shows: menus, tool-bar tips, status bar, labels and buttons,
// table headers and cells, accessible names.
QStringList WindowTexts(CMainFrame& frame) {
    // Strips made anew replace the old ones at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    // findChildren() searches at every depth, so submenus are included.
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>()) {
        texts << menu->title();
        for (QAction* action : menu->actions())
            texts << action->text();
    }
    for (QAction* action : frame.ToolBar()->actions())
        texts << action->toolTip();
    texts << frame.StatusBar()->PaneText();
    for (QLabel* label : frame.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : frame.findChildren<QAbstractButton*>())
        texts << button->text();
    for (QWidget* widget : frame.findChildren<QWidget*>())
        texts << widget->accessibleName() << widget->accessibleDescription();
    // The texts come from the model, not the drawn table, so rows scrolled out of sight are
    // checked too.
    const QAbstractItemModel* model = frame.View()->Panel()->Table()->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
    }
    return texts;
}

// The shown texts that are German-only texts of the text tables, or hold a long one.
QStringList GermanTexts(const QStringList& shown) {
    QStringList found;
    for (const QString& text : shown) {
        if (IsGermanOnly(text.toStdString()))
            found << text;
    }
    return found;
}

}  // namespace

// The cases act through OnCommand() as a menu would. A dialog's scripted reply has to be set
// before the command, because the dialog is played inside it.
class UserSettingsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachUserKeepsTheirOwnSettingsAndTheProgramFolderStaysUnwritten();
    void languageSwitchChangesTheWholeWindowAtOnce();
    void aLanguageThatCannotBeKeptIsRefusedInTheProgramsWords();
    void savingExportingAndChangesShowInStatusBarAndTitle();
    void holidayTableOpensForTheProjectYear();
    void holidayTableExplainsWhyTalaTakesNoHolidays();
};

// Two users, one program folder that only the program reads.
void UserSettingsTest::eachUserKeepsTheirOwnSettingsAndTheProgramFolderStaysUnwritten() {
    // This sandbox is shared by both users and lives through all three runs; the one inside each
    // Program is left aside.
    ProgramSandbox sandbox;
    // Without a preset project folder, each user's own setting or default decides. This has to
    // come before the write permission goes and the checksum is taken.
    WriteIniValue(sandbox.programmOrdner + "INI/CONFIG.INI", "PATH", "SLPATH", "");
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(sandbox.programmOrdner)) {
        // The permissions make a write fail where it happens. They do not hold for root, so the
        // checksums before and after are compared as well.
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write,
                        fs::perm_options::remove);
    }
    const QByteArray before = FolderChecksum(sandbox.programmOrdner);

    // The homes outlast the single runs, so Alice's second start finds what her first one stored.
    TempFolder alice;
    TempFolder bob;
    struct Seen {
        std::string ready;
        std::string projektOrdner;
    };
    // Starts the program as the user of `home`; `act` runs on the started program.
    const auto runAs = [&](const TempFolder& home, const std::function<void(Program&)>& act) {
        Program program("Mero 2");
        // After the program's own sandbox, which points HOME at itself.
        EnvironmentVariable user("HOME", home / "home");
        // Set XDG variables take precedence over HOME, so changing HOME alone could leave the
        // settings in another place.
        EnvironmentVariable config("XDG_CONFIG_HOME", home / "home/.config");
        EnvironmentVariable data("XDG_DATA_HOME", home / "home/.local/share");
        // Built only after the variables are set, so that the program meets this user's folders
        // from its first step.
        program.app = std::make_unique<CVorlanApp>(
            CVorlanApp::Options{sandbox.programmOrdner, "sim:" + (home / "key.bin"), 2011});
        program.app->SetDialogs(program.dialogs);
        program.dialogs.programmOrdner = sandbox.programmOrdner;
        // QVERIFY returns without a value and cannot be used in this lambda; the empty result
        // makes the caller's comparisons fail instead.
        if (!program.Start())
            return Seen{};
        if (act)
            act(program);
        // Plain copies, since the program ends with this call.
        return Seen{program.Text("STATUS", "1"), program.State().projektOrdner};
    };

    const std::string aliceProjects = alice / "Projekte";
    fs::create_directories(aliceProjects);
    runAs(alice, [&](Program& program) {
        program.dialogs.chosenLanguage = "English";
        program.Frame().OnCommand(command::kLanguage);
        program.dialogs.folder = aliceProjects;
        program.Frame().OnCommand(command::kProjectFolder);
    });
    // Bob starts after Alice has changed her settings and still gets German and his own Documents
    // folder.
    const Seen bobSees = runAs(bob, {});
    QCOMPARE(bobSees.ready, std::string("Bereit"));
    QCOMPARE(bobSees.projektOrdner, bob / "home/Documents/");
    QVERIFY(fs::is_directory(bob / "home/Documents"));
    // No action this time: English and the folder can only come from what her first run kept.
    const Seen aliceSees = runAs(alice, {});
    QCOMPARE(aliceSees.ready, std::string("Ready"));
    QCOMPARE(aliceSees.projektOrdner, aliceProjects + "/");

    QCOMPARE(FolderChecksum(sandbox.programmOrdner), before);
    // The owner needs write permission on the folders again before their content can be deleted.
    for (const auto& entry : fs::recursive_directory_iterator(sandbox.programmOrdner))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

// The profile cannot be written: the language stays, and the reason is said in its words.
void UserSettingsTest::aLanguageThatCannotBeKeptIsRefusedInTheProgramsWords() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    const std::string config = program.sandbox.home / "home/.config";
    // Done after the start, so that only the language change meets the obstacle. With a plain file
    // in its place the settings folder cannot be created, not even by root.
    std::filesystem::remove_all(config);
    program.sandbox.home.Write("home/.config", "a file where the settings folder belongs");
    program.dialogs.chosenLanguage = "English";
    program.Frame().OnCommand(command::kLanguage);
    // The text is still the German one, so the language in use has not moved ahead of the one
    // stored.
    QCOMPARE(program.Text("LANG", "2"), std::string("Die Sprache wurde umgestellt."));
    QCOMPARE(program.dialogs.user.shown.back().text,
             WithArguments(program.Text("DATEI", "404"), {"English", program.Text("DATEI", "26")}));
}

void UserSettingsTest::languageSwitchChangesTheWholeWindowAtOnce() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    // An entry fills table cells, which are then part of the texts compared.
    program.NewEntry();
    QVERIFY(!GermanTexts(WindowTexts(program.Frame())).isEmpty());  // the check sees German

    program.dialogs.chosenLanguage = "English";
    program.Frame().OnCommand(command::kLanguage);
    QCOMPARE(program.dialogs.activeLanguages, std::vector<std::string>{"Deutsch"});
    // Collected again rather than reused, as the switch may replace widgets.
    const QStringList german = GermanTexts(WindowTexts(program.Frame()));
    QVERIFY2(german.isEmpty(), qPrintable(german.join(" | ")));
    QCOMPARE(program.dialogs.user.shown.back().text, program.Text("LANG", "2"));
    // The comparison above would also hold if both sides had stayed German; the literal rules that
    // out.
    QCOMPARE(program.Text("LANG", "2"), std::string("The language has been changed."));

    // The dialog then opens at English.
    program.dialogs.chosenLanguage.reset();
    program.Frame().OnCommand(command::kLanguage);
    QCOMPARE(program.dialogs.activeLanguages.back(), std::string("English"));
}

void UserSettingsTest::savingExportingAndChangesShowInStatusBarAndTitle() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    const auto pane = [&] { return frame.StatusBar()->PaneText().toStdString(); };
    // Qt can show the modified mark only if the title holds this placeholder.
    QVERIFY(frame.windowTitle().contains("[*]"));
    QVERIFY(!frame.isWindowModified());

    program.NewEntry();
    QVERIFY(frame.isWindowModified());

    // The project has no name yet, so saving asks for one; "Halle" becomes Halle.cld in the
    // projects folder.
    program.dialogs.editor.names = {std::string("Halle")};
    frame.OnCommand(command::kSave);
    const std::string saved = program.sandbox.projects + "Halle.cld";
    QCOMPARE(pane(), program.Text("STATUS", "2") + " " + saved);
    QVERIFY(!frame.isWindowModified());

    // Speichern unter offers the current name.
    program.dialogs.editor.savePaths = {program.sandbox.projects + "Halle 2.cld"};
    frame.OnCommand(command::kSaveAs);
    QCOMPARE(program.dialogs.editor.saveRequests.back().name, std::string("Halle.cld"));
    QCOMPARE(pane(), program.Text("STATUS", "2") + " " + program.sandbox.projects + "Halle 2.cld");

    program.dialogs.csvFile = program.sandbox.projects + "halle.csv";
    frame.OnCommand(command::kCsvExport);
    QCOMPARE(pane(), program.Text("STATUS", "3") + " " + *program.dialogs.csvFile);

    // A failed export says nothing of success.
    program.dialogs.csvFile = program.sandbox.projects + "missing/halle.csv";
    // The success line of the export before would otherwise still stand there; cleared, the pane
    // falls back to its ready text.
    frame.StatusBar()->clearMessage();
    frame.OnCommand(command::kCsvExport);
    QCOMPARE(pane(), program.Text("STATUS", "1"));
}

void UserSettingsTest::holidayTableOpensForTheProjectYear() {
    Program program("Mero 2", {}, 2024);
    QVERIFY(program.Start());
    QAction* holidays = program.Frame().Action(command::kHolidays);
    QVERIFY(holidays && program.Frame().Menu(3)->actions().contains(holidays));
    QVERIFY(!holidays->text().isEmpty());
    program.Frame().OnCommand(command::kHolidays);
    QCOMPARE(program.dialogs.holidayYears, std::vector<int>{2024});
    // Mero can hold holidays: the table's command takes the shipped ones over as one step.
    const HolidayTableOffer offer = program.dialogs.holidayOffers.at(0);
    QVERIFY(offer.takeOver && offer.explanation.empty());
    program.dialogs.takeoverChoice = HolidayTakeoverChoice{"DE-BY", art::kPeriod, false, {true}};
    // Called after the command has returned, so the offer has to stay usable once the dialog is
    // closed. The choice set above is read now; for DE-BY in 2024 it gives 13 rows.
    offer.takeOver();
    QCOMPARE(program.Editor().RowCount(), 13);
    QCOMPARE(program.View().Commands().History().UndoName(), undo_text::kHolidays);
}

void UserSettingsTest::holidayTableExplainsWhyTalaTakesNoHolidays() {
    Program program("Tala L2", {}, 2024);
    QVERIFY(program.Start());
    program.Frame().OnCommand(command::kHolidays);
    const HolidayTableOffer offer = program.dialogs.holidayOffers.at(0);
    // The reverse of the case before: no command to take over, but a text that says why.
    QVERIFY(!offer.takeOver);
    QCOMPARE(offer.explanation, program.Text("FEIERTAGE", "15"));
    // Two empty texts would be equal too, so the comparison alone does not prove that there is an
    // explanation.
    QVERIFY(!offer.explanation.empty());
}

}  // namespace vorlan::test

// With a main of its own this is a separate process, so the changed environment variables do not
// reach other test programs.
QTEST_MAIN(vorlan::test::UserSettingsTest)
#include "user_settings_test.moc"
