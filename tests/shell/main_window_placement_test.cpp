// The main window's placement record: read before the window is first shown, written when it
// closes, and never applied to the shown window again.

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "resources/window_placement.h"
#include "shell_fixture.h"

namespace vorlan::test {

// Checks the way of the placement record from the file to the window and back. The Program is
// built first, then the record is stored, then Start() is called, as the record has to be in place
// before the window is first shown. Closing the frame writes a new record, which is decoded and
// compared with what the window showed.
class MainWindowPlacementTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theWindowOpensAsItWasClosed_data();
    void theWindowOpensAsItWasClosed();
    void aRecordThatCannotBeAppliedIsReplacedAtClose_data();
    void aRecordThatCannotBeAppliedIsReplacedAtClose();
    void openingAProjectLeavesTheShownWindowAsItIs();
};

namespace {

void Store(const std::vector<std::uint8_t>& record) {
    QVERIFY(SaveWindowPlacement(WindowPlacementPath(), record));
}

// Empty both when there is no file and when its bytes cannot be decoded, so a caller's has_value()
// covers the two cases at once.
std::optional<WindowPlacement> Stored() {
    const auto record = LoadWindowPlacement(WindowPlacementPath());
    return record ? DecodePlacement(*record) : std::nullopt;
}

QRect UsableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

void MainWindowPlacementTest::theWindowOpensAsItWasClosed_data() {
    QTest::addColumn<bool>("maximized");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal") << false;
}

void MainWindowPlacementTest::theWindowOpensAsItWasClosed() {
    QFETCH(bool, maximized);
    Program program("Mero 2");
    // A normal rectangle of a quarter of the screen: smaller than the smallest window.
    const QRect area = UsableArea();
    // On a usable area of 1920 by 1080 this is a rectangle of 480 by 270, moved 10 in from the
    // corner.
    const WindowRect quarter{area.x() + 10, area.y() + 10, area.width() / 4, area.height() / 4};
    Store(EncodePlacement({quarter, maximized}));
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    QCOMPARE(frame.isMaximized(), maximized);
    // normalGeometry gives the rectangle to which a maximised window returns, so the same checks
    // serve both rows.
    const QRect normal = frame.normalGeometry();
    QVERIFY(area.contains(normal));
    // The window grows to its smallest size, but not beyond a screen that is smaller still.
    QCOMPARE(normal.width(), std::min(kMinimumWindowWidth, area.width()));
    QCOMPARE(normal.height(), std::min(kMinimumWindowHeight, area.height()));

    frame.close();
    const auto closed = Stored();
    QVERIFY(closed.has_value());
    QCOMPARE(closed->maximized, maximized);
    // The record must hold the enlarged rectangle and not the quarter that was read.
    QCOMPARE(closed->normal, (WindowRect{normal.x(), normal.y(), normal.width(), normal.height()}));
}

void MainWindowPlacementTest::aRecordThatCannotBeAppliedIsReplacedAtClose_data() {
    QTest::addColumn<QByteArray>("record");
    // The geometry blob earlier versions stored.
    QTest::newRow("earlier record") << QByteArray::fromHex("01d9d0cb000300000000000000000000");
    const QRect area = UsableArea();
    // Starting 3000 left of the usable area and 900 wide, the rectangle ends 2100 short of it.
    const auto beside = EncodePlacement({{area.x() - 3000, area.y(), 900, 700}, false});
    QTest::newRow("on no screen") << QByteArray(reinterpret_cast<const char*>(beside.data()),
                                                static_cast<qsizetype>(beside.size()));
}

void MainWindowPlacementTest::aRecordThatCannotBeAppliedIsReplacedAtClose() {
    QFETCH(QByteArray, record);
    Program program("Tala A2");
    Store(std::vector<std::uint8_t>(record.begin(), record.end()));
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    // Neither record is used: the one off the screen says not maximised, yet the window opens
    // maximised.
    QVERIFY(frame.isMaximized());
    QVERIFY(UsableArea().contains(frame.normalGeometry()));
    // Whatever the record held, the editor starts with its strips beside the table.
    QVERIFY(!program.View().Commands().TableOnly());
    frame.close();
    const auto closed = Stored();
    QVERIFY(closed.has_value());
    QVERIFY(closed->maximized);
}

void MainWindowPlacementTest::openingAProjectLeavesTheShownWindowAsItIs() {
    Program program("Tala L2");
    const QRect area = UsableArea();
    // The record says full size but not maximised, and the window is then maximised by hand. If
    // the command below applied the record again, the window would lose that state.
    Store(EncodePlacement({{area.x(), area.y(), area.width(), area.height()}, false}));
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    QVERIFY(!frame.isMaximized());
    frame.showMaximized();
    const QRect shown = frame.geometry();
    // Closing and reopening builds the editor again, which finds the record.
    frame.OnCommand(command::kClose);
    QVERIFY(frame.isMaximized());
    QCOMPARE(frame.geometry(), shown);
}

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::MainWindowPlacementTest)
#include "main_window_placement_test.moc"
