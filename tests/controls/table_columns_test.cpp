#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QtTest>

#include <cmath>

#include "table_fixture.h"

using namespace vorlan;
using namespace vorlan::testing;

// The column widths of the astro table with the shipped German texts, worked out step by step:
// each column measured in the default interface font by its header (the wider line) or by the
// larger of that and its widest sample scaled by 190 / 120, plus the column's adjustment, at
// least 30; then the space left shared out among the 21 columns.
class TableColumnsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void astroColumnsFromTheShippedTexts() {
        TableBench bench(familie::kTalaAstro);
        QCOMPARE(bench.state.schriftQuotient, 120);
        const QFontMetrics metrics(QApplication::font());
        const auto w = [&](const char* text) {
            return metrics.horizontalAdvance(QString::fromUtf8(text));
        };
        const auto scaled = [&](std::initializer_list<const char*> samples) {
            int widest = 0;
            for (const char* sample : samples)
                widest = std::max(widest, w(sample));
            return int(std::lround(widest * 190.0 / 120.0));
        };
        const auto column = [](int header, int sample, int adjust) {
            return std::max(30, std::max(header, sample) + adjust);
        };
        std::vector<int> widths = {
            column(w("Aktiv"), 0, 0),
            column(w("Art"), scaled({"Wochenprogramm", "Ferien"}), -20),
            column(w("Funktion"), scaled({"Astro", "Nachtschaltung", "Schaltzeit"}), -50),
            column(w("Schaltzustand"), scaled({"EIN", "AUS"}), 0),
            column(w("Uhrzeit"), scaled({"24:00"}), 0),
            column(w("Von"), scaled({"31.12"}), 0),
            column(w("Bis"), scaled({"31.12"}), 0),
        };
        for (const char* day : {"Alle", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"})
            widths.push_back(column(w(day), 0, 0));
        widths.push_back(column(std::max(w("Versatz"), w("(min)")), scaled({"99:59"}), 0));
        widths.push_back(column(w("Astrozeit"), scaled({"99:59"}), 0));
        for (const char* channel : {"Kanal 1", "Kanal 2", "Kanal 3", "Kanal 4"})
            widths.push_back(column(w(channel), 0, 0));
        QCOMPARE(int(widths.size()), 21);

        int used = 0;
        for (int width : widths)
            used += width;
        const double share = double(kPanelWidth - used - 20) / 21;
        QVERIFY2(share > 0, "the shipped texts fit the main view's table");
        const int whole = int(share);
        const int narrowing = int(std::lround(21 * (share - whole)));

        for (int c = 0; c < 21; ++c)
            QCOMPARE(bench.Table().columnWidth(c), widths[std::size_t(c)] + whole);
        QCOMPARE(bench.Table().width(), kPanelWidth - narrowing);
        // Dividers cannot be dragged.
        QCOMPARE(bench.Table().horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(bench.Table().horizontalHeader()->sectionsClickable(), false);
    }
};

QTEST_MAIN(TableColumnsTest)
#include "table_columns_test.moc"
