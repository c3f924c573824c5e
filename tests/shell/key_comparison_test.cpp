// "Mit Projekt vergleichen" in the main window: the comparison window, the strips' layer of the
// differing minutes with its legend box, taking the key's program over and closing.

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>

#include "controls/comparison_layer.h"
#include "dialogs/key_comparison_window.h"
#include "models/key_comparison_text.h"
#include "models/undo_steps.h"
#include "shell_fixture.h"
#include "support/entry_builder.h"
#include "views/calendar_strip.h"

namespace vorlan {

using test::Program;

class KeyComparisonTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theWindowAndTheStripsShowWhatDiffers();
};

namespace {

// Light on channel 1 at 06:00 and off at 18:00 every day, or on at `onHour`.
std::vector<m_felder> Light(int onHour) {
    return {test::Switch(true, onHour, 0).Channels("1000"),
            test::Switch(false, 18, 0).Channels("1000")};
}

// The project's entries replaced as an edit would, through the one road of a change.
void SetEntries(Program& program, const std::vector<m_felder>& entries) {
    program.Editor().RestoreEntries(entries);
    program.View().Commands().ProjectChangedBy(command::kNewEntry);
}

// The first step of channel 1 the layer marks in the week strip.
int FirstMarkedStep(const CalendarStrip& strip) {
    const auto& row = strip.Marks()[0];
    const auto it = std::find(row.begin(), row.end(), 1);
    return it == row.end() ? -1 : static_cast<int>(it - row.begin());
}

QColor BandColour(CalendarStrip& strip, int step) {
    const StripGeometry& g = strip.Chart().Geometry();
    const PixelRect cell = g.StepRect(0, step / g.Steps(), step % g.Steps());
    const PixelRect band = ComparisonBand(g, 0, cell.left, cell.right);
    return strip.Chart().grab().toImage().pixelColor(band.left, band.top + band.Height() / 2);
}

// How many pixels of the strip below its chart (the legend) have the colour.
int LegendPixels(CalendarStrip& strip, const QColor& colour) {
    const QImage image = strip.grab().toImage();
    const int top = strip.Chart().geometry().bottom() + 1;
    int count = 0;
    for (int y = top; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

void KeyComparisonTest::theWindowAndTheStripsShowWhatDiffers() {
    Program program("Mero 2");
    QVERIFY(program.Start());
    CMainFrame& frame = program.Frame();
    SetEntries(program, Light(6));
    frame.OnCommand(command::kWriteKey);
    QVERIFY(program.dialogs.transfer.messages.empty());
    SetEntries(program, Light(7));
    const std::vector<m_felder> edited = program.Editor().Entries();

    frame.OnCommand(command::kCompareKey);
    KeyComparisonWindow* window = program.View().ComparisonWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    auto* summary = window->findChild<QLabel*>(QStringLiteral("summaryLabel"));
    auto* takeOver = window->findChild<QPushButton*>(QStringLiteral("takeOverButton"));
    auto* details = window->findChild<QTextBrowser*>(QStringLiteral("detailsView"));
    QVERIFY(summary && takeOver && details);
    // One record only on the key, one only in the project, on every day of the year.
    QCOMPARE(summary->text(), QStringLiteral("2 Unterschiede auf Kanal 1, an 365 Tagen"));
    QVERIFY(details->toPlainText().contains(QStringLiteral("06:00")));
    QVERIFY(takeOver->isEnabled());
    QCOMPARE(program.Editor().Entries(), edited);

    // The week strip marks the hour from 06:00 to 07:00 on the first day of the week.
    CalendarStrip& week = *program.View().Strip(1);
    // The window is not shown: the strip at its own layout, pixel for pixel, not squeezed.
    week.FitWidth(kReferenceWidth);
    QVERIFY(!week.Chart().Scale().Squeezed());
    const int first = FirstMarkedStep(week);
    QCOMPARE(first, 6 * kWeekStepsPerDay / 24);
    const Colour& fehler = program.State().farben[ColourKey::FEHLER];
    const QColor markColour(fehler.r, fehler.g, fehler.b);
    QCOMPARE(BandColour(week, first), markColour);
    QVERIFY(BandColour(week, first - 1) != markColour);
    QVERIFY(LegendPixels(week, markColour) > 0);
    for (int strip = 0; strip < 3; ++strip)
        QVERIFY(program.View().Strip(strip)->Chart().ShowsComparison());

    // Taking the key's program over is one step back, and the comparison then finds nothing.
    takeOver->click();
    QCOMPARE(program.Editor().Entries()[0].uhrzeit.Format("%H:%M"), std::string("06:00"));
    QCOMPARE(summary->text().toStdString(), program.Text("VERGLEICH", "1"));
    QVERIFY(!takeOver->isEnabled());
    QCOMPARE(FirstMarkedStep(week), -1);
    QCOMPARE(program.View().Commands().History().UndoName(), undo_text::kTakeKeyProgram);
    frame.OnCommand(command::kUndo);
    QCOMPARE(program.Editor().Entries(), edited);
    QCOMPARE(summary->text(), QStringLiteral("2 Unterschiede auf Kanal 1, an 365 Tagen"));

    // The service record, printed and as a PDF file.
    window->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    QCOMPARE(program.dialogs.printedTitles.size(), std::size_t{1});
    QCOMPARE(program.dialogs.printedTitles.back(), program.Text("VERGLEICH", "25"));
    QVERIFY(program.dialogs.printed.startsWith("%PDF"));
    const std::string pdf = program.sandbox.projects + "record.pdf";
    program.dialogs.reportFile = pdf;
    window->findChild<QPushButton*>(QStringLiteral("pdfButton"))->click();
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
    QCOMPARE(program.dialogs.proposedReportFiles.back(),
             program.State().projektOrdner + program.Text("VERGLEICH", "25") + ".pdf");

    // Closed, the strips stop marking and the legend box goes.
    window->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    QVERIFY(!window->isVisible());
    QVERIFY(!program.View().Commands().Comparison().Open());
    for (int strip = 0; strip < 3; ++strip)
        QVERIFY(!program.View().Strip(strip)->Chart().ShowsComparison());
    QCOMPARE(LegendPixels(week, markColour), 0);
    QVERIFY(program.dialogs.user.unscripted.empty());
}

}  // namespace vorlan

QTEST_MAIN(vorlan::KeyComparisonTest)
#include "key_comparison_test.moc"
