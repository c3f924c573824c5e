// Start-up and shutdown of the program with scripted dialogs.

#include <QApplication>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include "datakey/adapter_reset.h"
#include "datakey/i2c_memory.h"
#include "project/recovery_copy.h"
#include "resources/file_io.h"
#include "resources/ini_file.h"
#include "resources/window_placement.h"
#include "shell_fixture.h"
#include "support/ended_process.h"
#include "views/calendar_strip.h"

namespace vorlan::test {

class StartUpTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cancellingTheClockChoiceEndsBeforeAnyWindow();
    void theAdapterMessageComesOnceAtStartAndOnceAtExit();
    void anAdapterChoiceThatIsNotUnderstoodIsAnErrorAtStart();
    void onlyTheSecondAdapterKindShowsTheSplash_data();
    void onlyTheSecondAdapterKindShowsTheSplash();
    void aBadFontQuotientIsReportedAndReplaced();
    void theWindowOpensMaximisedWithTheProjectOfToday();
    void aMissingProjectFolderIsOfferedAfterTheWindowAppears();
    void aProjectFileGivenOpensWithItsClockType_data();
    void aProjectFileGivenOpensWithItsClockType();
    void aRecoveryCopyIsOfferedBeforeTheClockChoice();
};

void StartUpTest::cancellingTheClockChoiceEndsBeforeAnyWindow() {
    Program program("");
    QVERIFY(!program.Start());
    QCOMPARE(program.dialogs.clockChoices, 1);
    QVERIFY(program.app->Frame() == nullptr);
    QCOMPARE(program.dialogs.splashes, 0);
    // The list is application-wide, so it also finds a window that Frame() does not know of, or
    // one left by another case.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void StartUpTest::theAdapterMessageComesOnceAtStartAndOnceAtExit() {
    Program program("Mero 2", ",no-adapter");
    QVERIFY(program.Start());
    // The expected text is built from the program's own texts and device name, so the case holds
    // in whatever language the sandbox starts.
    const std::string message =
        AdapterMessage(program.app->Texts(), program.app->Config().deviceName, kNoAdapter);
    const auto count = [&] {
        int n = 0;
        for (const auto& shown : program.dialogs.user.shown)
            n += shown.text == message ? 1 : 0;
        return n;
    };
    // The count runs over the whole record: 1 after the start and 2 after Stop() means that the
    // exit added exactly one more.
    QCOMPARE(count(), 1);
    program.app->Stop();
    QCOMPARE(count(), 2);

    // The counter-case: with an adapter present nothing at all is shown from start to exit, not
    // even a question, since questions are recorded in the same list.
    Program found("Mero 2");
    QVERIFY(found.Start());
    found.app->Stop();
    QVERIFY(found.dialogs.user.shown.empty());
}

// The program makes its one adapter at start; a choice it does not understand is shown there as
// an error, and there is no adapter to transfer through.
void StartUpTest::anAdapterChoiceThatIsNotUnderstoodIsAnErrorAtStart() {
    Program program("Mero 2");
    // The adapter choice is an option of the constructor, so the fixture's ready-made program
    // cannot be used and a second one is built over the same sandbox folder.
    CVorlanApp::Options options;
    options.programmOrdner = program.sandbox.programmOrdner;
    options.adapterChoice = "parallel-port";
    options.year = 2011;
    program.app = std::make_unique<CVorlanApp>(options);
    program.app->SetDialogs(program.dialogs);
    // Start() still succeeds: the choice costs the adapter, not the program.
    QVERIFY(program.Start());
    QVERIFY(program.app->Adapter() == nullptr);
    const auto& shown = program.dialogs.user.shown;
    // QVERIFY leaves the function when it fails, which keeps front() away from an empty list.
    QVERIFY(!shown.empty());
    QVERIFY(shown.front().text.find("parallel-port") != std::string::npos);
    QCOMPARE(shown.front().icon, MessageIcon::Error);
}

void StartUpTest::onlyTheSecondAdapterKindShowsTheSplash_data() {
    // Column names and types must match the QFETCH lines of the test, which look the values up by
    // name.
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("splashes");
    QTest::newRow("standard adapter") << "Tala A1" << 0;
    QTest::newRow("second adapter") << "Tala A4 Profi" << 1;
}

void StartUpTest::onlyTheSecondAdapterKindShowsTheSplash() {
    QFETCH(QString, clock);
    QFETCH(int, splashes);
    Program program(clock.toStdString());
    QVERIFY(program.Start());
    QCOMPARE(program.dialogs.splashes, splashes);
}

void StartUpTest::aBadFontQuotientIsReportedAndReplaced() {
    Program program("Quin 4");
    QVERIFY(WriteIniValue(program.sandbox.programmOrdner + "INI/Deutsch/TYPES.TXT", "METRIK",
                          "FONTQUOTIENT", "-3"));
    QVERIFY(program.Start());
    // The -3 from the file does not reach the state; 120 takes its place and the start goes on.
    QCOMPARE(program.State().schriftQuotient, 120);
    // The three texts form one message, joined by line breaks, and it has to be the first one
    // shown.
    const std::string expected = program.Text("CONF", "1") + "\n" + program.Text("CONF", "2") +
                                 "\n" + program.Text("CONF", "3");
    QVERIFY(!program.dialogs.user.shown.empty());
    QCOMPARE(program.dialogs.user.shown.front().text, expected);
    QCOMPARE(program.dialogs.user.shown.front().icon, MessageIcon::Error);
}

void StartUpTest::theWindowOpensMaximisedWithTheProjectOfToday() {
    Program program("Tala L2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    QVERIFY(frame.isVisible());
    // The window state is a set of flags; the mask leaves out others, such as the active one.
    QVERIFY(frame.windowState() & Qt::WindowMaximized);
    QCOMPARE(program.State().bezugsJahr, 2011);
    QCOMPARE(program.View().Selection().week, 1);
    QVERIFY(!program.State().geaendert);
    QCOMPARE(program.Editor().Family().familie, familie::kTalaList);
    // Qt puts its modified mark at [*] and hides the placeholder on screen, but windowTitle()
    // returns it as it was set.
    QCOMPARE(frame.windowTitle(), QStringLiteral("Vorlan Standard Tala L2<>[*] - Vorlan"));
    QVERIFY(!frame.isWindowModified());
    // The first start writes the placement; a later editor finds it and still shows the strips.
    QVERIFY(LoadWindowPlacement(WindowPlacementPath()).has_value());
    QVERIFY(!program.View().Commands().TableOnly());
    program.Frame().OnCommand(command::kClose);
    QVERIFY(!program.View().Commands().TableOnly());
    // isVisibleTo() asks whether the strip would show if the form did, so the answer does not
    // depend on the state of the window around it.
    QVERIFY(program.View().Strip(0)->isVisibleTo(program.View().Form()));
}

void StartUpTest::aMissingProjectFolderIsOfferedAfterTheWindowAppears() {
    Program program("Mero 2");
    QVERIFY(WriteIniValue(program.sandbox.programmOrdner + "INI/CONFIG.INI", "PATH", "SLPATH", ""));
    const std::string chosen = program.sandbox.home / "chosen";
    std::filesystem::create_directories(chosen);
    // A single Yes is scripted: it accepts the offer, and the folder below is then the one picked.
    program.dialogs.user.answers = {true};
    program.dialogs.folder = chosen;
    QVERIFY(program.Start());
    QCOMPARE(program.dialogs.user.Questions(), 1);
    // The state holds the folder with a closing slash, the profile holds it without one.
    QCOMPARE(program.State().projektOrdner, chosen + "/");
    QCOMPARE(UserProfile().ReadText(profile_key::ProjectFolder), chosen);
}

// vorlan FILE.cld: the file's own clock type, without the choice; a file no clock here can open
// starts with the choice and says why.
void StartUpTest::aProjectFileGivenOpensWithItsClockType_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::newRow("example") << QString(VORLAN_DATA_DIR "/examples/Quin_4_Buero.cld") << true;
    // The empty path asks the test to write its own file, as no sandbox exists yet while the rows
    // are made.
    QTest::newRow("unknown type") << QString() << false;
}
void StartUpTest::aProjectFileGivenOpensWithItsClockType() {
    QFETCH(QString, file);
    QFETCH(bool, opens);
    // The scripted choice differs from the example file's type, so the type name checked below
    // tells which of the two was used.
    Program program("Mero 2");
    std::string path = file.toStdString();
    if (path.empty())
        path =
            program.sandbox.home.Write("Fremd.cld", std::string(100, 'Z') + std::string(64, '\0'));
    // The values are given by position: program folder, adapter choice, year, project file.
    CVorlanApp::Options options{program.sandbox.programmOrdner, "sim:" + program.sandbox.keyFile,
                                2011, path};
    program.app = std::make_unique<CVorlanApp>(options);
    program.app->SetDialogs(program.dialogs);
    QVERIFY(program.Start());
    QCOMPARE(program.dialogs.clockChoices, opens ? 0 : 1);
    QCOMPARE(program.State().uhrTypName, std::string(opens ? "Quin 4" : "Mero 2"));
    QCOMPARE(program.State().projektPfad, opens ? path : std::string());
    QCOMPARE(program.Editor().RowCount() > 0, opens);
    if (!opens) {
        // The reason is looked for among the editor's messages, not in dialogs.user as in the
        // cases above; the last one must name the file.
        const std::vector<std::string> messages = program.dialogs.editor.Messages();
        QVERIFY(!messages.empty());
        QVERIFY(messages.back().find(path) != std::string::npos);
    }
}

// A copy left by an instance that was killed comes back as the first thing, with its clock type.
void StartUpTest::aRecoveryCopyIsOfferedBeforeTheClockChoice() {
    Program program("Mero 2");
    RecoveryCopy copy;
    // A real process that has already ended and been waited for, so the copy belongs to no running
    // instance.
    copy.process = EndedProcess();
    copy.writtenAt = 1'800'000'000;
    copy.uhrTypName = "Quin 4";
    copy.projektName = "Buero";
    // No file is written at this path: the rows found after the start can only come from the
    // copy's own bytes.
    copy.projektPfad = program.sandbox.home / "stick/Buero.cld";
    std::string bytes;
    QVERIFY(ReadFileBytes(VORLAN_DATA_DIR "/examples/Quin_4_Buero.cld", bytes) == ReadStatus::Ok);
    copy.projectBytes = bytes;
    const std::string file = program.sandbox.home.Write(
        "home/.local/state/vorlan/recovery/x.recovery", EncodeRecoveryCopy(copy));
    program.dialogs.recoveryAnswers = {RecoveryAnswer::Restore};
    QVERIFY(program.Start());
    QCOMPARE(program.dialogs.recoveryQuestions.size(), std::size_t{1});
    QVERIFY(program.dialogs.recoveryQuestions[0].find("Buero") != std::string::npos);
    QCOMPARE(program.dialogs.clockChoices, 0);
    QCOMPARE(program.State().uhrTypName, std::string("Quin 4"));
    QCOMPARE(program.State().projektPfad, copy.projektPfad);
    // The restored project has a path but counts as changed, because its content has not been
    // saved there.
    QVERIFY(program.State().geaendert);
    QVERIFY(program.Editor().RowCount() > 0);
    QVERIFY(program.Frame().isWindowModified());
    // The copy taken is gone; this instance keeps its own.
    QVERIFY(!std::filesystem::exists(file));
    // A default-made directory iterator is the end, so the distance is the number of entries: the
    // offered copy is gone and one other is there.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(program.sandbox.home /
                                                               "home/.local/state/vorlan/recovery"),
                           std::filesystem::directory_iterator()),
             std::ptrdiff_t{1});
}

}  // namespace vorlan::test

// The class with Q_OBJECT stands in a source file, so moc's output is included after it.
QTEST_MAIN(vorlan::test::StartUpTest)
#include "start_up_test.moc"
