// The strip chart as a screen reader reads it: a table of channels over columns whose cells are
// named by the chart's owner, with the current cell focused. (The events that announce a move
// reach a reader only on the real accessibility bus: tests/shell/accessibility_test.sh.)

#include <QAccessible>
#include <QtTest>

#include "controls/strip_chart.h"

using namespace vorlan;

class StripChartAccessibleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        m_chart = std::make_unique<StripChart>();
        m_chart->Configure(ChartMode::Year,
                           StripGeometry::ForMode(ChartMode::Year, 96).WithRows(2));
        m_chart->SetChoosable(true);
        m_chart->setAccessibleName(QStringLiteral("Jahresansicht"));
        m_chart->SetCellTexts(
            {[](int row) { return QStringLiteral("Kanal %1").arg(row + 1); },
             [](int column) { return QStringLiteral("KW %1").arg(column + 1); },
             [](int row, int column) {
                 return QStringLiteral("Kanal %1, KW %2").arg(row + 1).arg(column + 1);
             }});
    }
    void cleanup() { m_chart.reset(); }

    void isATableOfNamedCells() {
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(m_chart.get());
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->role(), QAccessible::Table);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Jahresansicht"));
        QAccessibleTableInterface* table = chart->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 52);
        QCOMPARE(chart->childCount(), 104);
        QCOMPARE(table->rowDescription(1), QStringLiteral("Kanal 2"));
        QCOMPARE(table->columnDescription(22), QStringLiteral("KW 23"));
        QAccessibleInterface* cell = table->cellAt(1, 22);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Kanal 2, KW 23"));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 22);
        QCOMPARE(chart->indexOfChild(cell), 52 + 22);
        QCOMPARE(chart->child(52 + 22), cell);
        QCOMPARE(cell->parent(), chart);
        QVERIFY(table->cellAt(2, 0) == nullptr);
        QVERIFY(table->cellAt(0, 52) == nullptr);
    }

    // Left, Right, Home and End move the column, Up and Down the channel; the cell they make
    // current is the focused one; a key at the edge moves nothing.
    void keysMoveTheFocusedCell() {
        m_chart->show();
        m_chart->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(m_chart.get()));
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(m_chart.get())->tableInterface();
        const struct {
            Qt::Key key;
            const char* cell;
        } moves[] = {{Qt::Key_Right, "Kanal 1, KW 2"}, {Qt::Key_Down, "Kanal 2, KW 2"},
                     {Qt::Key_Down, "Kanal 2, KW 2"},  {Qt::Key_End, "Kanal 2, KW 52"},
                     {Qt::Key_Up, "Kanal 1, KW 52"},   {Qt::Key_Home, "Kanal 1, KW 1"},
                     {Qt::Key_Left, "Kanal 1, KW 1"}};
        QAccessibleInterface* before = table->cellAt(0, 0);
        for (const auto& move : moves) {
            QTest::keyClick(m_chart.get(), move.key);
            QAccessibleInterface* cell =
                table->cellAt(m_chart->CurrentRow(), m_chart->CurrentColumn());
            QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(move.cell));
            QVERIFY(cell->state().focused);
            QVERIFY(before == cell || !before->state().focused);
            before = cell;
        }
    }

    // The cells go with their chart: nothing of an old chart stays behind for a reader.
    void cellsGoWithTheChart() {
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(m_chart.get())->tableInterface()->cellAt(0, 3);
        const QAccessible::Id id = QAccessible::uniqueId(cell);
        QCOMPARE(QAccessible::accessibleInterface(id), cell);
        m_chart.reset();
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
    }

  private:
    std::unique_ptr<StripChart> m_chart;
};

QTEST_MAIN(StripChartAccessibleTest)
#include "strip_chart_accessible_test.moc"
