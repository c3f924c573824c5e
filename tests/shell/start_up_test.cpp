// Start-up and shutdown of the program with scripted dialogs.

#include <QApplication>
#include <QtTest>

#include "datakey/adapter_reset.h"
#include "datakey/i2c_memory.h"
#include "resources/ini_file.h"
#include "resources/window_placement.h"
#include "shell_fixture.h"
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
};

void StartUpTest::cancellingTheClockChoiceEndsBeforeAnyWindow() {
    Program program("");
    QVERIFY(!program.Start());
    QCOMPARE(program.dialogs.clockChoices, 1);
    QVERIFY(program.app->Frame() == nullptr);
    QCOMPARE(program.dialogs.splashes, 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void StartUpTest::theAdapterMessageComesOnceAtStartAndOnceAtExit() {
    Program program("Mero 2", ",no-adapter");
    QVERIFY(program.Start());
    const std::string message =
        AdapterMessage(program.app->Texts(), program.app->Config().deviceName, kNoAdapter);
    const auto count = [&] {
        int n = 0;
        for (const auto& shown : program.dialogs.user.shown)
            n += shown.text == message ? 1 : 0;
        return n;
    };
    QCOMPARE(count(), 1);
    program.app->Stop();
    QCOMPARE(count(), 2);

    Program found("Mero 2");
    QVERIFY(found.Start());
    found.app->Stop();
    QVERIFY(found.dialogs.user.shown.empty());
}

// The program makes its one adapter at start; a choice it does not understand is shown there as
// an error, and there is no adapter to transfer through.
void StartUpTest::anAdapterChoiceThatIsNotUnderstoodIsAnErrorAtStart() {
    Program program("Mero 2");
    CVorlanApp::Options options;
    options.programmOrdner = program.sandbox.programmOrdner;
    options.adapterChoice = "parallel-port";
    options.year = 2011;
    program.app = std::make_unique<CVorlanApp>(options);
    program.app->SetDialogs(program.dialogs);
    QVERIFY(program.Start());
    QVERIFY(program.app->Adapter() == nullptr);
    const auto& shown = program.dialogs.user.shown;
    QVERIFY(!shown.empty());
    QVERIFY(shown.front().text.find("parallel-port") != std::string::npos);
    QCOMPARE(shown.front().icon, MessageIcon::Error);
}

void StartUpTest::onlyTheSecondAdapterKindShowsTheSplash_data() {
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
    QCOMPARE(program.State().schriftQuotient, 120);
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
    QVERIFY(frame.windowState() & Qt::WindowMaximized);
    QCOMPARE(program.State().bezugsJahr, 2011);
    QCOMPARE(program.View().Selection().week, 1);
    QVERIFY(!program.State().geaendert);
    QCOMPARE(program.Editor().Family().familie, familie::kTalaList);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Vorlan Standard Tala L2<>[*] - Vorlan"));
    QVERIFY(!frame.isWindowModified());
    // The first start writes the placement; a later editor finds it and still shows the strips.
    QVERIFY(LoadWindowPlacement(WindowPlacementPath()).has_value());
    QVERIFY(!program.View().Commands().TableOnly());
    program.Frame().OnCommand(command::kClose);
    QVERIFY(!program.View().Commands().TableOnly());
    QVERIFY(program.View().Strip(0)->isVisibleTo(program.View().Form()));
}

void StartUpTest::aMissingProjectFolderIsOfferedAfterTheWindowAppears() {
    Program program("Mero 2");
    QVERIFY(WriteIniValue(program.sandbox.programmOrdner + "INI/CONFIG.INI", "PATH", "SLPATH", ""));
    const std::string chosen = program.sandbox.home / "chosen";
    std::filesystem::create_directories(chosen);
    program.dialogs.user.answers = {true};
    program.dialogs.folder = chosen;
    QVERIFY(program.Start());
    QCOMPARE(program.dialogs.user.Questions(), 1);
    QCOMPARE(program.State().projektOrdner, chosen + "/");
    QCOMPARE(UserProfile().ReadText(profile_key::ProjectFolder), chosen);
}

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::StartUpTest)
#include "start_up_test.moc"
