#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace vorlan {

class CClockEditor;

// The rows of a clock model editor as Qt reads them: every call asks the editor's CellView, so
// the model holds no copy of the entries and decides nothing. The owner tells the model what
// the editor changed (RowChanged, Reset).
class EntryTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // What a cell's check box shows, beside Qt's own roles.
    enum Role {
        CheckBoxShownRole = Qt::UserRole + 1,  // bool: a check box stands in the cell
        CheckBoxCheckedRole,                   // bool
        CheckBoxEnabledRole,                   // bool
    };

    explicit EntryTableModel(QObject* parent = nullptr);

    // The editor shown (nullptr: an empty table); resets the model.
    void SetEditor(const CClockEditor* editor);

    // One row changed: repaint only its cells.
    void RowChanged(int row);
    // Every row changed, none came or went (astro times, cycles, a delete being confirmed).
    void AllRowsChanged();
    // Rows came or went (open, delete, import, new entries) or the columns changed.
    void Reset();
    // The header texts as the column fitting chose them (a header broken where the table is
    // short of room); an empty list or a missing column shows the editor's own text.
    void SetHeaderTexts(std::vector<std::string> headers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    void TakeCounts();
    // The header text of a column on one line.
    QString ColumnName(int column) const;

    const CClockEditor* m_editor = nullptr;
    std::vector<std::string> m_headers;
    // The counts the view knows, taken at each reset.
    int m_rows = 0;
    int m_columns = 0;
};

}  // namespace vorlan
