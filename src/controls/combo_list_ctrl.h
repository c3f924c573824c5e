#pragma once

#include <QSet>
#include <QTableView>

#include <string>
#include <vector>

namespace vorlan {

class InPlaceCombo;

// The editable list (CComboListCtrl) on which the entry table is built: a report list with
// full-row single selection and grid lines whose cells carry check boxes (check-box columns)
// or open an in-cell combo (combo columns). It only reports what the user did; the owner
// decides, and tells the model what changed.
//
// Mouse: a click into a row that is not the current row only makes it current; a click into
// the current row reports cellClicked (a double click counts as a click). Shift or Ctrl clicks
// do nothing. A click on a shown, enabled cell check box reports checkBoxClicked at once. A
// double click below the last row reports emptyAreaDoubleClicked. The wheel scrolls one row for
// exactly one notch (nothing with exactly one mouse button, Shift or Ctrl held); page scrolling
// of the scroll bar is refused; scrolling ends an open combo, keeping its text.
//
// Keys: the arrows move the current cell, Tab and Shift+Tab move it along the row and leave the
// table at the row's ends; Space reports checkBoxClicked for the current cell's box as a click
// on it does; F2, Return and Alt+Down report cellClicked for the current cell as a click into the
// current row does. The current cell is framed while the table has the focus.
class ComboListCtrl : public QTableView {
    Q_OBJECT

  public:
    explicit ComboListCtrl(QWidget* parent = nullptr);

    void SetCheckBoxColumn(int column, bool on);
    void SetComboColumn(int column, bool on);
    bool IsCheckBoxColumn(int column) const { return m_checkBoxColumns.contains(column); }
    bool IsComboColumn(int column) const { return m_comboColumns.contains(column); }
    void ClearColumnRoles();

    // The cell in viewport coordinates.
    QRect CellRect(int row, int column) const;

    // Opens the in-cell combo over a cell of a combo column with `items`, the cell's text
    // selected. Nothing when the column is narrower than 10 pixels or the row cannot be
    // scrolled into view. True when it opened.
    bool OpenCombo(int row, int column, const std::vector<std::string>& items);
    // The combo while an edit is open, else nullptr.
    InPlaceCombo* OpenComboBox() const;
    // Ends an open combo edit, keeping its current text.
    void CommitCombo();

  Q_SIGNALS:
    void cellClicked(int row, int column);
    void checkBoxClicked(int row, int column, bool checked);
    // An item was chosen in the open combo (also when Escape chooses the old item again).
    void comboSelected(int row, int column, int index);
    void emptyAreaDoubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    bool ClickCheckBox(const QModelIndex& index, const QPoint& position);
    bool ToggleCheckBox(const QModelIndex& index);
    void RefusePageSteps(int action);

    QSet<int> m_checkBoxColumns;
    QSet<int> m_comboColumns;
    InPlaceCombo* m_combo = nullptr;
};

}  // namespace vorlan
