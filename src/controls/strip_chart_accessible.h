#pragma once

// The strip chart as a screen reader sees it: a table with one row per channel and one column
// per week, day, hour or minute, each cell named with what the view shows there. The chart's
// owner gives the texts (StripChart::SetCellTexts); the chart reports its current cell with
// focus and active-descendant events when the keyboard moves it.

#include <QAccessibleWidget>
#include <map>

namespace vorlan {

class StripChart;

// The chart's own interface, made by the factory that strip_chart.cpp installs.
class StripChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit StripChartAccessible(StripChart* chart);
    ~StripChartAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectColumn(int) override { return false; }
    bool selectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    StripChart* Chart() const;

  private:
    // Cells live as long as the chart's interface; a new geometry drops the old ones.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
    mutable int m_cellColumns = 0;
};

// Tells a screen reader which cell of the chart is current (after a key moved it).
void AnnounceCurrentCell(StripChart& chart);

}  // namespace vorlan
