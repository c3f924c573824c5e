#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QtTest>

#include <cmath>

#include "models/column_widths.h"
#include "table_fixture.h"

using namespace vorlan;
using namespace vorlan::test;

// The column widths of the astro table with the shipped German texts, worked out step by step:
// each column measured in the default interface font by its header (the wider line) or by the
// larger of that and its widest sample scaled by 190 / 120, plus the column's adjustment, at
// least 30; then the space left shared out among the 21 columns, no column cutting its texts.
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
        // Each column: its width by the rule, and the width its texts need as the table shows
        // them (header in the default font, samples in the table's font, plus the margin).
        const QFontMetrics cells(bench.Table().font());
        std::vector<int> widths;
        std::vector<int> textWidths;
        const auto column = [&](int header, std::initializer_list<const char*> samples,
                                int adjust) {
            int cellText = 0;
            for (const char* sample : samples)
                cellText = std::max(cellText, cells.horizontalAdvance(QString::fromUtf8(sample)));
            widths.push_back(std::max(30, std::max(header, scaled(samples)) + adjust));
            textWidths.push_back(std::max(header, cellText) + kColumnTextMargin);
        };
        column(w("Aktiv"), {}, 0);
        column(w("Art"), {"Wochenprogramm", "Ferien"}, -20);
        column(w("Funktion"), {"Astro", "Nachtschaltung", "Schaltzeit"}, -50);
        column(w("Schaltzustand"), {"EIN", "AUS"}, 0);
        column(w("Uhrzeit"), {"24:00"}, 0);
        column(w("Von"), {"31.12"}, 0);
        column(w("Bis"), {"31.12"}, 0);
        for (const char* day : {"Alle", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"})
            column(w(day), {}, 0);
        column(std::max(w("Versatz"), w("(min)")), {"99:59"}, 0);
        column(w("Astrozeit"), {"99:59"}, 0);
        for (const char* channel : {"Kanal 1", "Kanal 2", "Kanal 3", "Kanal 4"})
            column(w(channel), {}, 0);
        QCOMPARE(int(widths.size()), 21);

        int used = 0;
        for (int width : widths)
            used += width;
        QVERIFY2(kPanelWidth - used - 20 > 0, "the shipped texts fit the main view's table");
        // The share and the columns kept from cutting their texts (column_widths_test).
        const FittedColumns expected = FitColumnWidths(widths, textWidths, kPanelWidth);
        for (int c = 0; c < 21; ++c) {
            QCOMPARE(bench.Table().columnWidth(c), expected.widths[std::size_t(c)]);
            QVERIFY(bench.Table().columnWidth(c) >= textWidths[std::size_t(c)]);
        }
        QCOMPARE(bench.Table().width(), kPanelWidth - expected.tableNarrowing);
        // Dividers cannot be dragged.
        QCOMPARE(bench.Table().horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(bench.Table().horizontalHeader()->sectionsClickable(), false);
    }
};

QTEST_MAIN(TableColumnsTest)
#include "table_columns_test.moc"
