/*
 * Presents a strip chart to screen readers as a table whose cells are created when first asked
 * for. Requests by child index, by row and column or by screen point all end in cellAt, which
 * registers a new cell with Qt and keeps its id in m_cells. A cell stores just its position and a
 * guarded chart pointer, and asks the chart for text, place and state at each call. Children are
 * numbered row by row, and AnnounceCurrentCell uses the same numbering, so its events lead back to
 * the right cell through child.
 */
#include "controls/strip_chart_accessible.h"

#include <QPointer>
#include <QWindow>

#include "controls/strip_chart.h"

namespace vorlan {

namespace {

// One cell: a channel over one week, day, hour or minute. It holds no text of its own; it asks
// the chart each time, so it never tells an old grid.
class StripCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    StripCellAccessible(StripChart* chart, int row, int column)
        : m_chart(chart), m_row(row), m_column(column) {}

    bool isValid() const override {
        // A reader may hold a cell after the chart is gone or has fewer rows. cellAt drops old
        // cells only when the column count changes, so a cell of a vanished row stays registered
        // and has to report itself invalid.
        return m_chart != nullptr && m_row < m_chart->Geometry().Rows() &&
               m_column < m_chart->Geometry().Columns();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // windowHandle is null until the top-level widget has a native window.
        return m_chart ? m_chart->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // Qt keeps one interface per object, so every cell of a chart gets the same table here;
        // indexOfChild relies on that when it compares pointers.
        return m_chart ? QAccessible::queryAccessibleInterface(m_chart.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        // Validity comes first, so the owner's function is not asked about a cell outside the
        // grid. Value, description and the other kinds of text stay empty.
        if (!isValid() || type != QAccessible::Name)
            return {};
        const ChartTexts& texts = m_chart->CellTexts();
        return texts.cell ? texts.cell(m_row, m_column) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = m_chart->ShownCellRect(m_row, m_column);
        return QRect(m_chart->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Focus belongs to one cell, selection to a whole column: with row 1 and column 5 current
        // in a chart of three rows, all three cells of column 5 are selected but only (1, 5) can
        // be focused. Selection does not need the keyboard focus, but a chart that takes no focus
        // has none.
        const bool current = m_row == m_chart->CurrentRow() && m_column == m_chart->CurrentColumn();
        state.focusable = m_chart->focusPolicy() != Qt::NoFocus;
        state.focused = current && m_chart->hasFocus();
        state.selectable = state.focusable;
        state.selected = state.focusable && m_column == m_chart->CurrentColumn();
        state.invisible = !m_chart->isVisible();
        return state;
    }
    // Qt's tableCellInterface() comes through here, and indexOfChild needs it to read a cell's
    // position.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // Becomes null by itself when the chart is destroyed, which the methods above test for.
    QPointer<StripChart> m_chart;
    int m_row;
    int m_column;
};

}  // namespace

StripChartAccessible::StripChartAccessible(StripChart* chart)
    : QAccessibleWidget(chart, QAccessible::Table) {}

// Qt owns the registered cells and the map holds only their ids, so they are deleted through Qt
// and not with delete.
StripChartAccessible::~StripChartAccessible() {
    for (const auto& [cell, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

StripChart* StripChartAccessible::Chart() const {
    return static_cast<StripChart*>(widget());
}

void* StripChartAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The table interface is answered here; every other type is left to the base class.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role StripChartAccessible::role() const {
    return QAccessible::Table;
}

int StripChartAccessible::rowCount() const {
    return Chart()->Geometry().Rows();
}

int StripChartAccessible::columnCount() const {
    return Chart()->Geometry().Columns();
}

int StripChartAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* StripChartAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Child indices depend on the column count, so going from 7 to 24 columns discards every cell.
    // A change in the number of rows alone keeps them.
    if (m_cellColumns != columnCount()) {
        // Another layout of columns: the cells of the old one go.
        for (const auto& [cell, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
        m_cellColumns = columnCount();
    }
    const auto key = std::make_pair(row, column);
    auto it = m_cells.find(key);
    if (it == m_cells.end()) {
        // Registering hands the new cell over to Qt, which returns the id used to find it again
        // and to delete it.
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new StripCellAccessible(Chart(), row, column));
        it = m_cells.emplace(key, id).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* StripChartAccessible::child(int index) const {
    const int columns = columnCount();
    // With 7 columns, index 16 is row 2, column 2. Zero columns are caught before the division; an
    // index past the last cell gives a row that cellAt refuses.
    return columns == 0 || index < 0 ? nullptr : cellAt(index / columns, index % columns);
}

int StripChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::Cell)
        return -1;
    // The cast is needed because tableCellInterface is not const; nothing is changed through it.
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // A cell of another chart has the same role but a different table, and its position would mean
    // nothing here.
    if (cell == nullptr || cell->table() != this)
        return -1;
    // The reverse of child: row 2, column 2 of 7 columns gives 16.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* StripChartAccessible::childAt(int x, int y) const {
    // From screen to widget, then from widget to chart, which undoes the squeeze before the hit
    // test. The rect of a cell goes the opposite way.
    const QPoint at = Chart()->ToChart(Chart()->mapFromGlobal(QPoint(x, y)));
    const std::optional<ChartHit> hit = Chart()->Geometry().HitCell(at.x(), at.y());
    return hit ? cellAt(hit->row, hit->index) : nullptr;
}

QAccessibleInterface* StripChartAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* StripChartAccessible::summary() const {
    return nullptr;
}

QList<QAccessibleInterface*> StripChartAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    // SetChoosable removes the focus policy when columns cannot be chosen, so such a chart has no
    // selection, though it still keeps a current column.
    if (Chart()->focusPolicy() == Qt::NoFocus)
        return cells;
    for (int row = 0; row < rowCount(); ++row)
        cells.append(cellAt(row, Chart()->CurrentColumn()));
    return cells;
}

int StripChartAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QString StripChartAccessible::columnDescription(int column) const {
    const ChartTexts& texts = Chart()->CellTexts();
    // The owner may leave any of the text functions unset; calling an empty std::function would
    // throw, so an empty text is returned instead.
    return texts.column ? texts.column(column) : QString();
}

QString StripChartAccessible::rowDescription(int row) const {
    const ChartTexts& texts = Chart()->CellTexts();
    return texts.row ? texts.row(row) : QString();
}

QList<int> StripChartAccessible::selectedColumns() const {
    if (Chart()->focusPolicy() == Qt::NoFocus)
        return {};
    return {Chart()->CurrentColumn()};
}

int StripChartAccessible::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

QList<int> StripChartAccessible::selectedRows() const {
    // Choosing works by column, so no row is reported as selected, even though each row has a
    // selected cell while a column is.
    return {};
}

int StripChartAccessible::selectedRowCount() const {
    return 0;
}

bool StripChartAccessible::isColumnSelected(int column) const {
    // Goes through selectedColumns so that the focus policy rule applies here too.
    return selectedColumns().contains(column);
}

bool StripChartAccessible::isRowSelected(int) const {
    return false;
}

void AnnounceCurrentCell(StripChart& chart) {
    // The number child expects: row 1, column 3 in a chart of 7 columns is 10. It has to match
    // indexOfChild, or a reader would be sent to another cell.
    const int index = chart.CurrentRow() * chart.Geometry().Columns() + chart.CurrentColumn();
    // Readers follow either: the focus moving to the cell, or the table's active cell.
    QAccessibleEvent focus(&chart, QAccessible::Focus);
    // The event names the chart as its object and the cell as a child index, because a cell has no
    // QObject of its own.
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent active(&chart, QAccessible::ActiveDescendantChanged);
    active.setChild(index);
    QAccessible::updateAccessibility(&active);
}

}  // namespace vorlan
